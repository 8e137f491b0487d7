/*
 * Makes damped springs between two anchors, at rest at the distance they have at creation.
 * Stiffness and damping are captured in the maker, so a rebind builds an equal spring, and the
 * getters read the live constraint.
 */
#include "body_impl.h"
#include "chipmunk_convert.h"
#include "engine/physics_joint_spring.h"
#include "joint_impl.h"
#include "physics_access.h"

namespace engine {

PhysicsJointSpring* PhysicsJointSpring::create(PhysicsBody* bodyA, PhysicsBody* bodyB, Vec2 anchorA,
                                               Vec2 anchorB, float stiffness, float damping) {
  if (!bodyA || !bodyB || bodyA == bodyB) return nullptr;
  auto make = [anchorA, anchorB, stiffness, damping](cpBody* a, cpBody* b,
                                                     const cpConstraint* old) {
    // Anchors are body-local, so they go to world space before measuring: at (0,0) and (3,4) the
    // rest length is 5. On a rebind the spring may be stretched, and measuring then would lose its
    // pull, so the old length is kept.
    const cpFloat rest =
        old ? cpDampedSpringGetRestLength(old)
            : cpvdist(cpBodyLocalToWorld(a, toCp(anchorA)), cpBodyLocalToWorld(b, toCp(anchorB)));
    return cpDampedSpringNew(a, b, toCp(anchorA), toCp(anchorB), rest, stiffness, damping);
  };
  auto impl = std::make_unique<Impl>(bodyA, bodyB, anchorA, anchorB, make);
  return static_cast<PhysicsJointSpring*>(
      adopt(std::unique_ptr<PhysicsJoint>(new PhysicsJointSpring(std::move(impl)))));
}

float PhysicsJointSpring::getRestLength() const {
  return static_cast<float>(cpDampedSpringGetRestLength(impl().constraint));
}

float PhysicsJointSpring::getStiffness() const {
  return static_cast<float>(cpDampedSpringGetStiffness(impl().constraint));
}

float PhysicsJointSpring::getDamping() const {
  return static_cast<float>(cpDampedSpringGetDamping(impl().constraint));
}

}  // namespace engine
