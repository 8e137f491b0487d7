/*
 * Gives screens their shared touch handling and input lock. The touch handlers convert each touch
 * to layer coordinates and keep it in touchPoint, which isHit() reads, so an override must store
 * the point before it tests a button. The lock switches off the engine-wide dispatcher, not just
 * this layer's listener, and holds until Touch_Enable() runs.
 */
#include "app/ScreenLayer.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"

namespace {
engine::Director& director() { return engine::Director::instance(); }
}  // namespace

void ScreenLayer::Touch_Enable() {
  director().dispatcher().setEnabled(true);
  if (inputLockIncludesBackKey_) setKeyboardEnabled(true);
}

void ScreenLayer::Touch_Disable() {
  director().dispatcher().setEnabled(false);
  if (inputLockIncludesBackKey_) setKeyboardEnabled(false);
}

void ScreenLayer::KeyBackOn() { setKeyboardEnabled(true); }

void ScreenLayer::Tap_Sound() {
  director().audio().playEffect("tap button.mp3", false, 1.0f, 0.0f, 1.0f);
}

bool ScreenLayer::onTouchBegan(engine::Touch& touch) {
  storeTouchPoint(touch);
  return true;
}

void ScreenLayer::onTouchMoved(engine::Touch& touch) { storeTouchPoint(touch); }

void ScreenLayer::onTouchEnded(engine::Touch& touch) { storeTouchPoint(touch); }

void ScreenLayer::storeTouchPoint(const engine::Touch& touch) {
  // View coordinates were turned into world coordinates by the engine; undo the layer's own
  // position and scale.
  touchPoint = convertToNodeSpace(touch.getLocation());
}

// A null button is never hit. The box is in the space of the button's parent and touchPoint in
// this layer's, so the test fits buttons added straight to the layer.
bool ScreenLayer::isHit(const engine::Node* button) const {
  return button && button->getBoundingBox().containsPoint(touchPoint);
}

void ScreenLayer::pressPulse(engine::Node* button, float seconds, float sx, float sy,
                             std::function<void()> action) {
  using namespace engine::actions;
  // The sequence ends at (sx, sy) whatever scale the button had before, so pass its resting scale:
  // 2 shrinks to 1.8 and returns to 2.
  button->runAction(sequence(scaleTo(seconds, 0.9f * sx, 0.9f * sy), scaleTo(seconds, sx, sy),
                             callFunc(std::move(action))));
}

void ScreenLayer::registerTouchListener() {
  auto listener = std::make_unique<engine::TouchListener>();
  listener->onTouchBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](engine::Touch& t) { onTouchMoved(t); };
  listener->onTouchEnded = [this](engine::Touch& t) { onTouchEnded(t); };
  director().dispatcher().addTouchListener(std::move(listener), this);
}

void ScreenLayer::finishInputSetup() {
  registerTouchListener();
  // Matters where the input lock leaves the back key out; elsewhere Touch_Enable() has already
  // turned the key on a second earlier.
  scheduleOnce(&ScreenLayer::KeyBackOn, 2.0f);
  director().dispatcher().setEnabled(false);
  scheduleOnce(&ScreenLayer::Touch_Enable, 1.0f);
}
