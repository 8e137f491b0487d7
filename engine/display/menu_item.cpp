#include "engine/menu_item.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

MenuItem::~MenuItem() = default;

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_ && selected_) unselected();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // A copy, so that an action replacing this item's callback does not destroy the running one.
  const Callback callback = callback_;
  callback(this);
}

}  // namespace engine
