/*
 * Derives a body's mass, centre of mass and moment from its shapes in two passes. The first sums
 * mass and weighted centroids; the second needs the finished centre, because each shape's moment
 * is taken about it.
 */
#include "mass_properties.h"

#include "chipmunk_convert.h"
#include "physics_access.h"
#include "shape_impl.h"

namespace engine {

namespace {

cpVect centroidOf(const PhysicsShape::Impl& s) {
  switch (s.type) {
    case PhysicsShapeType::kCircle:
      return toCp(s.points[0]);
    case PhysicsShapeType::kSegment:
      return cpvlerp(toCp(s.points[0]), toCp(s.points[1]), 0.5);
    case PhysicsShapeType::kPolygon:
      break;
  }
  std::vector<cpVect> v;
  for (Vec2 p : s.points) v.push_back(toCp(p));
  return cpCentroidForPoly(static_cast<int>(v.size()), v.data());
}

// Moment of one shape of mass `m` about `pivot`.
cpFloat momentAbout(const PhysicsShape::Impl& s, cpFloat m, cpVect pivot) {
  switch (s.type) {
    case PhysicsShapeType::kCircle:
      return cpMomentForCircle(m, 0.0, s.radius, cpvsub(toCp(s.points[0]), pivot));
    case PhysicsShapeType::kSegment:
      return cpMomentForSegment(m, cpvsub(toCp(s.points[0]), pivot),
                                cpvsub(toCp(s.points[1]), pivot), s.radius);
    case PhysicsShapeType::kPolygon:
      break;
  }
  std::vector<cpVect> v;
  for (Vec2 p : s.points) v.push_back(toCp(p));
  // Chipmunk adds this offset to the vertices, so the pivot is negated; the circle and segment
  // cases subtract it themselves.
  return cpMomentForPoly(m, static_cast<int>(v.size()), v.data(), cpvneg(pivot), s.radius);
}

}  // namespace

MassProperties massOf(const std::vector<std::unique_ptr<PhysicsShape>>& shapes) {
  MassProperties out;
  cpVect weighted = cpvzero;
  for (const auto& shape : shapes) {
    const PhysicsShape::Impl& s = PhysicsAccess::shape(*shape);
    const cpFloat m = static_cast<cpFloat>(s.material.density) * s.area;
    // Written as a negated test so that a NaN is skipped as well as a zero mass.
    if (!(m > 0.0)) continue;
    out.mass += m;
    weighted = cpvadd(weighted, cpvmult(centroidOf(s), m));
  }
  if (!(out.mass > 0.0)) return {1.0, cpvzero, 1.0};
  // Masses 1 at x = 0 and 3 at x = 4 give a weighted sum of 12 and a mass of 4, so the centre is
  // at x = 3. The division is sound because zero mass has already returned.
  out.centre = cpvmult(weighted, 1.0 / out.mass);
  for (const auto& shape : shapes) {
    const PhysicsShape::Impl& s = PhysicsAccess::shape(*shape);
    const cpFloat m = static_cast<cpFloat>(s.material.density) * s.area;
    if (m > 0.0) out.moment += momentAbout(s, m, out.centre);
  }
  // A single zero-length segment has mass but no extent.
  if (!(out.moment > 0.0)) out.moment = out.mass;
  return out;
}

}  // namespace engine
