#pragma once
// A joint's Chipmunk constraint and where it is.

#include <functional>

#include <chipmunk/chipmunk.h>

#include "engine/physics_joint.h"

namespace engine {

struct PhysicsJoint::Impl {
  /// Makes the constraint between two Chipmunk bodies; given the one it replaces, if any, it
  /// keeps that one's settings.
  using Maker = std::function<cpConstraint*(cpBody*, cpBody*, const cpConstraint* old)>;

  Impl(PhysicsBody* first, PhysicsBody* second, Vec2 firstAnchor, Vec2 secondAnchor, Maker maker);
  ~Impl();

  /// Builds the constraint again on the bodies' joint bodies (a body changed kind). The
  /// constraint must be out of every space.
  void rebind();

  /// Puts the constraint into the world's space when both bodies are there, takes it out when
  /// not (deferred while the space is locked).
  void sync();
  /// Takes the constraint out of its space now (the space must be unlocked).
  void leaveSpace();

  PhysicsJoint* self = nullptr;
  PhysicsBody* a;
  PhysicsBody* b;
  Vec2 anchorA;
  Vec2 anchorB;
  Maker make;
  /// Owned; null once handed to a world that frees it after the running substep.
  cpConstraint* constraint;
  /// The world the joint was added to.
  PhysicsWorld* world = nullptr;
  /// The world whose space holds the constraint now.
  PhysicsWorld* spaceOwner = nullptr;
};

}  // namespace engine
