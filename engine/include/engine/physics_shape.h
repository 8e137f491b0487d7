#pragma once
// One collision shape of a body. Shapes are made by PhysicsBody and live as long as it does.

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/physics_material.h"

namespace engine {

class PhysicsBody;

/// What a shape is.
enum class PhysicsShapeType {
  kCircle,   ///< a disc: one point (the centre) and a radius
  kPolygon,  ///< a convex polygon, optionally rounded by a radius
  kSegment,  ///< a line segment (one link of a chain) with a half thickness
};

class PhysicsShape {
 public:
  /// Private state, defined inside the physics library.
  struct Impl;

  ~PhysicsShape();
  PhysicsShape(const PhysicsShape&) = delete;
  PhysicsShape& operator=(const PhysicsShape&) = delete;

  /// The body this shape belongs to (never null).
  PhysicsBody* getBody() const;
  /// Circle, polygon or segment.
  PhysicsShapeType getType() const;
  /// Density, restitution and friction given when the shape was made.
  const PhysicsMaterial& getMaterial() const;
  /// Circle: radius; polygon: rounding radius; segment: half thickness (window units).
  float getRadius() const;
  /// Body-space points: circle centre; polygon corners (convex hull, counter-clockwise);
  /// segment ends.
  const std::vector<Vec2>& getPoints() const;
  /// Area in square window units (mass = density * area).
  float getArea() const;

 private:
  friend class PhysicsBody;
  friend struct PhysicsAccess;
  explicit PhysicsShape(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
