#pragma once
// The shape file: named bodies with their fixtures, read from a property list
// (the format is described in SHAPE_FILE.md).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/physics_body.h"
#include "engine/physics_material.h"
#include "engine/result.h"

namespace engine {

struct FixtureDefinition {
  enum class Kind { kPolygon, kCircle, kChain };
  Kind kind = Kind::kPolygon;
  PhysicsMaterial material;
  /// Body space (picture pixels less anchor * size): polygon corners, the circle's centre, the
  /// chain's points.
  std::vector<Vec2> points;
  /// Circle radius, polygon rounding or chain half thickness.
  float radius = 0.0f;
  /// Chain only: a last link back to the first point.
  bool closed = false;
};

struct BodyDefinition {
  std::string name;
  /// Normalised anchor point of the picture, which is the body origin.
  Vec2 anchorPoint{0.5f, 0.5f};
  /// Picture size in pixels.
  Size size;
  bool dynamic = true;
  bool rotationEnabled = true;
  std::uint32_t category = kAllPhysicsBits;
  std::uint32_t collision = kAllPhysicsBits;
  std::uint32_t contactTest = 0;
  std::vector<FixtureDefinition> fixtures;
};

/// Reads a whole shape file: its bodies in file order. Any fault refuses the whole file, so that a
/// half-read file never gives a body that differs from its drawing.
Result<std::vector<BodyDefinition>> parseShapeFile(std::string_view bytes);

}  // namespace engine
