#pragma once
// A damped spring between an anchor on each of two bodies.

#include "engine/physics_joint.h"

namespace engine {

class PhysicsJointSpring final : public PhysicsJoint {
 public:
  /// A spring whose rest length is the anchors' distance now. Anchors are in each body's space.
  /// `stiffness` in force per window unit, `damping` in force per (window unit per second).
  /// Owned by the bodies (see PhysicsJoint); nullptr when a body is null or both are the same.
  static PhysicsJointSpring* create(PhysicsBody* bodyA, PhysicsBody* bodyB, Vec2 anchorA,
                                    Vec2 anchorB, float stiffness, float damping);

  /// Length at which the spring pulls neither way (window units).
  float getRestLength() const;
  /// Force per window unit of stretch.
  float getStiffness() const;
  /// Force per window unit per second of stretching speed.
  float getDamping() const;

 private:
  using PhysicsJoint::PhysicsJoint;
};

}  // namespace engine
