#pragma once
// What every joint between two bodies has in common.
//
// Ownership: a joint belongs to its bodies. It is made by its type's create(), which returns a
// non-owning pointer, and is destroyed when either body is destroyed (a node's body replaced or
// removed, the node destroyed) or by PhysicsWorld::removeJoint. It acts only once added to a
// world with PhysicsWorld::addJoint, and only while both bodies are in that world.

#include <memory>

#include "engine/geometry.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

class PhysicsJoint {
 public:
  /// Private state, defined inside the physics library.
  struct Impl;

  /// Takes the joint off its bodies and its world (the bodies own it: see above).
  virtual ~PhysicsJoint();
  PhysicsJoint(const PhysicsJoint&) = delete;
  PhysicsJoint& operator=(const PhysicsJoint&) = delete;

  /// The first body (the one the joint was created from).
  PhysicsBody* getBodyA() const;
  /// The second body.
  PhysicsBody* getBodyB() const;
  /// Anchor on body A, in A's body space.
  Vec2 getAnchorA() const;
  /// Anchor on body B, in B's body space.
  Vec2 getAnchorB() const;
  /// The world the joint was added to, or nullptr.
  PhysicsWorld* getWorld() const;

 protected:
  explicit PhysicsJoint(std::unique_ptr<Impl> impl);
  /// Hands a new joint to its bodies, which own it from then on; returns it.
  static PhysicsJoint* adopt(std::unique_ptr<PhysicsJoint> joint);
  Impl& impl() const { return *impl_; }

 private:
  friend struct PhysicsAccess;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
