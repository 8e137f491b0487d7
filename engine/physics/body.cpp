/*
 * Keeps a Chipmunk body in step with what the game asks of a PhysicsBody. The setters record the
 * wanted state (world, dynamic, rotationEnabled, shapes), while spaceOwner, chipmunkDynamic and
 * the inSpace flags record what Chipmunk holds now; sync() moves the second towards the first.
 * While a world is locked sync() changes nothing and hands the body to that world to be dealt with
 * later, so the two states may differ for a while. Node events arrive through attachedTo,
 * ownerEntered, ownerExited and ownerMoved. On destruction the joints go first, then the body
 * leaves its space or is buried there.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "body_impl.h"
#include "chipmunk_convert.h"
#include "engine/node.h"
#include "engine/physics_scene.h"
#include "joint_impl.h"
#include "mass_properties.h"
#include "physics_access.h"
#include "shape_impl.h"
#include "world_impl.h"

namespace engine {

namespace {
// Dereferences its argument, so callers check for null first.
PhysicsWorld::Impl& worldImpl(PhysicsWorld* w) { return PhysicsAccess::world(*w); }
}  // namespace

// ---- Impl ------------------------------------------------------------------------------------

PhysicsBody::Impl::Impl(PhysicsBody& owner, bool isDynamic)
    : self(owner),
      body(isDynamic ? cpBodyNew(1.0, 1.0) : cpBodyNewStatic()),
      dynamic(isDynamic),
      chipmunkDynamic(isDynamic) {
  // Leads from the Chipmunk body back to its owner; release() clears it when the Chipmunk body has
  // to outlive the owner.
  cpBodySetUserData(body, &self);
}

PhysicsBody::Impl::~Impl() {
  // Shapes refer to the body; they go first.
  shapes.clear();
  // Null when release() buried the body in a locked space, which then frees it; freeing it here
  // too would be a double free. The same holds for the twin.
  if (body) cpBodyFree(body);
  if (twin) cpBodyFree(twin);
}

// The Chipmunk body that joints attach to: the body itself while Chipmunk holds it as dynamic,
// otherwise a second static body without shapes, made on first use at the same place. It tests
// chipmunkDynamic, not dynamic, so a change of kind still waiting for sync() does not alter the
// answer. ownerMoved() keeps the twin in place afterwards.
cpBody* PhysicsBody::Impl::jointBody() {
  if (chipmunkDynamic) return body;
  if (!twin) {
    twin = cpBodyNewStatic();
    cpBodySetCenterOfGravity(twin, cpBodyGetCenterOfGravity(body));
    cpBodySetAngle(twin, cpBodyGetAngle(body));
    cpBodySetPosition(twin, cpBodyGetPosition(body));
  }
  // A locked space accepts no new bodies; the twin then stays outside until sync() next runs
  // unlocked and adds it.
  if (spaceOwner && !twinInSpace && !worldImpl(spaceOwner).locked()) {
    cpSpaceAddBody(worldImpl(spaceOwner).space, twin);
    twinInSpace = true;
  }
  return twin;
}

// The world that forbids changes now, or null. Both are checked because a body on its way from one
// world to another has to leave spaceOwner and join world, and sync() touches both spaces.
PhysicsWorld* PhysicsBody::Impl::lockedWorld() const {
  if (spaceOwner && worldImpl(spaceOwner).locked()) return spaceOwner;
  if (world && worldImpl(world).locked()) return world;
  return nullptr;
}

// Brings Chipmunk in line with the wanted state. The order matters: leave the old space, change
// kind, set the mass, enter the new space, add late shapes, then update the joints. Each step
// tests what is already done, so calling it again is harmless.
void PhysicsBody::Impl::sync() {
  if (PhysicsWorld* busy = lockedWorld()) {
    worldImpl(busy).defer(self);
    return;
  }
  // Chipmunk keeps static and dynamic bodies apart; a body changes kind outside the space.
  if (spaceOwner && (spaceOwner != world || chipmunkDynamic != dynamic)) removeFromSpace();
  if (chipmunkDynamic != dynamic) {
    cpBodySetType(body, dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    chipmunkDynamic = dynamic;
    // Out of every space now, so the joints can move to the body they hold on to from here.
    for (PhysicsJoint* j : joints) PhysicsAccess::joint(*j).rebind();
  }
  // Follows the change of kind because Chipmunk takes a mass only on a dynamic body, and
  // cpBodySetType resets mass and moment when a body turns dynamic.
  applyMass();
  if (world && !spaceOwner) addToSpace(*world);
  if (spaceOwner) {
    cpSpace* space = worldImpl(spaceOwner).space;
    if (twin && !twinInSpace) {
      cpSpaceAddBody(space, twin);
      twinInSpace = true;
    }
    // Catches shapes added while the body was already in the space; right after addToSpace() there
    // are none left to add.
    for (auto& shape : shapes) {
      PhysicsShape::Impl& s = PhysicsAccess::shape(*shape);
      if (!s.inSpace) {
        cpSpaceAddShape(space, s.shape);
        s.inSpace = true;
      }
    }
    // Chipmunk does not refresh the bounds of static shapes while stepping, so without this a
    // moved static body would still collide at its old place.
    if (needsReindex && !dynamic) cpSpaceReindexShapesForBody(space, body);
  }
  needsReindex = false;
  // Loops over a copy, so that the loop stays valid should a joint's sync change the list.
  for (PhysicsJoint* j : std::vector<PhysicsJoint*>(joints)) PhysicsAccess::joint(*j).sync();
}

void PhysicsBody::Impl::addToSpace(PhysicsWorld& target) {
  cpSpace* space = worldImpl(&target).space;
  cpSpaceAddBody(space, body);
  if (twin) {
    cpSpaceAddBody(space, twin);
    twinInSpace = true;
  }
  for (auto& shape : shapes) {
    PhysicsShape::Impl& s = PhysicsAccess::shape(*shape);
    cpSpaceAddShape(space, s.shape);
    s.inSpace = true;
  }
  spaceOwner = &target;
}

// Needs spaceOwner set and its space unlocked. Wanted state such as world and dynamic is left
// alone, so a later sync() can put the body back.
void PhysicsBody::Impl::removeFromSpace() {
  // Constraints leave before the bodies they join.
  for (PhysicsJoint* j : joints) PhysicsAccess::joint(*j).leaveSpace();
  cpSpace* space = worldImpl(spaceOwner).space;
  for (auto& shape : shapes) {
    PhysicsShape::Impl& s = PhysicsAccess::shape(*shape);
    if (s.inSpace) cpSpaceRemoveShape(space, s.shape);
    s.inSpace = false;
  }
  cpSpaceRemoveBody(space, body);
  if (twinInSpace) cpSpaceRemoveBody(space, twin);
  twinInSpace = false;
  spaceOwner = nullptr;
}

// Derives mass, centre and moment from the shapes, so it has to run again whenever they change.
// Static bodies are skipped.
void PhysicsBody::Impl::applyMass() {
  if (!dynamic) return;
  const MassProperties mass = massOf(shapes);
  cpBodySetMass(body, mass.mass);
  cpBodySetCenterOfGravity(body, mass.centre);
  if (rotationEnabled) {
    cpBodySetMoment(body, mass.moment);
  } else {
    // An infinite moment stops torques from turning the body but not a spin it already has, hence
    // the zeroed angular velocity.
    cpBodySetMoment(body, INFINITY);
    cpBodySetAngularVelocity(body, 0.0);
  }
}

void PhysicsBody::Impl::addShape(std::unique_ptr<PhysicsShape> shape) {
  shapes.push_back(std::move(shape));
  sync();
}

void PhysicsBody::Impl::destroyJoints() {
  // A joint's destructor takes it off both bodies' lists.
  for (PhysicsJoint* j : std::vector<PhysicsJoint*>(joints)) {
    // A joint is owned by its body A, which may be the other body of the pair, so the search goes
    // to that body's ownedJoints.
    PhysicsBody::Impl& owner = PhysicsAccess::body(*j->getBodyA());
    auto it = std::find_if(owner.ownedJoints.begin(), owner.ownedJoints.end(),
                           [j](const auto& p) { return p.get() == j; });
    if (it != owner.ownedJoints.end()) owner.ownedJoints.erase(it);
  }
}

// Takes the body out of its worlds before it is destroyed. world and spaceOwner can differ while a
// sync is deferred, so each is told to forget it.
void PhysicsBody::Impl::release() {
  if (world) worldImpl(world).forget(self);
  world = nullptr;
  if (!spaceOwner) return;
  PhysicsWorld::Impl& w = worldImpl(spaceOwner);
  w.forget(self);
  if (!w.locked()) {
    removeFromSpace();
    return;
  }
  // Inside a contact listener: the space frees the body once the substep is over; until then
  // the contact handler sees shapes without an owner and ignores them.
  for (auto& shape : shapes) {
    PhysicsShape::Impl& s = PhysicsAccess::shape(*shape);
    cpShapeSetUserData(s.shape, nullptr);
    if (s.inSpace) {
      // The space still uses this shape, so ownership passes to the world. The null pointer
      // records that it is no longer ours; shapes that never entered the space are kept and go
      // with the body.
      w.bury(s.shape);
      s.shape = nullptr;
    }
  }
  cpBodySetUserData(body, nullptr);
  w.bury(body);
  body = nullptr;
  if (twinInSpace) {
    w.bury(twin);
    twin = nullptr;
    twinInSpace = false;
  }
  spaceOwner = nullptr;
}

// ---- construction ------------------------------------------------------------------------------

PhysicsBody::PhysicsBody(bool dynamic) : impl_(std::make_unique<Impl>(*this, dynamic)) {}

PhysicsBody::~PhysicsBody() {
  // Both calls need impl_ alive, and the joints go while both of their bodies still exist.
  impl_->destroyJoints();
  impl_->release();
}

std::unique_ptr<PhysicsBody> PhysicsBody::create(bool dynamic) {
  return std::unique_ptr<PhysicsBody>(new PhysicsBody(dynamic));
}

std::unique_ptr<PhysicsBody> PhysicsBody::createCircle(float radius,
                                                       const PhysicsMaterial& material,
                                                       Vec2 offset) {
  auto body = create(true);
  body->addCircle(radius, material, offset);
  return body;
}

std::unique_ptr<PhysicsBody> PhysicsBody::createBox(Size size, const PhysicsMaterial& material,
                                                    Vec2 offset) {
  // Corners run counter-clockwise from the lower left: a 40 x 20 box with offset (5, 0) gives
  // (-15, -10), (25, -10), (25, 10), (-15, 10).
  const float w = size.width / 2;
  const float h = size.height / 2;
  const Vec2 corners[] = {offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h),
                          offset + Vec2(-w, h)};
  auto body = create(true);
  body->addPolygon(corners, material);
  return body;
}

std::unique_ptr<PhysicsBody> PhysicsBody::createPolygon(std::span<const Vec2> vertices,
                                                        const PhysicsMaterial& material) {
  auto body = create(true);
  body->addPolygon(vertices, material);
  return body;
}

std::unique_ptr<PhysicsBody> PhysicsBody::createEdgeChain(std::span<const Vec2> vertices,
                                                          float radius, bool closed,
                                                          const PhysicsMaterial& material) {
  auto body = create(false);
  body->addChain(vertices, radius, closed, material);
  return body;
}

// ---- shapes ------------------------------------------------------------------------------------

PhysicsShape* PhysicsBody::addCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
  auto shape = makeCircleShape(*this, impl_->body, radius, material, offset);
  PhysicsShape* raw = shape.get();
  // When no shape could be made the body stays unchanged and the caller gets null; the create
  // functions ignore that and return a body without a shape.
  if (shape) impl_->addShape(std::move(shape));
  return raw;
}

PhysicsShape* PhysicsBody::addPolygon(std::span<const Vec2> vertices,
                                      const PhysicsMaterial& material, float radius) {
  auto shape = makePolygonShape(*this, impl_->body, vertices, radius, material);
  PhysicsShape* raw = shape.get();
  if (shape) impl_->addShape(std::move(shape));
  return raw;
}

// Adds one segment per link and returns their number, or 0 with the body unchanged if any segment
// fails. Four vertices give 3 links open and 4 closed; closing needs at least three, so two closed
// vertices still give 1 link.
int PhysicsBody::addChain(std::span<const Vec2> vertices, float radius, bool closed,
                          const PhysicsMaterial& material) {
  const std::size_t n = vertices.size();
  if (n < 2) return 0;
  const bool loop = closed && n >= 3;
  const std::size_t links = loop ? n : n - 1;
  std::vector<std::unique_ptr<PhysicsShape>> made;
  for (std::size_t i = 0; i < links; ++i) {
    const Vec2 a = vertices[i];
    const Vec2 b = vertices[(i + 1) % n];
    const bool first = i == 0 && !loop;
    const bool last = i + 1 == links && !loop;
    // Each segment also gets the vertices next to it. In a closed chain of 4, link 0 runs from
    // vertex 0 to 1 with neighbours 3 and 2. At an open end the end vertex stands in for the
    // missing neighbour. Adding n keeps the unsigned index from wrapping at i = 0.
    const Vec2 before = first ? a : vertices[(i + n - 1) % n];
    const Vec2 after = last ? b : vertices[(i + 2) % n];
    auto shape = makeSegmentShape(*this, impl_->body, a, b, before, after, radius, material);
    if (!shape) return 0;
    made.push_back(std::move(shape));
  }
  // Stored directly instead of through addShape(), so that one sync() serves the whole chain.
  for (auto& shape : made) impl_->shapes.push_back(std::move(shape));
  impl_->sync();
  return static_cast<int>(links);
}

const std::vector<std::unique_ptr<PhysicsShape>>& PhysicsBody::getShapes() const {
  return impl_->shapes;
}

// ---- kind, mass, rotation --------------------------------------------------------------------

void PhysicsBody::setDynamic(bool dynamic) {
  if (impl_->dynamic == dynamic) return;
  impl_->dynamic = dynamic;
  impl_->sync();
}

bool PhysicsBody::isDynamic() const { return impl_->dynamic; }

float PhysicsBody::getMass() const {
  // Computed from the shapes, not read from Chipmunk, so the answer is right even while a sync is
  // deferred.
  if (!impl_->dynamic) return std::numeric_limits<float>::infinity();
  return static_cast<float>(massOf(impl_->shapes).mass);
}

float PhysicsBody::getMoment() const {
  if (!impl_->dynamic || !impl_->rotationEnabled) return std::numeric_limits<float>::infinity();
  return static_cast<float>(massOf(impl_->shapes).moment);
}

void PhysicsBody::setRotationEnable(bool enable) {
  if (impl_->rotationEnabled == enable) return;
  impl_->rotationEnabled = enable;
  impl_->sync();
}

bool PhysicsBody::isRotationEnabled() const { return impl_->rotationEnabled; }

// ---- masks ------------------------------------------------------------------------------------

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) { impl_->category = mask; }
// Masks are only stored here; changing one needs no sync().
std::uint32_t PhysicsBody::getCategoryBitmask() const { return impl_->category; }
void PhysicsBody::setCollisionBitmask(std::uint32_t mask) { impl_->collision = mask; }
std::uint32_t PhysicsBody::getCollisionBitmask() const { return impl_->collision; }
void PhysicsBody::setContactTestBitmask(std::uint32_t mask) { impl_->contactTest = mask; }
std::uint32_t PhysicsBody::getContactTestBitmask() const { return impl_->contactTest; }

// ---- motion -----------------------------------------------------------------------------------

Vec2 PhysicsBody::getPosition() const { return fromCp(cpBodyGetPosition(impl_->body)); }

float PhysicsBody::getRotation() const {
  return nodeRotationFromAngle(cpBodyGetAngle(impl_->body));
}

Vec2 PhysicsBody::getVelocity() const { return fromCp(cpBodyGetVelocity(impl_->body)); }

void PhysicsBody::setVelocity(Vec2 velocity) {
  if (impl_->dynamic) cpBodySetVelocity(impl_->body, toCp(velocity));
}

float PhysicsBody::getAngularVelocity() const {
  // Uses the angle conversion for a rate, so that conversion has to stay a plain scaling, without
  // offset or wrapping.
  return nodeRotationFromAngle(cpBodyGetAngularVelocity(impl_->body));
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
  // Ignored with rotation off, where an infinite moment would let the spin go on.
  if (impl_->dynamic && impl_->rotationEnabled)
    cpBodySetAngularVelocity(impl_->body, angleFromNodeRotation(degreesPerSecond));
}

Vec2 PhysicsBody::localToWorld(Vec2 local) const {
  return fromCp(cpBodyLocalToWorld(impl_->body, toCp(local)));
}

// ---- relations --------------------------------------------------------------------------------

Node* PhysicsBody::getNode() const { return impl_->node; }
PhysicsWorld* PhysicsBody::getWorld() const { return impl_->world; }
std::vector<PhysicsJoint*> PhysicsBody::getJoints() const { return impl_->joints; }

// ---- NodeBody ---------------------------------------------------------------------------------

void PhysicsBody::attachedTo(Node& owner) {
  impl_->node = &owner;
  ownerMoved();
}

void PhysicsBody::ownerEntered(Scene& scene) {
  PhysicsWorld* target = physicsWorldOf(&scene);
  if (target == impl_->world) return;
  // Leaves the old world's list at once; the Chipmunk body itself moves in sync(), which may be
  // deferred.
  if (impl_->world) worldImpl(impl_->world).forget(*this);
  impl_->world = target;
  if (target) worldImpl(target).join(*this);
  impl_->sync();
}

void PhysicsBody::ownerExited() {
  if (!impl_->world) return;
  worldImpl(impl_->world).forget(*this);
  // With world null, sync() sees that spaceOwner differs and takes the body out of the space.
  // Shapes and joints are kept for a later entry.
  impl_->world = nullptr;
  impl_->sync();
}

void PhysicsBody::ownerMoved() {
  if (!impl_->node) return;
  // The angle turns the body about its centre of mass, so the position is set after it.
  for (cpBody* b : {impl_->body, impl_->twin}) {
    if (!b) continue;
    cpBodySetAngle(b, angleFromNodeRotation(impl_->node->getRotation()));
    cpBodySetPosition(b, toCp(impl_->node->getPosition()));
  }
  // The flag outlasts a deferred sync(), so a static body moved during a locked step is still
  // reindexed later. Dynamic shapes are refreshed by the step itself.
  if (!impl_->dynamic && impl_->spaceOwner) {
    impl_->needsReindex = true;
    impl_->sync();
  }
}

}  // namespace engine
