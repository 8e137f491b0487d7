// Actions made of other actions: sequence, spawn, repeat, repeat forever, easing.
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"

namespace engine::actions {

namespace {

float totalDuration(const std::vector<ActionPtr>& steps) {
  float sum = 0;
  for (const auto& s : steps) sum += s->getDuration();
  return sum;
}

class Sequence final : public IntervalAction {
 public:
  // The base is built first, so the durations are summed before steps is moved away. ends_ holds
  // running totals: steps of 1 and 3 seconds give 1 and 4.
  explicit Sequence(std::vector<ActionPtr> steps)
      : IntervalAction(totalDuration(steps)), steps_(std::move(steps)) {
    float end = 0;
    for (const auto& s : steps_) {
      end += s->getDuration();
      ends_.push_back(end);
    }
  }
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    next_ = 0;
    nextStarted_ = false;
  }
  // Finishes each step whose end has passed, in order, then updates the one that now falls in.
  // With steps of 1 and 3 seconds, t = 0.5 is 2 seconds: the first gets 1 and is stopped, the
  // second starts and gets (2 - 1) / 3. A long frame may thus run several steps.
  void update(float t) override {
    const float now = t >= 1.0f ? ends_.empty() ? 0.0f : ends_.back() : t * duration_;
    while (next_ < steps_.size()) {
      FiniteTimeAction& step = *steps_[next_];
      if (!nextStarted_) {
        step.startWithTarget(target_);
        nextStarted_ = true;
      }
      const float end = ends_[next_];
      if (t >= 1.0f || now >= end) {
        step.update(1.0f);
        step.stop();
        ++next_;
        nextStarted_ = false;
        continue;
      }
      // Where the step before ended, not end - duration: beside a very long step (a repeat of
      // 4294967295 rounds) a short one before it would be rounded away.
      const float start = next_ == 0 ? 0.0f : ends_[next_ - 1];
      step.update(step.getDuration() > 0 ? (now - start) / step.getDuration() : 1.0f);
      break;
    }
  }
  void stop() override {
    // Only a step that has started and not finished needs stopping; finished ones were stopped in
    // update().
    if (next_ < steps_.size() && nextStarted_) steps_[next_]->stop();
  }

 private:
  std::vector<ActionPtr> steps_;
  std::vector<float> ends_;
  std::size_t next_ = 0;
  bool nextStarted_ = false;
};

class Spawn final : public IntervalAction {
 public:
  static float longest(const std::vector<ActionPtr>& parts) {
    float m = 0;
    for (const auto& p : parts) m = std::max(m, p->getDuration());
    return m;
  }
  explicit Spawn(std::vector<ActionPtr> parts)
      : IntervalAction(longest(parts)), parts_(std::move(parts)) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    for (auto& p : parts_) p->startWithTarget(target);
  }
  // Parts share one clock and are clamped at their own end: with parts of 1 and 4 seconds, t = 0.5
  // gives 1 and 0.5.
  void update(float t) override {
    const float now = t * duration_;
    for (auto& p : parts_) {
      const float d = p->getDuration();
      p->update(d > 0 ? std::min(1.0f, now / d) : 1.0f);
    }
  }

 private:
  std::vector<ActionPtr> parts_;
};

class Repeat final : public IntervalAction {
 public:
  Repeat(ActionPtr inner, unsigned times)
      : IntervalAction(inner->getDuration() * static_cast<float>(times)),
        inner_(std::move(inner)),
        times_(times) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    done_ = 0;
    inner_->startWithTarget(target);
  }
  void update(float t) override {
    const double innerDuration = inner_->getDuration();
    if (innerDuration <= 0) {
      // Instant steps: one run per update, so that a huge count cannot stall a frame.
      if (done_ < times_) runOnce();
      return;
    }
    const double now = t >= 1.0f ? innerDuration * times_ : static_cast<double>(t) * duration_;
    // Rounds that should be over by now. The small addend keeps a quotient a hair under a whole
    // number from losing a round, and the cap at times_ keeps the cast in range. An inner action
    // of 0.5 seconds repeated 4 times has, at t = 0.6, 2 rounds finished and progress (1.2 - 1.0)
    // / 0.5 = 0.4.
    const auto finished =
        static_cast<unsigned>(std::min<double>(times_, std::floor(now / innerDuration + 1e-9)));
    while (done_ < finished) runOnce();
    if (done_ < times_)
      inner_->update(static_cast<float>((now - done_ * innerDuration) / innerDuration));
  }
  // A zero duration is over for the base after the first step, so the rounds left must be checked
  // too.
  bool isDone() const override { return IntervalAction::isDone() && done_ >= times_; }

 private:
  void runOnce() {
    inner_->update(1.0f);
    inner_->stop();
    ++done_;
    // The inner action is restarted only if another round follows, so the last one leaves it
    // stopped.
    if (done_ < times_) inner_->startWithTarget(target_);
  }
  ActionPtr inner_;
  unsigned times_;
  unsigned done_ = 0;
};

class RepeatForever final : public Action {
 public:
  explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
  }
  void step(float dt) override {
    if (firstTick_) {
      firstTick_ = false;
    } else {
      elapsed_ += dt;
    }
    const double d = inner_->getDuration();
    // With no duration the loop below would never end, so one round runs per step.
    if (d <= 0) {
      inner_->update(1.0f);
      inner_->stop();
      inner_->startWithTarget(target_);
      return;
    }
    while (elapsed_ + 1e-6 >= d) {
      inner_->update(1.0f);
      inner_->stop();
      inner_->startWithTarget(target_);
      // The time past the end carries into the next round, which keeps long loops from drifting.
      elapsed_ -= d;
    }
    // The tolerance can leave elapsed_ slightly below 0, hence the lower bound.
    inner_->update(static_cast<float>(std::max(0.0, elapsed_) / d));
  }
  bool isDone() const override { return false; }
  void stop() override { inner_->stop(); }

 private:
  ActionPtr inner_;
  double elapsed_ = 0;
  bool firstTick_ = true;
};

class EaseBackOut final : public IntervalAction {
 public:
  explicit EaseBackOut(ActionPtr inner)
      : IntervalAction(inner->getDuration()), inner_(std::move(inner)) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
  }
  void update(float t) override { inner_->update(backOut(t)); }
  void stop() override { inner_->stop(); }

 private:
  ActionPtr inner_;
};

}  // namespace

// Gives about 0 at 0 and exactly 1 at 1 but overshoots between: at t = 0.5, u is -0.5 and the
// result about 1.088. The inner action must therefore accept progress above 1.
float backOut(float t) {
  const float u = t - 1.0f;
  return u * u * (2.70158f * u + 1.70158f) + 1.0f;
}

ActionPtr easeBackOut(ActionPtr inner) { return std::make_unique<EaseBackOut>(std::move(inner)); }
ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
ActionPtr repeat(ActionPtr inner, unsigned times) {
  return std::make_unique<Repeat>(std::move(inner), times);
}
std::unique_ptr<Action> repeatForever(ActionPtr inner) {
  return std::make_unique<RepeatForever>(std::move(inner));
}

}  // namespace engine::actions
