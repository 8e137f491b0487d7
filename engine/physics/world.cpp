/*
 * Advances a Chipmunk space in equal substeps and copies the resulting poses back to the nodes.
 * Chipmunk does not allow objects to be added or removed while a step runs, so changes asked for
 * meanwhile wait in two kinds of list: pending ones hold bodies and joints to sync, buried ones
 * hold Chipmunk objects to remove and free. flush works off both and must therefore run only while
 * the space is unlocked, which is why step calls it before the first substep and after each one.
 * The body and joint lists hold plain pointers, and joints are owned by their body A.
 */
#include <algorithm>

#include "body_impl.h"
#include "chipmunk_convert.h"
#include "engine/assert.h"
#include "engine/node.h"
#include "joint_impl.h"
#include "physics_access.h"
#include "world_impl.h"

namespace engine {

namespace {

// Keeps first-come order and ignores a repeat, so a body deferred twice in one substep is synced
// once.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// ---- Impl ------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& world) : owner(&world), space(cpSpaceNew()) {
  cpSpaceSetGravity(space, toCp(PhysicsWorld::kDefaultGravity));
  cpSpaceSetIterations(space, PhysicsWorld::kDefaultIterations);
  installContactHandler(space);
}

PhysicsWorld::Impl::~Impl() {
  // Bodies normally leave with their nodes before the scene drops its world; any still here
  // (a node kept alive elsewhere) is let go so that nothing points at the freed space.
  for (PhysicsJoint* j : std::vector<PhysicsJoint*>(joints)) {
    // Joints go before the bodies, because a constraint refers to the two bodies it ties together.
    PhysicsJoint::Impl& joint = PhysicsAccess::joint(*j);
    joint.leaveSpace();
    joint.world = nullptr;
  }
  std::vector<PhysicsBody*> held = bodies;
  // A body can stand in both lists and then comes up twice; the tests below read its current state
  // each time, so once its world is cleared the second visit skips that part.
  held.insert(held.end(), pendingBodies.begin(), pendingBodies.end());
  for (PhysicsBody* b : held) {
    PhysicsBody::Impl& body = PhysicsAccess::body(*b);
    if (body.spaceOwner == owner) body.removeFromSpace();
    if (body.world == owner) body.world = nullptr;
  }
  // Needs the space still alive, since it removes each buried object from it before freeing.
  // cpSpaceFree does not free the objects inside a space.
  freeBuried();
  cpSpaceFree(space);
}

void PhysicsWorld::Impl::join(PhysicsBody& body) {
  addOnce(bodies, &body);
  // The first body gets 1, and a later join gives a higher number. The contact handler uses it to
  // order two bodies that are both dynamic or both static.
  PhysicsAccess::body(body).joinOrder = ++joinCounter;
}

void PhysicsWorld::Impl::forget(PhysicsBody& body) {
  std::erase(bodies, &body);
  std::erase(pendingBodies, &body);
}

void PhysicsWorld::Impl::forget(PhysicsJoint& joint) {
  std::erase(joints, &joint);
  std::erase(pendingJoints, &joint);
}

void PhysicsWorld::Impl::defer(PhysicsBody& body) { addOnce(pendingBodies, &body); }
void PhysicsWorld::Impl::defer(PhysicsJoint& joint) { addOnce(pendingJoints, &joint); }

void PhysicsWorld::Impl::bury(cpConstraint* constraint) { buriedConstraints.push_back(constraint); }
void PhysicsWorld::Impl::bury(cpShape* shape) { buriedShapes.push_back(shape); }
void PhysicsWorld::Impl::bury(cpBody* body) { buriedBodies.push_back(body); }

// Constraints and shapes point at their bodies, so bodies are freed last; the other order would
// leave Chipmunk following freed pointers during the removals.
void PhysicsWorld::Impl::freeBuried() {
  for (cpConstraint* c : buriedConstraints) {
    cpSpaceRemoveConstraint(space, c);
    cpConstraintFree(c);
  }
  for (cpShape* s : buriedShapes) {
    cpSpaceRemoveShape(space, s);
    cpShapeFree(s);
  }
  for (cpBody* b : buriedBodies) {
    cpSpaceRemoveBody(space, b);
    cpBodyFree(b);
  }
  buriedConstraints.clear();
  buriedShapes.clear();
  buriedBodies.clear();
}

void PhysicsWorld::Impl::flush() {
  freeBuried();
  // A sync may defer again only while locked, which it is not here; the lists are swapped out
  // because a sync can still add to them (a body's sync syncs its joints).
  while (!pendingBodies.empty() || !pendingJoints.empty()) {
    std::vector<PhysicsBody*> bodiesNow;
    bodiesNow.swap(pendingBodies);
    for (PhysicsBody* b : bodiesNow) PhysicsAccess::body(*b).sync();
    // Swapped out only after the bodies have synced, so joints they have just queued are handled
    // in this same round.
    std::vector<PhysicsJoint*> jointsNow;
    jointsNow.swap(pendingJoints);
    for (PhysicsJoint* j : jointsNow) PhysicsAccess::joint(*j).sync();
  }
}

// ---- settings ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) { cpSpaceSetGravity(impl_->space, toCp(gravity)); }
Vec2 PhysicsWorld::getGravity() const { return fromCp(cpSpaceGetGravity(impl_->space)); }

// At least 1, because step divides by it.
void PhysicsWorld::setSubsteps(int substeps) { impl_->substeps = std::max(1, substeps); }
int PhysicsWorld::getSubsteps() const { return impl_->substeps; }

void PhysicsWorld::setIterations(int iterations) {
  cpSpaceSetIterations(impl_->space, std::max(1, iterations));
}
int PhysicsWorld::getIterations() const { return cpSpaceGetIterations(impl_->space); }

// ---- joints -----------------------------------------------------------------------------------

bool PhysicsWorld::addJoint(PhysicsJoint* joint) {
  if (!joint) return false;
  PhysicsJoint::Impl& j = PhysicsAccess::joint(*joint);
  // Refuses a joint that is already in a world, this one included.
  if (j.world) return false;
  for (const PhysicsBody* body : {joint->getBodyA(), joint->getBodyB()}) {
    const PhysicsWorld* joined = PhysicsAccess::body(*body).world;
    // Such a joint would never enter any space: it would hold nothing, silently.
    ENGINE_ASSERT(joined == nullptr || joined == this,
                  "a joint joins bodies of the world it is added to, not of two worlds");
  }
  j.world = this;
  impl_->joints.push_back(joint);
  j.sync();
  return true;
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint) {
  if (!joint || PhysicsAccess::joint(*joint).world != this) return;
  PhysicsBody::Impl& owner = PhysicsAccess::body(*joint->getBodyA());
  // Body A holds the owning pointer, so the joint is removed by erasing that; treat `joint` as
  // gone afterwards.
  auto it = std::find_if(owner.ownedJoints.begin(), owner.ownedJoints.end(),
                         [joint](const auto& p) { return p.get() == joint; });
  if (it != owner.ownedJoints.end()) owner.ownedJoints.erase(it);
}

void PhysicsWorld::removeAllJoints() {
  // Walks a copy, because removing a joint can change the list being looped over.
  for (PhysicsJoint* j : std::vector<PhysicsJoint*>(impl_->joints)) removeJoint(j);
}

const std::vector<PhysicsJoint*>& PhysicsWorld::getJoints() const { return impl_->joints; }
const std::vector<PhysicsBody*>& PhysicsWorld::getBodies() const { return impl_->bodies; }

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(dt > 0.0f)) return;
  impl_->flush();
  // A dt of 0.02 with 4 substeps gives 0.005 each.
  const cpFloat sub = static_cast<cpFloat>(dt) / impl_->substeps;
  for (int i = 0; i < impl_->substeps; ++i) {
    cpSpaceStep(impl_->space, sub);
    // Work put off during this substep takes effect before the next one starts.
    impl_->flush();
  }
  for (PhysicsBody* b : impl_->bodies) {
    PhysicsBody::Impl& body = PhysicsAccess::body(*b);
    // Static bodies, and bodies without a node or outside a space, leave the node as it is.
    if (!body.dynamic || !body.node || !body.spaceOwner) continue;
    body.node->setTransformFromBody(fromCp(cpBodyGetPosition(body.body)),
                                    nodeRotationFromAngle(cpBodyGetAngle(body.body)));
  }
}

}  // namespace engine
