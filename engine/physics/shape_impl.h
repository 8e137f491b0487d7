#pragma once
// A shape's Chipmunk side and the geometry its mass is worked out from.

#include <memory>
#include <span>
#include <vector>

#include <chipmunk/chipmunk.h>

#include "engine/physics_shape.h"

namespace engine {

struct PhysicsShape::Impl {
  ~Impl();

  PhysicsBody* body = nullptr;
  /// Owned; null once handed to a world that frees it after the running substep.
  cpShape* shape = nullptr;
  PhysicsShapeType type = PhysicsShapeType::kCircle;
  PhysicsMaterial material;
  float radius = 0.0f;
  std::vector<Vec2> points;
  float area = 0.0f;
  /// Added to the space of the body's world.
  bool inSpace = false;
};

/// A disc on `chipmunkBody`; nullptr unless radius > 0 and everything is finite.
std::unique_ptr<PhysicsShape> makeCircleShape(PhysicsBody& owner, cpBody* chipmunkBody,
                                              float radius, const PhysicsMaterial& material,
                                              Vec2 offset);
/// The convex hull of `vertices`; nullptr when it has no area or a value is not finite.
std::unique_ptr<PhysicsShape> makePolygonShape(PhysicsBody& owner, cpBody* chipmunkBody,
                                               std::span<const Vec2> vertices, float radius,
                                               const PhysicsMaterial& material);
/// One segment from `a` to `b`, joined smoothly to its neighbours `before` and `after` (pass the
/// segment's own ends for none).
std::unique_ptr<PhysicsShape> makeSegmentShape(PhysicsBody& owner, cpBody* chipmunkBody, Vec2 a,
                                               Vec2 b, Vec2 before, Vec2 after, float radius,
                                               const PhysicsMaterial& material);

}  // namespace engine
