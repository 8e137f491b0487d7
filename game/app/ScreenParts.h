#pragma once
// The sprite and label factories the screens and the play areas are built with.

#include <string>

#include "engine/geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace screen {

/// The game's font.
inline constexpr const char* kFont = "COUTURE-BLD.ttf";

/// `pattern` with one integer in it ("Fish_Jar_%d.png").
std::string format(const char* pattern, int value);
/// A sprite of `file` at `at` (its parent's space), normal scale, added at z-order `z`.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at,
                          int z = 0);
/// A bold label in the game's font at `at`, normal scale.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                        engine::Color4B colour);

}  // namespace screen
