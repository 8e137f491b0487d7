/*
 * Turns a rectangle or four corners into six tinted vertices, with the arithmetic for mirrored
 * picture coordinates and tints.
 */
#include "quad.h"

#include <algorithm>
#include <cmath>

namespace engine {

UvBox UvBox::whole(bool flipX, bool flipY) {
  UvBox uv;
  // Swapping the edges is enough to mirror: with flipX, at({0.25, 0}) gives 0.75 across instead of
  // 0.25.
  if (flipX) std::swap(uv.left, uv.right);
  if (flipY) std::swap(uv.bottom, uv.top);
  return uv;
}

Vec2 UvBox::at(Vec2 q) const {
  return {left + (right - left) * q.x, bottom + (top - bottom) * q.y};
}

Color3B multiply(Color3B a, Color3B b) {
  const auto mix = [](std::uint8_t x, std::uint8_t y) {
    // Adding 127 rounds to the nearest value: 200 * 200 gives 157, where plain division gives 156.
    return static_cast<std::uint8_t>((x * y + 127) / 255);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Color4B tintColor(Color3B tint, float opacity) {
  // A non-finite opacity becomes fully transparent, and the clamp keeps the cast to a byte in
  // range.
  const float alpha = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
  return {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))};
}

std::array<Vertex, 6> quadVertices(const std::array<Vec2, 4>& corners, const UvBox& uv,
                                   Color4B color) {
  const Vertex bl{corners[0], {uv.left, uv.bottom}, color};
  const Vertex br{corners[1], {uv.right, uv.bottom}, color};
  const Vertex tr{corners[2], {uv.right, uv.top}, color};
  const Vertex tl{corners[3], {uv.left, uv.top}, color};
  // Both triangles share the diagonal from bottom-left to top-right and wind the same way.
  return {bl, br, tr, bl, tr, tl};
}

std::array<Vertex, 6> quadVertices(const AffineTransform& nodeToWorld, const Rect& rect,
                                   const UvBox& uv, Color4B color) {
  return quadVertices(
      {nodeToWorld.apply({rect.minX(), rect.minY()}), nodeToWorld.apply({rect.maxX(), rect.minY()}),
       nodeToWorld.apply({rect.maxX(), rect.maxY()}),
       nodeToWorld.apply({rect.minX(), rect.maxY()})},
      uv, color);
}

}  // namespace engine
