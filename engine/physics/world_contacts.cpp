// Contact rules: which touching shapes collide and which are reported to the listeners.
//
// Chipmunk's own category filter is left open (everything passes to the narrow phase): the
// reporting rule is not a filter, and a pair that only reports must still reach this handler.
// The decision is made once, when two shapes start touching, and holds until they part.

#include "body_impl.h"
#include "contact_rules.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/physics_contact.h"
#include "physics_access.h"
#include "world_impl.h"

namespace engine {

namespace {

BodyMasks masksOf(const PhysicsBody::Impl& b) { return {b.category, b.collision, b.contactTest}; }

// Dynamic before static, then earlier joiner first (see physics_contact.h).
bool comesFirst(const PhysicsBody::Impl& x, const PhysicsBody::Impl& y) {
  if (x.dynamic != y.dynamic) return x.dynamic;
  return x.joinOrder < y.joinOrder;
}

cpBool beginContact(cpArbiter* arbiter, cpSpace* /*space*/, cpDataPointer /*data*/) {
  CP_ARBITER_GET_SHAPES(arbiter, first, second);
  auto* a = static_cast<PhysicsShape*>(cpShapeGetUserData(first));
  auto* b = static_cast<PhysicsShape*>(cpShapeGetUserData(second));
  // A shape without an owner belongs to a body destroyed during this substep.
  if (!a || !b) return cpFalse;
  const PhysicsBody::Impl* bodyA = &PhysicsAccess::body(*a->getBody());
  const PhysicsBody::Impl* bodyB = &PhysicsAccess::body(*b->getBody());
  if (!comesFirst(*bodyA, *bodyB)) {
    std::swap(a, b);
    std::swap(bodyA, bodyB);
  }
  const bool collide = masksCollide(masksOf(*bodyA), masksOf(*bodyB));
  if (!masksRaiseContact(masksOf(*bodyA), masksOf(*bodyB))) return collide;
  PhysicsContact contact(a, b);
  const bool accepted = Director::instance().dispatcher().dispatchContactBegin(contact);
  // Rejected, or reported without colliding: the shapes pass through each other until they part.
  return accepted && collide;
}

}  // namespace

void installContactHandler(cpSpace* space) {
  cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
  handler->beginFunc = beginContact;
}

}  // namespace engine
