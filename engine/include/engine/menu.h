#pragma once
// A Menu holds MenuItems and gives them the touches that land on them.

#include <memory>
#include <type_traits>

#include "engine/menu_item.h"
#include "engine/node.h"

namespace engine {

class TouchListener;

/// An invisible node at (0, 0) with anchor (0, 0) and no size; its items are placed in its own
/// space (position the menu to move them all). While the menu is running, visible, enabled and
/// inside visible ancestors, a touch that begins on an enabled, visible item is claimed and
/// swallowed: the item shows its pressed state while the finger is on it and runs its action
/// when the finger is lifted on it. Touches that miss every item are not claimed.
class Menu : public Node {
 public:
  /// An empty menu; create() is the usual way in.
  Menu();
  ~Menu() override;

  /// An empty menu.
  static std::unique_ptr<Menu> create();
  /// A menu holding `items`, in that order (the last added is front-most for touches).
  template <class... Items>
  static std::unique_ptr<Menu> create(std::unique_ptr<Items>... items) {
    auto menu = create();
    (menu->addItem(std::move(items)), ...);
    return menu;
  }

  /// Adds `item` as a child at `localZOrder` and returns it.
  template <class T>
  T* addItem(std::unique_ptr<T> item, int localZOrder = 0) {
    static_assert(std::is_base_of_v<MenuItem, T>, "a menu holds menu items");
    return addChild(std::move(item), localZOrder);
  }

  /// A disabled menu takes no touches. Enabled by default.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  /// Starts listening for touches (at the menu's place in the scene graph).
  void onEnter() override;
  /// Stops listening; an item held down is let go without its action.
  void onExit() override;

 private:
  bool onTouchBegan(Vec2 worldPoint);
  void onTouchMoved(Vec2 worldPoint);
  void onTouchEnded(Vec2 worldPoint);
  void onTouchCancelled();
  bool takesTouches() const;
  MenuItem* itemAt(Vec2 worldPoint) const;
  MenuItem* pressedItem() const;

  TouchListener* listener_ = nullptr;  // owned by the director's dispatcher
  const Node* pressed_ = nullptr;      // the item the finger came down on
  bool enabled_ = true;
};

}  // namespace engine
