/*
 * A node as large as the window that can pass key events to its own onKeyPressed and
 * onKeyReleased.
 */
#include "engine/layer.h"

#include "engine/director.h"
#include "engine/event_dispatcher.h"

namespace engine {

Layer::Layer() {
  setContentSize(Director::instance().getWinSize());
  setAnchorPoint({0.5f, 0.5f});
  // The position names the corner while scaling and rotation still pivot on the centre: at (0, 0)
  // in an 800 by 600 window the pivot is (400, 300).
  setPositionIsLowerLeft(true);
}

Layer::~Layer() = default;

std::unique_ptr<Layer> Layer::create() { return std::make_unique<Layer>(); }

void Layer::setKeyboardEnabled(bool enabled) {
  if (enabled == keyboardEnabled_) return;
  keyboardEnabled_ = enabled;
  EventDispatcher& dispatcher = Director::instance().dispatcher();
  if (enabled) {
    auto listener = std::make_unique<KeyboardListener>();
    listener->onKeyPressed = [this](KeyCode code) { onKeyPressed(code); };
    listener->onKeyReleased = [this](KeyCode code) { onKeyReleased(code); };
    // Registered under this layer, so Node's destructor removes it before the captured pointer
    // dangles.
    keyboardListener_ = dispatcher.addKeyboardListener(std::move(listener), this);
  } else if (keyboardListener_) {
    dispatcher.removeListener(keyboardListener_);
    keyboardListener_ = nullptr;
  }
}

void Layer::onKeyPressed(KeyCode /*code*/) {}
void Layer::onKeyReleased(KeyCode /*code*/) {}

}  // namespace engine
