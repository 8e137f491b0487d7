/*
 * Tests whether six vertices can be drawn as one axis-aligned rectangle, which the painter fills
 * or copies without triangle work. matchRectangle finds the bounds, checks each vertex against
 * them, then turns texture coordinates into a whole-texel source and flip flags. An empty result
 * means the shape does not qualify.
 */
#include "rectangle_match.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// One tolerance serves positions, texture coordinates and texel edges alike, each in its own unit.
constexpr float kEpsilon = 1e-3f;

bool same(float a, float b) { return std::fabs(a - b) <= kEpsilon; }

float triangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (b.position.y - a.position.y) * (c.position.x - a.position.x)) /
         2;
}

// Texel edge of `uv` across `size` texels, when it falls on a whole texel.
std::optional<int> wholeTexel(float uv, int size) {
  // With 64 texels, uv 0.25 gives 16 and is accepted; uv 0.255 gives 16.32 and is refused, since
  // the source rectangle holds only integers.
  const float texel = uv * static_cast<float>(size);
  const float rounded = std::round(texel);
  if (!same(texel, rounded)) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace

std::optional<RectangleMatch> matchRectangle(std::span<const SDL_Vertex> v, int textureWidth,
                                             int textureHeight) {
  if (v.size() != 6) return std::nullopt;
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (const SDL_Vertex& p : v) {
    minX = std::min(minX, p.position.x);
    maxX = std::max(maxX, p.position.x);
    minY = std::min(minY, p.position.y);
    maxY = std::max(maxY, p.position.y);
  }
  // Too thin a shape would let a vertex match both opposite edges, and the painter later divides
  // by the width and height.
  if (maxX - minX <= kEpsilon || maxY - minY <= kEpsilon) return std::nullopt;

  // Every vertex on a corner, one colour, and u following x and v following y alone.
  const SDL_Color colour = v[0].color;
  // -1 marks an edge whose coordinate is not yet known. For coordinates from 0 up, the first
  // vertex on an edge fills its slot and later ones must agree with it.
  float uAtMinX = -1, uAtMaxX = -1, vAtMinY = -1, vAtMaxY = -1;
  auto agree = [](float& slot, float value) {
    if (slot < 0) slot = value;
    return same(slot, value);
  };
  for (const SDL_Vertex& p : v) {
    const bool left = same(p.position.x, minX);
    const bool top = same(p.position.y, minY);
    if ((!left && !same(p.position.x, maxX)) || (!top && !same(p.position.y, maxY))) {
      return std::nullopt;
    }
    if (p.color.r != colour.r || p.color.g != colour.g || p.color.b != colour.b ||
        p.color.a != colour.a) {
      return std::nullopt;
    }
    if (!agree(left ? uAtMinX : uAtMaxX, p.tex_coord.x) ||
        !agree(top ? vAtMinY : vAtMaxY, p.tex_coord.y)) {
      return std::nullopt;
    }
  }
  // The two triangles must cover the rectangle, not the same half twice.
  const float area = (maxX - minX) * (maxY - minY);
  const float covered = triangleArea(v[0], v[1], v[2]) + triangleArea(v[3], v[4], v[5]);
  if (std::fabs(covered - area) > area * 1e-4f) return std::nullopt;

  RectangleMatch m;
  m.destination = SDL_FRect{minX, minY, maxX - minX, maxY - minY};
  m.colour = colour;
  // Without a texture size there is nothing to sample, so source and flip stay at their defaults.
  if (textureWidth <= 0 || textureHeight <= 0) return m;
  // The smaller coordinate is taken as the start whichever way the texture runs, because the
  // source needs a positive size; the direction goes into flip.
  const auto left = wholeTexel(std::min(uAtMinX, uAtMaxX), textureWidth);
  const auto right = wholeTexel(std::max(uAtMinX, uAtMaxX), textureWidth);
  const auto top = wholeTexel(std::min(vAtMinY, vAtMaxY), textureHeight);
  const auto bottom = wholeTexel(std::max(vAtMinY, vAtMaxY), textureHeight);
  if (!left || !right || !top || !bottom || *right <= *left || *bottom <= *top) {
    return std::nullopt;
  }
  m.source = SDL_Rect{*left, *top, *right - *left, *bottom - *top};
  int flip = SDL_FLIP_NONE;
  // On a 64-texel width, u going from 0.75 at minX to 0.25 at maxX gives a source from 16, 32
  // wide, with a horizontal flip.
  if (uAtMinX > uAtMaxX) flip |= SDL_FLIP_HORIZONTAL;
  if (vAtMinY > vAtMaxY) flip |= SDL_FLIP_VERTICAL;
  m.flip = static_cast<SDL_RendererFlip>(flip);
  return m;
}

}  // namespace engine::sdl
