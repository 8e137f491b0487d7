#pragma once
// Mass, centre of mass and moment of a body from its shapes' materials and geometry.

#include <memory>
#include <vector>

#include <chipmunk/chipmunk.h>

#include "engine/physics_shape.h"

namespace engine {

struct MassProperties {
  cpFloat mass = 0.0;
  /// Body-space centre of mass.
  cpVect centre = cpvzero;
  /// Moment of inertia about the centre of mass.
  cpFloat moment = 0.0;
};

/// Sums density * area over the shapes. A dynamic body must never be massless, so shapes with no
/// weight at all give mass 1 and moment 1 at the body origin.
MassProperties massOf(const std::vector<std::unique_ptr<PhysicsShape>>& shapes);

}  // namespace engine
