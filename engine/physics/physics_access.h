#pragma once
// The physics library's own way into the private state of its public classes.

#include <memory>

#include "engine/physics_body.h"
#include "engine/physics_joint.h"
#include "engine/physics_shape.h"
#include "engine/physics_world.h"

namespace engine {

struct PhysicsAccess {
  static PhysicsBody::Impl& body(const PhysicsBody& b) { return *b.impl_; }
  static PhysicsShape::Impl& shape(const PhysicsShape& s) { return *s.impl_; }
  static PhysicsJoint::Impl& joint(const PhysicsJoint& j) { return *j.impl_; }
  static PhysicsWorld::Impl& world(const PhysicsWorld& w) { return *w.impl_; }
  static std::unique_ptr<PhysicsShape> makeShape(std::unique_ptr<PhysicsShape::Impl> impl);
};

}  // namespace engine
