/*
 * Moves a progress display's percentage in a straight line over an action's duration; on any other
 * kind of node the action runs its time without effect.
 */
#include "engine/progress_actions.h"

#include "engine/progress_timer.h"

namespace engine {

ProgressFromTo::ProgressFromTo(float duration, float from, float to)
    : IntervalAction(duration), from_(from), to_(to) {}

void ProgressFromTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
  if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo::ProgressTo(float duration, float to) : ProgressFromTo(duration, 0.0f, to) {}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Read after the base start, which sets timer_. From a shown 30 to a target of 80, update(0.5)
  // sets 55.
  if (timer_) from_ = timer_->getPercentage();
}

}  // namespace engine

namespace engine::actions {

ActionPtr progressFromTo(float seconds, float from, float to) {
  return std::make_unique<ProgressFromTo>(seconds, from, to);
}

ActionPtr progressTo(float seconds, float to) { return std::make_unique<ProgressTo>(seconds, to); }

}  // namespace engine::actions
