/*
 * Stands in for an ad plug-in by appending each request to a list that can be queried, counted and
 * cleared. A mutex guards the list and the current listener, and queries return copies.
 */
#include "engine/recording_ads_plugin.h"

#include <algorithm>

namespace engine {

void RecordingAdsPlugin::init() { record({AdsCallKind::kInit, {}, nullptr}); }

void RecordingAdsPlugin::cache(const std::string& placement) {
  record({AdsCallKind::kCache, placement, nullptr});
}

void RecordingAdsPlugin::show(const std::string& placement) {
  record({AdsCallKind::kShow, placement, nullptr});
}

void RecordingAdsPlugin::setListener(AdsListener* listener) {
  // Covers the list entry and the listener together; record() is not used here because it takes
  // the same mutex itself.
  std::lock_guard lock(mutex_);
  calls_.push_back({AdsCallKind::kSetListener, {}, listener});
  listener_ = listener;
}

AdsListener* RecordingAdsPlugin::listener() const {
  std::lock_guard lock(mutex_);
  return listener_;
}

std::vector<AdsCall> RecordingAdsPlugin::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::size_t RecordingAdsPlugin::count(AdsCallKind kind, std::string_view placement) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const AdsCall& c) {
        // An empty placement matches every one: after showing "a" and "b", counting shows gives 2
        // without a placement and 1 for "a".
        return c.kind == kind && (placement.empty() || c.placement == placement);
      }));
}

void RecordingAdsPlugin::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void RecordingAdsPlugin::record(AdsCall call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

}  // namespace engine
