#pragma once
// A rigid link that keeps two anchors at a fixed distance.

#include "engine/physics_joint.h"

namespace engine {

class PhysicsJointDistance final : public PhysicsJoint {
 public:
  /// A link holding the anchors at their distance now. Anchors are in each body's space.
  /// Owned by the bodies (see PhysicsJoint); nullptr when a body is null or both are the same.
  static PhysicsJointDistance* create(PhysicsBody* bodyA, PhysicsBody* bodyB, Vec2 anchorA,
                                      Vec2 anchorB);

  /// The distance held (window units).
  float getDistance() const;

 private:
  using PhysicsJoint::PhysicsJoint;
};

}  // namespace engine
