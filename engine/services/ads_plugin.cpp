#include "engine/ads_plugin.h"

#include <atomic>
#include <mutex>

#include "engine/recording_ads_plugin.h"

namespace engine {

namespace {

struct AdsSlot {
  std::mutex mutex;  // serialises installs; readers go through `current` only
  std::unique_ptr<AdsPlugin> owned = std::make_unique<RecordingAdsPlugin>();
  std::atomic<AdsPlugin*> current{owned.get()};
};

AdsSlot& slot() {
  // Outlives main: a plug-in that needs more than itself when destroyed is taken out before
  // (the desktop stand-ins' handle does that).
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
