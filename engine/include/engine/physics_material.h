#pragma once
// Surface and mass of one collision shape.

namespace engine {

/// Material of a shape: mass follows from density times area (window units squared).
struct PhysicsMaterial {
  float density = 0.1f;      ///< mass per square window unit; 0 makes the shape weightless
  float restitution = 0.5f;  ///< bounciness, 0 (none) to 1 (elastic)
  float friction = 0.5f;     ///< Coulomb friction coefficient (the two shapes' values multiply)
};

}  // namespace engine
