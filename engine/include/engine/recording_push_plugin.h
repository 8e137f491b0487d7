#pragma once
// A push plug-in that sends nothing and remembers every call: for tests and headless runs.

#include <vector>

#include "engine/push_plugin.h"

namespace engine {

/// Which PushPlugin call a PushCall records.
enum class PushCallKind {
  kInit,
  kSetSubscription,
  kIdsAvailable,
  kEnableInAppAlertNotification,
  kSetListener
};

/// One call made on a RecordingPushPlugin.
struct PushCall {
  PushCallKind kind = PushCallKind::kInit;  ///< which call
  bool enable = false;                      ///< the switch passed, for the two switch calls
  bool operator==(const PushCall&) const = default;
};

/// Records calls; never answers. Main thread only, like the calls it stands for.
class RecordingPushPlugin final : public PushPlugin {
 public:
  void init() override { calls_.push_back({PushCallKind::kInit}); }
  void setSubscription(bool enable) override {
    calls_.push_back({PushCallKind::kSetSubscription, enable});
  }
  void idsAvailable() override { calls_.push_back({PushCallKind::kIdsAvailable}); }
  void enableInAppAlertNotification(bool enable) override {
    calls_.push_back({PushCallKind::kEnableInAppAlertNotification, enable});
  }
  void setListener(PushListener* listener) override {
    calls_.push_back({PushCallKind::kSetListener});
    listener_ = listener;
  }

  /// Every call so far, oldest first.
  const std::vector<PushCall>& calls() const { return calls_; }
  /// The listener set last (nullptr until set).
  PushListener* listener() const { return listener_; }

 private:
  std::vector<PushCall> calls_;
  PushListener* listener_ = nullptr;
};

}  // namespace engine
