/*
 * Turns design units into window units with one factor per axis, on which the positions and scales
 * here are built. The window size is read on each call and not cached, so a value computed earlier
 * does not follow a later change of the window.
 */
#include "app/LayoutScale.h"

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/layer.h"

// A 1536 x 2048 window gives 1536 / 768 = 2. A square one takes 1024 here and in ScaleY(), so the
// factors stay equal.
float ScaleX() {
  const engine::Size w = layout::windowSize();
  return w.width / (w.width < w.height ? 768.0f : 1024.0f);
}

float ScaleY() {
  const engine::Size w = layout::windowSize();
  return w.height / (w.width > w.height ? 768.0f : 1024.0f);
}

namespace layout {

namespace {
constexpr float kTallShift = 113.0f;
constexpr float kTallSqueeze = 0.78f;
constexpr float kBackgroundStretch = 1.285f;
}  // namespace

engine::Size windowSize() { return engine::Director::instance().getWinSize(); }

engine::Vec2 centre() {
  const engine::Size w = windowSize();
  return {w.width / 2, w.height / 2};
}

engine::Vec2 design(float x, float y) { return {x * ScaleX(), y * ScaleY()}; }

void setNormalScale(engine::Node* node, float f) { node->setScale(ScaleX() * f, ScaleY() * f); }

void setButtonScale(engine::Node* node) { node->setScale(ScaleX(), ScaleY() * Scale_XY); }

// Builds on the current position and scale, so call it once per layer: a second call would squeeze
// 0.78 to about 0.61. The background may be null, the layer may not.
void applyTallScreenFit(engine::Layer* layer, engine::Node* background) {
  layer->setPositionY(layer->getPositionY() + kTallShift * ScaleY());
  layer->setScaleY(layer->getScaleY() * kTallSqueeze);
  if (background) background->setScaleY(background->getScaleY() * kBackgroundStretch);
}

void applyTallScreenFitHorizontal(engine::Layer* layer, engine::Node* background) {
  layer->setPositionX(layer->getPositionX() + kTallShift * ScaleX());
  layer->setScaleX(layer->getScaleX() * kTallSqueeze);
  if (background) background->setScaleX(background->getScaleX() * kBackgroundStretch);
}

}  // namespace layout
