// The desktop overlay's view of the world: shape outlines and joint lines in scene space.

#include <cmath>
#include <numbers>

#include "body_impl.h"
#include "chipmunk_convert.h"
#include "engine/node.h"
#include "engine/physics_joint_spring.h"
#include "engine/renderer.h"
#include "joint_impl.h"
#include "physics_access.h"
#include "shape_impl.h"
#include "world_impl.h"

namespace engine {

namespace {

constexpr Color4B kDynamicColor{90, 230, 120, 255};
constexpr Color4B kFixedAngleColor{240, 220, 80, 255};
constexpr Color4B kStaticColor{90, 160, 255, 255};
constexpr Color4B kSpringColor{240, 110, 220, 255};
constexpr Color4B kLinkColor{255, 160, 60, 255};
// Each step turns 18 degrees (360 / 20).
constexpr int kCircleSegments = 20;

// Bodies live in their node's parent space; the overlay draws in scene space.
AffineTransform parentToScene(const PhysicsBody::Impl& body) {
  // Without a node or a parent, the body's coordinates are taken as scene coordinates.
  const Node* parent = body.node ? body.node->getParent() : nullptr;
  return parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
}

// Turns one body's shapes into line end points, appended to `out`, which must outlive the object.
// The parent transform is taken once in the constructor, so make a new one for each body and each
// drawing.
class Outliner {
 public:
  Outliner(const PhysicsBody::Impl& body, std::vector<Vec2>& out)
      : body_(body.body), toScene_(parentToScene(body)), out_(out) {}

  // Adds exactly two points, so the list stays a run of pairs. Each point goes from body space to
  // the parent's space through Chipmunk, then to the scene.
  void line(Vec2 a, Vec2 b) {
    out_.push_back(toScene_.apply(fromCp(cpBodyLocalToWorld(body_, toCp(a)))));
    out_.push_back(toScene_.apply(fromCp(cpBodyLocalToWorld(body_, toCp(b)))));
  }

  void shape(const PhysicsShape::Impl& s) {
    switch (s.type) {
      case PhysicsShapeType::kCircle:
        circle(s.points[0], s.radius);
        break;
      case PhysicsShapeType::kPolygon:
        // The modulo closes the outline: with 4 corners, i = 3 joins corner 3 to corner 0. The
        // rounding radius is not drawn.
        for (std::size_t i = 0; i < s.points.size(); ++i)
          line(s.points[i], s.points[(i + 1) % s.points.size()]);
        break;
      case PhysicsShapeType::kSegment:
        segment(s.points[0], s.points[1], s.radius);
        break;
    }
  }

 private:
  void circle(Vec2 centre, float radius) {
    Vec2 previous = centre + Vec2(radius, 0);
    // Starts at 1 because `previous` already holds the point at angle 0; i = 20 comes back round
    // to it.
    for (int i = 1; i <= kCircleSegments; ++i) {
      const double t = 2.0 * std::numbers::pi * i / kCircleSegments;
      const Vec2 next = centre + Vec2(static_cast<float>(std::cos(t)) * radius,
                                      static_cast<float>(std::sin(t)) * radius);
      line(previous, next);
      previous = next;
    }
    line(centre, centre + Vec2(radius, 0));  // shows the body's angle
  }

  void segment(Vec2 a, Vec2 b, float radius) {
    const Vec2 d = b - a;
    const float length = d.length();
    // With no thickness the centre line is enough, and with no length the division below would be
    // by zero.
    if (radius <= 0.0f || length <= 0.0f) {
      line(a, b);
      return;
    }
    // `d` turned a quarter and scaled to the radius: d = (3, 4) has length 5, so radius 10 gives
    // (-4, 3) * 2 = (-8, 6), whose length is 10. The two edges lie this far either side; the round
    // ends are left out.
    const Vec2 side = Vec2(-d.y, d.x) * (radius / length);
    line(a + side, b + side);
    line(a - side, b - side);
  }

  cpBody* body_;
  AffineTransform toScene_;
  std::vector<Vec2>& out_;
};

}  // namespace

void PhysicsWorld::debugDraw(Renderer& renderer) {
  std::vector<Vec2> dynamicLines, fixedAngleLines, staticLines, springLines, linkLines;
  for (PhysicsBody* b : impl_->bodies) {
    const PhysicsBody::Impl& body = PhysicsAccess::body(*b);
    // Static is tested first, so a static body gets the static colour whatever its rotation
    // setting.
    std::vector<Vec2>& out = !body.dynamic          ? staticLines
                             : body.rotationEnabled ? dynamicLines
                                                    : fixedAngleLines;
    Outliner outliner(body, out);
    for (const auto& shape : body.shapes) outliner.shape(PhysicsAccess::shape(*shape));
  }
  for (PhysicsJoint* j : impl_->joints) {
    const PhysicsJoint::Impl& joint = PhysicsAccess::joint(*j);
    std::vector<Vec2>& out = dynamic_cast<PhysicsJointSpring*>(j) ? springLines : linkLines;
    const PhysicsBody::Impl& a = PhysicsAccess::body(*joint.a);
    const PhysicsBody::Impl& b = PhysicsAccess::body(*joint.b);
    // Each end uses its own body's parent, since the two nodes may hang under different ones.
    out.push_back(parentToScene(a).apply(j->getBodyA()->localToWorld(joint.anchorA)));
    out.push_back(parentToScene(b).apply(j->getBodyB()->localToWorld(joint.anchorB)));
  }
  // Collecting by colour first means one draw call per colour, however many bodies there are.
  // Joints are submitted after the shapes.
  renderer.drawLines(staticLines, kStaticColor);
  renderer.drawLines(dynamicLines, kDynamicColor);
  renderer.drawLines(fixedAngleLines, kFixedAngleColor);
  renderer.drawLines(springLines, kSpringColor);
  renderer.drawLines(linkLines, kLinkColor);
}

}  // namespace engine
