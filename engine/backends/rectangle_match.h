#pragma once
// Recognises two triangles that make an axis-aligned rectangle with a straight (unrotated)
// picture mapping and one colour: most sprites, backgrounds and the fade. SDL's blitters copy
// such rectangles many times faster than its triangle filler fills them.

#include <optional>
#include <span>

#include <SDL.h>

namespace engine::sdl {

/// A rectangle in output pixels with the part of the picture it shows.
struct RectangleMatch {
  SDL_FRect destination{};
  SDL_Rect source{};  ///< in texels; only meaningful with a picture
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color colour{};
};

/// The rectangle that `vertices` (six, in output pixels, uv 0..1) cover, when they are one;
/// a picture of `textureWidth` x `textureHeight` must map onto whole texels (0 x 0: no picture).
std::optional<RectangleMatch> matchRectangle(std::span<const SDL_Vertex> vertices, int textureWidth,
                                             int textureHeight);

}  // namespace engine::sdl
