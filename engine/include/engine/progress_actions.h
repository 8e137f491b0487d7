#pragma once
// Actions that move a ProgressTimer's percentage over time. On any other node they do nothing.

#include "engine/action.h"
#include "engine/actions.h"

namespace engine {

class ProgressTimer;

/// Moves the percentage linearly from `from` to `to` (percent) over `duration` seconds.
class ProgressFromTo : public IntervalAction {
 public:
  /// From `from` to `to` percent in `duration` seconds.
  ProgressFromTo(float duration, float from, float to);
  /// Binds to `target` when it is a ProgressTimer (otherwise the action only takes its time).
  void startWithTarget(Node* target) override;
  /// Sets the percentage at progress `t`.
  void update(float t) override;

 protected:
  float from_;
  float to_;
  ProgressTimer* timer_ = nullptr;
};

/// Moves the percentage from wherever it is when the action starts to `to` (percent).
class ProgressTo : public ProgressFromTo {
 public:
  /// To `to` percent in `duration` seconds.
  ProgressTo(float duration, float to);
  /// Takes the target's percentage as the start.
  void startWithTarget(Node* target) override;
};

}  // namespace engine

namespace engine::actions {

/// From `from` to `to` percent in `seconds`.
ActionPtr progressFromTo(float seconds, float from, float to);
/// From the current percentage to `to` percent in `seconds`.
ActionPtr progressTo(float seconds, float to);

}  // namespace engine::actions
