/*
 * Builds a menu item from child sprites, one for the normal look and optionally one for the
 * pressed look. selected and unselected record the press state and then switch which sprite is
 * visible.
 */
#include "engine/menu_item.h"
#include "engine/sprite.h"

namespace engine {

MenuItemImage::MenuItemImage() = default;

MenuItemImage::~MenuItemImage() = default;

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalFile,
                                                     const std::string& selectedFile,
                                                     Callback callback) {
  auto item = std::make_unique<MenuItemImage>();
  item->setCallback(std::move(callback));
  item->normal_ = item->addChild(Sprite::create(normalFile));
  // The normal picture alone sets the item's size; a larger pressed picture does not widen it.
  const Size size = item->normal_->getContentSize();
  item->setContentSize(size);
  if (!selectedFile.empty() && selectedFile != normalFile) {
    auto pressed = Sprite::create(selectedFile);
    // Without a usable second picture selectedImage_ stays unset, and showPressed then leaves the
    // normal sprite visible in both states.
    if (pressed->getPicture()) item->selectedImage_ = item->addChild(std::move(pressed));
  }
  // Both pictures sit centred on the item, so a pressed picture of another size stays centred.
  for (Sprite* sprite : {item->normal_, item->selectedImage_}) {
    if (sprite) sprite->setPosition(size.width / 2, size.height / 2);
  }
  item->showPressed(false);
  return item;
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showPressed(true);
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showPressed(false);
}

void MenuItemImage::showPressed(bool pressed) {
  if (!selectedImage_) return;
  normal_->setVisible(!pressed);
  selectedImage_->setVisible(pressed);
}

}  // namespace engine
