#pragma once
// Plane geometry for the asset generator: points, polylines and the few tests the jar builder
// and the checks need. Units are design units (one picture pixel at normal scale), y up.

#include <vector>

namespace assetgen {

struct Pt {
  double x = 0;
  double y = 0;
  Pt operator+(Pt o) const { return {x + o.x, y + o.y}; }
  Pt operator-(Pt o) const { return {x - o.x, y - o.y}; }
  Pt operator*(double s) const { return {x * s, y * s}; }
  bool operator==(const Pt&) const = default;
};

using Polyline = std::vector<Pt>;

double length(Pt v);
Pt normalized(Pt v);
double cross(Pt a, Pt b);
double distanceToSegment(Pt p, Pt a, Pt b);
/// Shortest distance from `p` to any segment of the open polyline.
double distanceToPolyline(Pt p, const Polyline& line);
/// Even-odd rule; the polygon is closed implicitly.
bool insidePolygon(Pt p, const Polyline& polygon);
/// Signed area, positive when counter-clockwise.
double signedArea(const Polyline& polygon);
/// True when the polygon is convex and counter-clockwise (collinear runs allowed).
bool convexCounterClockwise(const Polyline& polygon);
/// Ramer-Douglas-Peucker: drops points closer than `tolerance` to the simplified line.
Polyline simplify(const Polyline& line, double tolerance);
/// Replaces the vertex at `index` by a quadratic curve that starts `cut` before it and ends
/// `cut` after it, measured along the line. Returns the index just past the new curve.
std::size_t roundVertex(Polyline& line, std::size_t index, double cut, int samples = 10);

}  // namespace assetgen
