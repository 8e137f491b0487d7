/*
 * Keeps a joint's Chipmunk constraint in step with the worlds of its two bodies. The world joined
 * is what is wanted and the space owner is what holds now; sync() compares the two and adds or
 * removes the constraint, or queues the joint while the space is locked. adopt() links a new joint
 * into both bodies, with body A as its owner, and the destructor undoes those links.
 */
#include "body_impl.h"
#include "chipmunk_convert.h"
#include "joint_impl.h"
#include "physics_access.h"
#include "world_impl.h"

namespace engine {

PhysicsJoint::Impl::Impl(PhysicsBody* first, PhysicsBody* second, Vec2 firstAnchor,
                         Vec2 secondAnchor, Maker maker)
    : a(first),
      b(second),
      anchorA(firstAnchor),
      anchorB(secondAnchor),
      make(std::move(maker)),
      constraint(make(PhysicsAccess::body(*a).jointBody(), PhysicsAccess::body(*b).jointBody(),
                      nullptr)) {}

void PhysicsJoint::Impl::rebind() {
  if (!constraint) return;
  // The old constraint must still exist here, because the maker reads its settings; it is freed
  // only after the new one is complete.
  cpConstraint* fresh =
      make(PhysicsAccess::body(*a).jointBody(), PhysicsAccess::body(*b).jointBody(), constraint);
  cpConstraintSetUserData(fresh, cpConstraintGetUserData(constraint));
  cpConstraintFree(constraint);
  constraint = fresh;
}

PhysicsJoint::Impl::~Impl() {
  if (constraint) cpConstraintFree(constraint);
}

void PhysicsJoint::Impl::sync() {
  // Both bodies must already be in the space of the joint's world, so a joint whose second body
  // has not arrived yet waits outside.
  const bool wanted = world && PhysicsAccess::body(*a).spaceOwner == world &&
                      PhysicsAccess::body(*b).spaceOwner == world;
  const bool present = spaceOwner != nullptr;
  if (wanted == present) return;
  PhysicsWorld::Impl& w = PhysicsAccess::world(present ? *spaceOwner : *world);
  if (w.locked()) {
    w.defer(*self);
    return;
  }
  if (wanted) {
    cpSpaceAddConstraint(w.space, constraint);
    spaceOwner = world;
  } else {
    leaveSpace();
  }
}

void PhysicsJoint::Impl::leaveSpace() {
  if (!spaceOwner) return;
  cpSpaceRemoveConstraint(PhysicsAccess::world(*spaceOwner).space, constraint);
  spaceOwner = nullptr;
}

PhysicsJoint::PhysicsJoint(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  impl_->self = this;
}

PhysicsJoint::~PhysicsJoint() {
  Impl& j = *impl_;
  // Both bodies hold plain pointers to the joint, which would dangle if they were not erased here.
  std::erase(PhysicsAccess::body(*j.a).joints, this);
  std::erase(PhysicsAccess::body(*j.b).joints, this);
  if (j.world) PhysicsAccess::world(*j.world).forget(*this);
  if (j.spaceOwner) {
    PhysicsWorld::Impl& w = PhysicsAccess::world(*j.spaceOwner);
    w.forget(*this);
    if (w.locked()) {
      // A locked space cannot give up a constraint, so the world takes it over; the null keeps
      // Impl's destructor from freeing it a second time.
      w.bury(j.constraint);
      j.constraint = nullptr;
    } else {
      j.leaveSpace();
    }
  }
}

PhysicsJoint* PhysicsJoint::adopt(std::unique_ptr<PhysicsJoint> joint) {
  PhysicsJoint* raw = joint.get();
  Impl& j = *raw->impl_;
  cpConstraintSetUserData(j.constraint, raw);
  PhysicsAccess::body(*j.b).joints.push_back(raw);
  PhysicsBody::Impl& owner = PhysicsAccess::body(*j.a);
  // The plain pointer stays valid after the move below, since only the owning pointer changes
  // place and not the joint.
  owner.joints.push_back(raw);
  owner.ownedJoints.push_back(std::move(joint));
  return raw;
}

PhysicsBody* PhysicsJoint::getBodyA() const { return impl_->a; }
PhysicsBody* PhysicsJoint::getBodyB() const { return impl_->b; }
Vec2 PhysicsJoint::getAnchorA() const { return impl_->anchorA; }
Vec2 PhysicsJoint::getAnchorB() const { return impl_->anchorB; }
PhysicsWorld* PhysicsJoint::getWorld() const { return impl_->world; }

}  // namespace engine
