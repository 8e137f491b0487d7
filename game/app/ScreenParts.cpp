/*
 * Builds sprites and labels that are ready to show. The parent takes over each new node first, and
 * the setup then goes through the pointer addChild() returns, which the caller gets without owning
 * it.
 */
#include "app/ScreenParts.h"

#include <cstdio>

#include "app/LayoutScale.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace screen {

// Holds 47 characters and the terminator; snprintf cuts a longer result there.
std::string format(const char* pattern, int value) {
  char text[48];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at, int z) {
  engine::Sprite* sprite = parent->addChild(engine::Sprite::create(file), z);
  sprite->setPosition(at);
  layout::setNormalScale(sprite);
  return sprite;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                        engine::Color4B colour) {
  engine::Label* label = parent->addChild(engine::Label::create(text, kFont, size, true));
  label->setPosition(at);
  label->setTextColor(colour);
  layout::setNormalScale(label);
  return label;
}

}  // namespace screen
