#include "engine/ads_plugin.h"

#include <atomic>
#include <mutex>

#include "engine/director.h"
#include "engine/recording_ads_plugin.h"

namespace engine {

namespace {

struct AdsSlot {
  std::mutex mutex;  // serialises installs; readers go through `current` only
  std::unique_ptr<AdsPlugin> owned = std::make_unique<RecordingAdsPlugin>();
  std::atomic<AdsPlugin*> current{owned.get()};
};

AdsSlot& slot() {
  // A plug-in may show a platform overlay and takes it down when destroyed: the director must
  // still exist then, so it is made first and, statics going in reverse, destroyed after us.
  Director::instance();
  static AdsSlot s;
  return s;
}

}  // namespace

AdsPlugin& adsPlugin() { return *slot().current.load(std::memory_order_acquire); }

std::unique_ptr<AdsPlugin> setAdsPlugin(std::unique_ptr<AdsPlugin> plugin) {
  AdsSlot& s = slot();
  std::lock_guard lock(s.mutex);
  s.current.store(plugin.get(), std::memory_order_release);
  s.owned.swap(plugin);
  return plugin;
}

}  // namespace engine
