/*
 * Makes pin joints that keep two anchors at the distance they have at creation. The maker is kept
 * by the joint and runs again on a rebind, when the old length has to win over the measured one.
 */
#include "body_impl.h"
#include "chipmunk_convert.h"
#include "engine/physics_joint_distance.h"
#include "joint_impl.h"
#include "physics_access.h"

namespace engine {

PhysicsJointDistance* PhysicsJointDistance::create(PhysicsBody* bodyA, PhysicsBody* bodyB,
                                                   Vec2 anchorA, Vec2 anchorB) {
  if (!bodyA || !bodyB || bodyA == bodyB) return nullptr;
  auto make = [anchorA, anchorB](cpBody* a, cpBody* b, const cpConstraint* old) {
    // A pin joint takes its length from where the anchors are now.
    cpConstraint* pin = cpPinJointNew(a, b, toCp(anchorA), toCp(anchorB));
    // The solver lets anchors drift a little, so a length measured anew would make that error
    // permanent.
    if (old) cpPinJointSetDist(pin, cpPinJointGetDist(old));
    return pin;
  };
  auto impl = std::make_unique<Impl>(bodyA, bodyB, anchorA, anchorB, make);
  return static_cast<PhysicsJointDistance*>(
      adopt(std::unique_ptr<PhysicsJoint>(new PhysicsJointDistance(std::move(impl)))));
}

float PhysicsJointDistance::getDistance() const {
  return static_cast<float>(cpPinJointGetDist(impl().constraint));
}

}  // namespace engine
