#pragma once
// The world's Chipmunk space, its bodies and joints, and the work put off while it is locked.

#include <cstdint>
#include <vector>

#include <chipmunk/chipmunk.h>

#include "engine/physics_world.h"

namespace engine {

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& world);
  ~Impl();

  bool locked() const { return cpSpaceIsLocked(space) != 0; }
  /// `body` joined: it is simulated from the next sync on.
  void join(PhysicsBody& body);
  /// Drops every reference to `body` (it left or is being destroyed).
  void forget(PhysicsBody& body);
  void forget(PhysicsJoint& joint);
  /// Runs the body's or joint's sync once the running substep has ended.
  void defer(PhysicsBody& body);
  void defer(PhysicsJoint& joint);
  /// Removes from the space and frees, once the running substep has ended.
  void bury(cpConstraint* constraint);
  void bury(cpShape* shape);
  void bury(cpBody* body);
  /// Does the deferred work (called after each substep).
  void flush();
  void freeBuried();

  PhysicsWorld* owner;
  cpSpace* space;
  int substeps = PhysicsWorld::kDefaultSubsteps;
  std::vector<PhysicsBody*> bodies;
  std::vector<PhysicsJoint*> joints;
  std::vector<PhysicsBody*> pendingBodies;
  std::vector<PhysicsJoint*> pendingJoints;
  std::vector<cpConstraint*> buriedConstraints;
  std::vector<cpShape*> buriedShapes;
  std::vector<cpBody*> buriedBodies;
  std::uint64_t joinCounter = 0;
};

/// Installs the contact rules (masks, listener) on a new space.
void installContactHandler(cpSpace* space);

}  // namespace engine
