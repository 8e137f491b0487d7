#pragma once
// A rigid body that follows its node.
//
// Space: a body lives in the coordinate space of its node's parent. All bodies of one world must
// therefore be children of one node (the play area's layer): the layer may be scaled and offset
// for tall screens while the simulation, gravity and the game's bounding-box checks stay in layer
// units. The body's origin is the node's position (its anchor point); shapes are given relative to
// it, in window units, and are not scaled with the node.
//
// Life: a body is given to a node with Node::setBody and dies with the node or when replaced.
// It joins the world of its node's scene while the node runs. Its joints die with it.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/node_body.h"
#include "engine/physics_material.h"

namespace engine {

class PhysicsJoint;
class PhysicsShape;
class PhysicsWorld;

/// Mask with every bit set: the default category and collision masks.
inline constexpr std::uint32_t kAllPhysicsBits = 0xFFFFFFFFu;

class PhysicsBody final : public NodeBody {
 public:
  /// Private state, defined inside the physics library.
  struct Impl;

  ~PhysicsBody() override;
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  /// A body without shapes; dynamic unless `dynamic` is false.
  static std::unique_ptr<PhysicsBody> create(bool dynamic = true);
  /// A dynamic disc of `radius` window units centred `offset` from the body origin.
  static std::unique_ptr<PhysicsBody> createCircle(float radius,
                                                   const PhysicsMaterial& material = {},
                                                   Vec2 offset = {});
  /// A dynamic box of `size` centred `offset` from the body origin.
  static std::unique_ptr<PhysicsBody> createBox(Size size, const PhysicsMaterial& material = {},
                                                Vec2 offset = {});
  /// A dynamic convex polygon (body-space corners, either winding).
  static std::unique_ptr<PhysicsBody> createPolygon(std::span<const Vec2> vertices,
                                                    const PhysicsMaterial& material = {});
  /// A static chain of segments through `vertices`, `radius` thick on each side.
  static std::unique_ptr<PhysicsBody> createEdgeChain(std::span<const Vec2> vertices, float radius,
                                                      bool closed = false,
                                                      const PhysicsMaterial& material = {});

  // ---- shapes --------------------------------------------------------------------------------

  /// Adds a disc; nullptr (nothing added) unless radius > 0 and all values are finite.
  PhysicsShape* addCircle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {});
  /// Adds the convex hull of `vertices` rounded by `radius`; nullptr when it has no area.
  PhysicsShape* addPolygon(std::span<const Vec2> vertices, const PhysicsMaterial& material = {},
                           float radius = 0.0f);
  /// Adds one segment per link (and one back to the start when `closed`); returns how many.
  /// Neighbouring links are joined so that shapes slide over the joints without catching.
  int addChain(std::span<const Vec2> vertices, float radius, bool closed = false,
               const PhysicsMaterial& material = {});
  /// The shapes in the order they were added.
  const std::vector<std::unique_ptr<PhysicsShape>>& getShapes() const;

  // ---- kind, mass, rotation --------------------------------------------------------------------

  /// Dynamic bodies fall and are pushed; static ones only move when their node is moved.
  void setDynamic(bool dynamic);
  /// True for a dynamic body (the default of every create function but createEdgeChain).
  bool isDynamic() const;
  /// Mass from the shapes' densities and areas; a dynamic body without area weighs 1.
  /// Infinite for a static body.
  float getMass() const;
  /// Moment of inertia about the centre of mass; infinite while rotation is off or static.
  float getMoment() const;
  /// Off: the body keeps its angle whatever hits it; on again: its moment comes back.
  /// Safe inside a contact listener (applied when the running substep ends).
  void setRotationEnable(bool enable);
  /// True unless rotation was switched off.
  bool isRotationEnabled() const;

  // ---- masks: 32-bit, checked when two shapes start touching
  // -------------------------------------

  /// Categories this body belongs to. Default: all bits.
  void setCategoryBitmask(std::uint32_t mask);
  /// The categories set (all bits unless set).
  std::uint32_t getCategoryBitmask() const;
  /// A and B collide when (A.category & B.collision) and (B.category & A.collision) are both
  /// non-zero. Default: all bits.
  void setCollisionBitmask(std::uint32_t mask);
  /// The collision mask set (all bits unless set).
  std::uint32_t getCollisionBitmask() const;
  /// A contact-begin event is raised when (A.category & B.contactTest) or
  /// (B.category & A.contactTest) is non-zero. Default: 0 (none).
  void setContactTestBitmask(std::uint32_t mask);
  /// The contact-test mask set (0 unless set).
  std::uint32_t getContactTestBitmask() const;

  // ---- motion (parent space of the node) ------------------------------------------------------

  /// Position of the body origin.
  Vec2 getPosition() const;
  /// Rotation in degrees, clockwise (as the node's).
  float getRotation() const;
  /// Linear velocity in window units per second.
  Vec2 getVelocity() const;
  /// Sets the linear velocity (ignored for a static body).
  void setVelocity(Vec2 velocity);
  /// Angular velocity in degrees per second, clockwise.
  float getAngularVelocity() const;
  /// Sets the spin, degrees per second clockwise (ignored while static or rotation is off).
  void setAngularVelocity(float degreesPerSecond);
  /// Turns a body-space point into the parent space of the node.
  Vec2 localToWorld(Vec2 local) const;

  // ---- relations ---------------------------------------------------------------------------

  /// The node this body is set on (nullptr before Node::setBody).
  Node* getNode() const;
  /// The world the body is simulated in: its node's physics scene's, from when the node first
  /// runs there until it leaves that scene (a scene pushed under keeps its bodies); else nullptr.
  PhysicsWorld* getWorld() const;
  /// Every joint attached to this body, added to a world or not.
  std::vector<PhysicsJoint*> getJoints() const;

  // ---- NodeBody: called by the node, not by the game -------------------------------------------
  /// Takes the node's position and rotation.
  void attachedTo(Node& owner) override;
  /// Joins the scene's world when it has one.
  void ownerEntered(Scene& scene) override;
  /// Leaves the world; joints stay and act again when the node returns.
  void ownerExited() override;
  /// Moves the body to the node's position and rotation.
  void ownerMoved() override;

 private:
  friend struct PhysicsAccess;
  explicit PhysicsBody(bool dynamic);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
