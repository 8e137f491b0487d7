#include "engine/menu.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/event_dispatcher.h"

namespace engine {

Menu::Menu() = default;

Menu::~Menu() = default;

std::unique_ptr<Menu> Menu::create() { return std::make_unique<Menu>(); }

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) onTouchCancelled();
}

void Menu::onEnter() {
  Node::onEnter();
  if (listener_) return;
  auto listener = std::make_unique<TouchListener>();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this](Touch& touch) { return onTouchBegan(touch.getLocation()); };
  listener->onTouchMoved = [this](Touch& touch) { onTouchMoved(touch.getLocation()); };
  listener->onTouchEnded = [this](Touch& touch) { onTouchEnded(touch.getLocation()); };
  listener->onTouchCancelled = [this](Touch&) { onTouchCancelled(); };
  listener_ = Director::instance().dispatcher().addTouchListener(std::move(listener), this);
}

void Menu::onExit() {
  onTouchCancelled();
  if (listener_) Director::instance().dispatcher().removeListener(listener_);
  listener_ = nullptr;
  Node::onExit();
}

bool Menu::takesTouches() const {
  if (!enabled_) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  const auto& children = getChildren();
  // Front-most first: children are kept in drawing order.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() &&
        item->getBoundingBox().containsPoint(local)) {
      return item;
    }
  }
  return nullptr;
}

MenuItem* Menu::pressedItem() const {
  // The pressed item may have been removed (and destroyed) while the finger was down, so the
  // pointer is only compared until it is found among the children again.
  if (!pressed_) return nullptr;
  const auto& children = getChildren();
  const auto found = std::find(children.begin(), children.end(), pressed_);
  return found == children.end() ? nullptr : dynamic_cast<MenuItem*>(*found);
}

bool Menu::onTouchBegan(Vec2 worldPoint) {
  // One finger at a time: a second touch while an item is held goes to the layers behind.
  if (pressedItem() || !takesTouches()) return false;
  MenuItem* item = itemAt(worldPoint);
  if (!item) return false;
  pressed_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Vec2 worldPoint) {
  MenuItem* item = pressedItem();
  if (!item) return;
  const bool inside = itemAt(worldPoint) == item;
  if (inside && !item->isSelected()) item->selected();
  if (!inside && item->isSelected()) item->unselected();
}

void Menu::onTouchEnded(Vec2 worldPoint) {
  MenuItem* item = pressedItem();
  pressed_ = nullptr;
  if (!item) return;
  const bool inside = itemAt(worldPoint) == item;
  item->unselected();
  if (inside) item->activate();
}

void Menu::onTouchCancelled() {
  if (MenuItem* item = pressedItem()) item->unselected();
  pressed_ = nullptr;
}

}  // namespace engine
