#pragma once
// Items of a Menu: nodes that are pressed and released by touch and then run their action.

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Sprite;

/// A touchable node with an action. The Menu that holds it decides when it is pressed: the item
/// takes touches that land on its bounding box in the menu's space.
class MenuItem : public Node {
 public:
  /// Run on release inside the item, with the item; may be empty (the item still takes touches).
  using Callback = std::function<void(MenuItem*)>;

  /// An enabled item with no action and no size.
  MenuItem();
  ~MenuItem() override;

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  /// A disabled item takes no touches (they go to whatever lies behind). Enabled by default.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  /// True while a finger holds the item.
  bool isSelected() const { return selected_; }

  /// The finger came down on (or back onto) the item.
  virtual void selected();
  /// The finger left the item or was lifted.
  virtual void unselected();
  /// Runs the callback (the menu calls it on a release inside the item).
  virtual void activate();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

/// A menu item that shows one picture, and another while it is pressed. Anchor (0.5, 0.5);
/// content size the normal picture's.
class MenuItemImage : public MenuItem {
 public:
  /// An item with no pictures; create() is the usual way in.
  MenuItemImage();
  ~MenuItemImage() override;

  /// `normalFile` shown at rest, `selectedFile` while pressed (empty or unreadable: the normal
  /// picture stays), both from the asset folder.
  static std::unique_ptr<MenuItemImage> create(const std::string& normalFile,
                                               const std::string& selectedFile,
                                               Callback callback = {});

  /// Shows the pressed picture.
  void selected() override;
  /// Shows the resting picture.
  void unselected() override;

  /// The resting picture (a child of the item).
  Sprite* getNormalImage() const { return normal_; }
  /// The pressed picture (a child of the item).
  Sprite* getSelectedImage() const { return selectedImage_; }

 private:
  void showPressed(bool pressed);

  Sprite* normal_ = nullptr;
  Sprite* selectedImage_ = nullptr;
};

}  // namespace engine
