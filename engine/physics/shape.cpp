/*
 * Checks the input for circle, polygon and segment shapes, makes the Chipmunk shape and wraps it
 * in an engine shape. Each maker returns null on bad input before it creates anything in Chipmunk,
 * so a refusal leaves nothing to free. wrap() is the common last step: it records geometry and
 * area, which massOf() later turns into mass, and links the two shapes to each other.
 */
#include <algorithm>
#include <cmath>

#include "chipmunk_convert.h"
#include "physics_access.h"
#include "shape_impl.h"

namespace engine {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Zero is allowed for each value, and a density of 0 gives a shape without weight.
bool validMaterial(const PhysicsMaterial& m) {
  return std::isfinite(m.density) && std::isfinite(m.restitution) && std::isfinite(m.friction) &&
         m.density >= 0.0f && m.restitution >= 0.0f && m.friction >= 0.0f;
}

std::unique_ptr<PhysicsShape> wrap(PhysicsBody& owner, cpShape* made, PhysicsShapeType type,
                                   const PhysicsMaterial& material, float radius,
                                   std::vector<Vec2> points, cpFloat area) {
  cpShapeSetElasticity(made, material.restitution);
  cpShapeSetFriction(made, material.friction);
  auto impl = std::make_unique<PhysicsShape::Impl>();
  impl->body = &owner;
  // From here the Impl owns the Chipmunk shape and frees it in its destructor.
  impl->shape = made;
  impl->type = type;
  impl->material = material;
  impl->radius = radius;
  impl->points = std::move(points);
  impl->area = static_cast<float>(area);
  auto shape = PhysicsAccess::makeShape(std::move(impl));
  // Leads from a Chipmunk shape back to the engine shape. The address is stable because the engine
  // shape lives on the heap and only its owning pointer is passed on.
  cpShapeSetUserData(made, shape.get());
  return shape;
}

}  // namespace

PhysicsShape::Impl::~Impl() {
  // Chipmunk wants a shape out of its space before it is freed, so the removal has to come before
  // this destructor runs.
  if (shape) cpShapeFree(shape);
}

PhysicsShape::PhysicsShape(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<PhysicsShape> PhysicsAccess::makeShape(std::unique_ptr<PhysicsShape::Impl> impl) {
  return std::unique_ptr<PhysicsShape>(new PhysicsShape(std::move(impl)));
}
PhysicsShape::~PhysicsShape() = default;

PhysicsBody* PhysicsShape::getBody() const { return impl_->body; }
PhysicsShapeType PhysicsShape::getType() const { return impl_->type; }
const PhysicsMaterial& PhysicsShape::getMaterial() const { return impl_->material; }
float PhysicsShape::getRadius() const { return impl_->radius; }
const std::vector<Vec2>& PhysicsShape::getPoints() const { return impl_->points; }
float PhysicsShape::getArea() const { return impl_->area; }

std::unique_ptr<PhysicsShape> makeCircleShape(PhysicsBody& owner, cpBody* chipmunkBody,
                                              float radius, const PhysicsMaterial& material,
                                              Vec2 offset) {
  // The negated comparison also refuses a NaN radius, which a plain test for zero or less would
  // let through.
  if (!(radius > 0.0f) || !std::isfinite(radius) || !finite(offset) || !validMaterial(material))
    return nullptr;
  cpShape* made = cpCircleShapeNew(chipmunkBody, radius, toCp(offset));
  return wrap(owner, made, PhysicsShapeType::kCircle, material, radius, {offset},
              cpAreaForCircle(0.0, radius));
}

std::unique_ptr<PhysicsShape> makePolygonShape(PhysicsBody& owner, cpBody* chipmunkBody,
                                               std::span<const Vec2> vertices, float radius,
                                               const PhysicsMaterial& material) {
  if (vertices.size() < 3 || !(radius >= 0.0f) || !std::isfinite(radius) ||
      !validMaterial(material) || !std::all_of(vertices.begin(), vertices.end(), finite))
    return nullptr;
  std::vector<cpVect> in;
  in.reserve(vertices.size());
  for (Vec2 v : vertices) in.push_back(toCp(v));
  // A hull never has more points than its input, so this size is enough; it is cut to the real
  // count afterwards.
  std::vector<cpVect> hull(in.size());
  // Inner points vanish here: a square given with its middle point goes in as 5 points and comes
  // out as 4. A concave outline is filled out to its hull, not refused.
  const int count = cpConvexHull(static_cast<int>(in.size()), in.data(), hull.data(), nullptr, 0.0);
  hull.resize(static_cast<std::size_t>(count));
  // A sliver would give Chipmunk a polygon without an inside.
  if (count < 3 || !(cpAreaForPoly(count, hull.data(), 0.0) > 1e-6)) return nullptr;
  // The raw form takes the vertices as they are, which is right only because they are already a
  // hull.
  cpShape* made = cpPolyShapeNewRaw(chipmunkBody, count, hull.data(), radius);
  std::vector<Vec2> points;
  points.reserve(hull.size());
  // The stored points are the hull's, so getPoints() can differ from the vertices passed in, in
  // number and order.
  for (const cpVect& v : hull) points.push_back(fromCp(v));
  return wrap(owner, made, PhysicsShapeType::kPolygon, material, radius, std::move(points),
              cpAreaForPoly(count, hull.data(), radius));
}

std::unique_ptr<PhysicsShape> makeSegmentShape(PhysicsBody& owner, cpBody* chipmunkBody, Vec2 a,
                                               Vec2 b, Vec2 before, Vec2 after, float radius,
                                               const PhysicsMaterial& material) {
  if (!finite(a) || !finite(b) || !finite(before) || !finite(after) || !(radius >= 0.0f) ||
      !std::isfinite(radius) || !validMaterial(material))
    return nullptr;
  // Equal ends are accepted. The area includes the round ends: length 10 with radius 1 gives 20 +
  // 3.14, while radius 0 gives area 0 and so no mass.
  cpShape* made = cpSegmentShapeNew(chipmunkBody, toCp(a), toCp(b), radius);
  // Neighbours tell Chipmunk how the line goes on, so that a body sliding along a chain does not
  // catch on the inner joints.
  cpSegmentShapeSetNeighbors(made, toCp(before), toCp(after));
  return wrap(owner, made, PhysicsShapeType::kSegment, material, radius, {a, b},
              cpAreaForSegment(toCp(a), toCp(b), radius));
}

}  // namespace engine
