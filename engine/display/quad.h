#pragma once
// Building blocks for nodes that draw pictures as textured quads.

#include <array>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace engine {

/// Picture coordinates at a quad's left, right, bottom and top edges (v = 0 is the top row).
struct UvBox {
  float left = 0.0f;
  float right = 1.0f;
  float bottom = 1.0f;
  float top = 0.0f;

  /// The whole picture, mirrored as asked.
  static UvBox whole(bool flipX, bool flipY);
  /// Picture coordinates of the unit-square point `q` ((0, 0) at the bottom-left corner).
  Vec2 at(Vec2 q) const;
};

/// Channel-wise product of two tints (white changes nothing).
Color3B multiply(Color3B a, Color3B b);

/// The colour a picture is multiplied by: `tint` with the cascaded opacity (0..1) as alpha.
Color4B tintColor(Color3B tint, float opacity);

/// Two triangles with corners bottom-left, bottom-right, top-right, top-left (world space).
std::array<Vertex, 6> quadVertices(const std::array<Vec2, 4>& corners, const UvBox& uv,
                                   Color4B color);

/// Two triangles covering `rect` (node units) mapped to the world by `nodeToWorld`.
std::array<Vertex, 6> quadVertices(const AffineTransform& nodeToWorld, const Rect& rect,
                                   const UvBox& uv, Color4B color);

}  // namespace engine
