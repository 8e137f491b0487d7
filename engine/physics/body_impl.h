#pragma once
// A body's Chipmunk side and its place in a world.
//
// The engine state (kind, rotation switch, world joined) is what the game asked for; sync()
// brings Chipmunk in line with it, at once, or after the running substep when the space is
// locked inside a contact listener.

#include <cstdint>
#include <memory>
#include <vector>

#include <chipmunk/chipmunk.h>

#include "engine/physics_body.h"
#include "engine/physics_joint.h"
#include "engine/physics_shape.h"

namespace engine {

struct PhysicsBody::Impl {
  Impl(PhysicsBody& owner, bool isDynamic);
  ~Impl();

  /// Brings Chipmunk in line with the engine state (deferred while a space is locked).
  void sync();
  /// Destroys every joint on this body.
  void destroyJoints();
  /// Leaves every world; Chipmunk objects are freed, or handed to a locked world to free.
  void release();
  /// The world whose space is locked and which must be waited for, if any.
  PhysicsWorld* lockedWorld() const;
  /// The Chipmunk body this body's joints hold on to: the body itself while it is dynamic; for
  /// a static body a twin without shapes at the same place (made at first need). Chipmunk
  /// walks a body's joints for every shape pair it tests against that body, and a jar holding
  /// every fish on a spring would make each contact test with the jar walk all of them.
  cpBody* jointBody();
  void addToSpace(PhysicsWorld& target);
  void removeFromSpace();
  void applyMass();
  void addShape(std::unique_ptr<PhysicsShape> shape);

  PhysicsBody& self;
  /// Owned; null once handed to a world that frees it after the running substep.
  cpBody* body = nullptr;
  /// Owned, like `body`; see jointBody().
  cpBody* twin = nullptr;
  bool twinInSpace = false;
  std::vector<std::unique_ptr<PhysicsShape>> shapes;
  /// Joints created from this body (it is their body A).
  std::vector<std::unique_ptr<PhysicsJoint>> ownedJoints;
  /// Every joint touching this body, owned here or by the other body.
  std::vector<PhysicsJoint*> joints;
  Node* node = nullptr;
  /// The world joined (the node runs in its scene).
  PhysicsWorld* world = nullptr;
  /// The world whose space holds the Chipmunk body now (differs from `world` until synced).
  PhysicsWorld* spaceOwner = nullptr;
  /// Place in the order of joining `world`, for the order of contact shapes.
  std::uint64_t joinOrder = 0;
  bool dynamic = true;
  /// The kind the Chipmunk body has now.
  bool chipmunkDynamic = true;
  bool rotationEnabled = true;
  /// A static body moved: the space's index of its shapes is stale.
  bool needsReindex = false;
  std::uint32_t category = kAllPhysicsBits;
  std::uint32_t collision = kAllPhysicsBits;
  std::uint32_t contactTest = 0;
};

}  // namespace engine
