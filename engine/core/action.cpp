/*
 * Turns elapsed time into progress from 0 to 1 for update(); an instant action jumps straight to
 * 1. startWithTarget() has to come before step(), since it resets the clock.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

IntervalAction::IntervalAction(float duration) : FiniteTimeAction(std::max(0.0f, duration)) {}

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0.0;
  firstTick_ = true;
}

void IntervalAction::step(float dt) {
  // The first step reports progress 0 whatever dt is, so time from before the start is not
  // counted; a zero duration gives 1 at once.
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0.0;
  } else {
    elapsed_ += dt;
  }
  double t = 1.0;
  if (duration_ > 0.0f) {
    t = elapsed_ / duration_;
    if (t + kTimeEpsilon >= 1.0) t = 1.0;
  }
  update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

bool IntervalAction::isDone() const { return !firstTick_ && elapsed_ + kTimeEpsilon >= duration_; }

void InstantAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void InstantAction::step(float /*dt*/) {
  done_ = true;
  update(1.0f);
}

}  // namespace engine
