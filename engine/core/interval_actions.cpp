// Actions that change one property of a node over time.
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"

namespace engine::actions {

namespace {

// Changes nothing on the node; its duration alone makes a sequence wait.
class Delay final : public IntervalAction {
 public:
  using IntervalAction::IntervalAction;
  void update(float) override {}
};

// Covers both moveTo and moveBy. The start is read when the action starts, not when it is built,
// so steps of a sequence continue from where the previous one ended.
class MoveTo final : public IntervalAction {
 public:
  MoveTo(float d, Vec2 to, bool relative) : IntervalAction(d), to_(to), relative_(relative) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    from_ = target->getPosition();
    // From x = 10 with to_ = 30, an absolute move has delta 20 and is at 20 halfway; a relative
    // one has delta 30 and is at 25.
    delta_ = relative_ ? to_ : to_ - from_;
  }
  // Computed from the start each time, so rounding does not build up, but position changes made by
  // others during the move are overwritten.
  void update(float t) override { target_->setPosition(from_ + delta_ * t); }

 private:
  Vec2 to_, from_, delta_;
  bool relative_;
};

class ScaleTo final : public IntervalAction {
 public:
  ScaleTo(float d, float sx, float sy) : IntervalAction(d), endX_(sx), endY_(sy) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
  }
  void update(float t) override {
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
  }

 private:
  float endX_, endY_, startX_ = 1, startY_ = 1;
};

// Works like MoveTo on the angle.
class RotateTo final : public IntervalAction {
 public:
  RotateTo(float d, float degrees, bool relative)
      : IntervalAction(d), degrees_(degrees), relative_(relative) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    // No shorter way round is sought: from 350 to 10 degrees the node turns back through 340.
    delta_ = relative_ ? degrees_ : degrees_ - start_;
  }
  void update(float t) override { target_->setRotation(start_ + delta_ * t); }

 private:
  float degrees_, start_ = 0, delta_ = 0;
  bool relative_;
};

class FadeTo final : public IntervalAction {
 public:
  FadeTo(float d, std::uint8_t to) : IntervalAction(d), to_(to) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    from_ = target->getOpacity();
  }
  void update(float t) override {
    const float v = static_cast<float>(from_) + (static_cast<float>(to_) - from_) * t;
    // Clamped before the cast because a t outside 0..1 can leave the byte range. Halfway from 255
    // to 0 is 127.5, which lround makes 128.
    target_->setOpacity(
        static_cast<std::uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, v)))));
  }

 private:
  std::uint8_t to_, from_ = 255;
};

// Moves along a straight line by delta_ with count_ equal parabolic hops added to y.
class JumpBy final : public IntervalAction {
 public:
  JumpBy(float d, Vec2 delta, float height, int count)
      : IntervalAction(d), delta_(delta), height_(height), count_(count) {}
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
  }
  void update(float t) override {
    // frac is the progress within the current hop, and the parabola reaches height_ at frac 0.5.
    // With two hops, t = 0.25 gives frac 0.5, the top of the first; a count of 0 leaves a plain
    // straight move.
    const float frac = std::fmod(t * static_cast<float>(count_), 1.0f);
    float y = height_ * 4.0f * frac * (1.0f - frac);
    // Ends on the ground even if t passes 1, where fmod would begin another hop.
    if (t >= 1.0f) y = 0.0f;
    target_->setPosition(start_ + Vec2(delta_.x * t, delta_.y * t + y));
  }

 private:
  Vec2 delta_, start_;
  float height_;
  int count_;
};

}  // namespace

ActionPtr delay(float seconds) { return std::make_unique<Delay>(seconds); }
ActionPtr moveTo(float seconds, Vec2 to) { return std::make_unique<MoveTo>(seconds, to, false); }
// The true flag makes MoveTo take the vector as an offset, not a destination.
ActionPtr moveBy(float seconds, Vec2 delta) {
  return std::make_unique<MoveTo>(seconds, delta, true);
}
ActionPtr scaleTo(float seconds, float sx, float sy) {
  return std::make_unique<ScaleTo>(seconds, sx, sy);
}
ActionPtr scaleTo(float seconds, float s) { return std::make_unique<ScaleTo>(seconds, s, s); }
ActionPtr rotateBy(float seconds, float degrees) {
  return std::make_unique<RotateTo>(seconds, degrees, true);
}
ActionPtr rotateTo(float seconds, float degrees) {
  return std::make_unique<RotateTo>(seconds, degrees, false);
}
ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
  return std::make_unique<FadeTo>(seconds, opacity);
}
ActionPtr fadeIn(float seconds) { return fadeTo(seconds, 255); }
ActionPtr fadeOut(float seconds) { return fadeTo(seconds, 0); }
ActionPtr jumpBy(float seconds, Vec2 delta, float height, int count) {
  return std::make_unique<JumpBy>(seconds, delta, height, count);
}

}  // namespace engine::actions
