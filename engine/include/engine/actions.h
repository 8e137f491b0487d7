#pragma once
// The action set. Each function makes a new action; run it with Node::runAction.

#include <functional>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine::actions {

using ActionPtr = std::unique_ptr<FiniteTimeAction>;

/// Waits `seconds`.
ActionPtr delay(float seconds);
/// Moves the node's position to `to` (from wherever it is when the action starts).
ActionPtr moveTo(float seconds, Vec2 to);
ActionPtr moveBy(float seconds, Vec2 delta);
/// Scales to (sx, sy).
ActionPtr scaleTo(float seconds, float sx, float sy);
ActionPtr scaleTo(float seconds, float s);
/// Rotates by `degrees` clockwise.
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr rotateTo(float seconds, float degrees);
/// Fades the node's own opacity to `opacity` (0..255).
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
/// Jumps `count` times by `height` while moving by `delta` overall.
ActionPtr jumpBy(float seconds, Vec2 delta, float height, int count);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
/// Sets the opacity at once.
ActionPtr setOpacity(std::uint8_t opacity);
ActionPtr callFunc(std::function<void()> fn);
/// Removes the node from its parent (with cleanup).
ActionPtr removeSelf();

/// Penner's back-out curve, overshoot 1.70158: (t-1)^2 * (2.70158 (t-1) + 1.70158) + 1.
float backOut(float t);
/// `inner` with back-out easing.
ActionPtr easeBackOut(ActionPtr inner);

/// Runs the actions one after another.
ActionPtr sequence(std::vector<ActionPtr> steps);
template <class... A>
ActionPtr sequence(A... steps) {
  std::vector<ActionPtr> v;
  (v.push_back(std::move(steps)), ...);
  return sequence(std::move(v));
}
/// Runs the actions together; lasts as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... A>
ActionPtr spawn(A... parts) {
  std::vector<ActionPtr> v;
  (v.push_back(std::move(parts)), ...);
  return spawn(std::move(v));
}
/// Runs `inner` `times` times (0xFFFFFFFF, what -1 becomes as unsigned, is practically forever).
ActionPtr repeat(ActionPtr inner, unsigned times);
/// Restarts `inner` for ever (never done).
std::unique_ptr<Action> repeatForever(ActionPtr inner);

}  // namespace engine::actions
