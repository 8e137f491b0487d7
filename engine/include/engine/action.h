#pragma once
// Actions change a node over time. The engine steps every running action once per frame, after
// the timers; an action is owned by the engine from runAction until it is done or stopped, and
// dies with its node.

#include <memory>

namespace engine {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  /// Binds the action to `target` and resets its progress (called again by repeats).
  virtual void startWithTarget(Node* target) { target_ = target; }
  /// Advances by `dt` seconds.
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  /// Called when the action finishes or is stopped.
  virtual void stop() {}

  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = -1;
};

/// An action with a known duration (seconds). Its progress is driven through update(t), t in 0..1.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(float duration) : duration_(duration) {}
  float getDuration() const { return duration_; }
  /// Sets the state at progress `t` (0..1; easing may pass values outside).
  virtual void update(float t) = 0;

 protected:
  float duration_;
};

/// Runs over time: elapsed time is mapped onto update(t). The first step after start counts as
/// time zero, so an action started during a frame begins from its initial state.
class IntervalAction : public FiniteTimeAction {
 public:
  explicit IntervalAction(float duration);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getElapsed() const { return static_cast<float>(elapsed_); }

 private:
  double elapsed_ = 0.0;
  bool firstTick_ = true;
};

/// Happens at once: update(1) on its first step.
class InstantAction : public FiniteTimeAction {
 public:
  InstantAction() : FiniteTimeAction(0.0f) {}
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

}  // namespace engine
