#pragma once
// An ads plug-in that shows nothing and remembers every call: for tests and headless runs.
// Tests play the ad network themselves by calling the registered listener.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads_plugin.h"

namespace engine {

/// Which AdsPlugin call an AdsCall records.
enum class AdsCallKind { kInit, kCache, kShow, kSetListener };

/// One call made on a RecordingAdsPlugin.
struct AdsCall {
  AdsCallKind kind = AdsCallKind::kInit;  ///< which call
  std::string placement;                  ///< kCache, kShow: the placement asked for
  AdsListener* listener = nullptr;        ///< kSetListener: the listener given
};

/// Records calls and keeps the listener; never answers on its own. Safe from any thread.
class RecordingAdsPlugin final : public AdsPlugin {
 public:
  void init() override;
  void cache(const std::string& placement) override;
  void show(const std::string& placement) override;
  void setListener(AdsListener* listener) override;

  /// The listener set last (nullptr until set).
  AdsListener* listener() const;
  /// Every call so far, oldest first.
  std::vector<AdsCall> calls() const;
  /// Calls of `kind` (for kCache and kShow: with that placement, when one is given).
  std::size_t count(AdsCallKind kind, std::string_view placement = {}) const;
  /// Forgets the calls; the listener stays.
  void clearCalls();

 private:
  void record(AdsCall call);

  mutable std::mutex mutex_;
  std::vector<AdsCall> calls_;
  AdsListener* listener_ = nullptr;
};

}  // namespace engine
