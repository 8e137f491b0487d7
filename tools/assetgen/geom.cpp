/*
 * Plane geometry for outlines: distances, inside and convexity tests, thinning out the points of a
 * line and rounding a corner. The polygon functions join the last vertex to the first themselves,
 * while the polyline functions treat the list as open. simplify returns a new line, but
 * roundVertex edits the given one and returns the index at which to go on.
 */
#include "geom.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

double length(Pt v) { return std::hypot(v.x, v.y); }

Pt normalized(Pt v) {
  const double l = length(v);
  // A zero vector stays zero instead of causing a division by zero.
  return l > 0 ? v * (1.0 / l) : Pt{0, 0};
}

double cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }

double distanceToSegment(Pt p, Pt a, Pt b) {
  const Pt ab = b - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  double t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0;
  // Clamping makes points beyond an end measure to that end: from (13, 4) to the segment (0,
  // 0)-(10, 0), t is 1.3, becomes 1, and the distance is 5. A segment of no length uses t = 0, its
  // start.
  t = std::clamp(t, 0.0, 1.0);
  return length(p - (a + ab * t));
}

double distanceToPolyline(Pt p, const Polyline& line) {
  // Also the result for a line of fewer than two points, which has no segment to measure.
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    best = std::min(best, distanceToSegment(p, line[i], line[i + 1]));
  }
  return best;
}

bool insidePolygon(Pt p, const Polyline& polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Pt& a = polygon[i];
    const Pt& b = polygon[j];
    // Flips for each edge crossed by a ray running right from p. Testing one end with > on both
    // sides counts a vertex at p's height once and skips horizontal edges, so the division never
    // meets a zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Positive for counter-clockwise order with y up: the unit square from (0, 0) by way of (1, 0)
// gives 1, and the reverse order -1.
double signedArea(const Polyline& polygon) {
  double sum = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    sum += cross(polygon[j], polygon[i]);
  }
  return sum / 2;
}

bool convexCounterClockwise(const Polyline& polygon) {
  if (polygon.size() < 3 || signedArea(polygon) <= 1e-9) return false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = polygon[i];
    const Pt b = polygon[(i + 1) % n];
    const Pt c = polygon[(i + 2) % n];
    // Each turn must go left. The small tolerance lets vertices on a straight side pass.
    if (cross(b - a, c - b) < -1e-9) return false;
  }
  return true;
}

namespace {
// Ramer-Douglas-Peucker: keeps the point farthest from the chord if it is off by more than the
// tolerance, then treats both halves alike. For (0, 0), (5, 1), (10, 0) the middle point goes at
// tolerance 2 and stays at 0.5.
void simplifyRange(const Polyline& line, std::size_t first, std::size_t last, double tolerance,
                   std::vector<bool>& keep) {
  if (last <= first + 1) return;
  double worst = -1;
  std::size_t worstIndex = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    const double d = distanceToSegment(line[i], line[first], line[last]);
    if (d > worst) {
      worst = d;
      worstIndex = i;
    }
  }
  if (worst > tolerance) {
    keep[worstIndex] = true;
    simplifyRange(line, first, worstIndex, tolerance, keep);
    simplifyRange(line, worstIndex, last, tolerance, keep);
  }
}
}  // namespace

Polyline simplify(const Polyline& line, double tolerance) {
  if (line.size() < 3) return line;
  std::vector<bool> keep(line.size(), false);
  keep.front() = keep.back() = true;
  simplifyRange(line, 0, line.size() - 1, tolerance, keep);
  Polyline out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (keep[i]) out.push_back(line[i]);
  }
  return out;
}

namespace {
// Walks `distance` along the line from vertex `index` (backwards when step is -1); returns the
// point reached and the index of the first vertex not passed.
Pt walk(const Polyline& line, std::size_t index, double distance, int step, std::size_t& stop) {
  Pt at = line[index];
  std::size_t i = index;
  while (true) {
    // Running out of line is not an error: the walk stops at the end vertex, however much distance
    // is left.
    const bool atEnd = step < 0 ? i == 0 : i + 1 >= line.size();
    if (atEnd) {
      stop = i;
      return line[i];
    }
    const std::size_t next = step < 0 ? i - 1 : i + 1;
    const double segment = length(line[next] - at);
    if (segment >= distance) {
      stop = next;
      return at + normalized(line[next] - at) * distance;
    }
    distance -= segment;
    at = line[next];
    i = next;
  }
}
}  // namespace

// Replaces the corner with a quadratic Bezier curve that starts and ends `cut` along the line on
// either side and uses the corner as its control point. Between (-10, 0) and (0, 10), a corner at
// (0, 0) with cut 2 gives a curve from (-2, 0) to (0, 2) through (-0.5, 0.5). samples must be
// positive; the curve has samples + 1 points. End vertices are left as they are.
std::size_t roundVertex(Polyline& line, std::size_t index, double cut, int samples) {
  if (index == 0 || index + 1 >= line.size()) return index + 1;
  std::size_t before = 0;
  std::size_t after = 0;
  const Pt start = walk(line, index, cut, -1, before);
  const Pt end = walk(line, index, cut, +1, after);
  const Pt corner = line[index];
  Polyline curve;
  for (int s = 0; s <= samples; ++s) {
    const double t = static_cast<double>(s) / samples;
    curve.push_back(start * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + end * (t * t));
  }
  // Keep vertices up to `before` (inclusive) and from `after` (inclusive).
  Polyline out(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(before) + 1);
  // A cut that lands exactly on a vertex would leave that point in the line twice; the tail is
  // checked in the same way below.
  if (out.back() == curve.front()) out.pop_back();
  out.insert(out.end(), curve.begin(), curve.end());
  // Index of the first vertex after the curve, or the new size if the curve reaches the line's
  // end.
  const std::size_t resume = out.size();
  auto tail = line.begin() + static_cast<std::ptrdiff_t>(after);
  if (*tail == curve.back()) ++tail;
  out.insert(out.end(), tail, line.end());
  line = std::move(out);
  return resume;
}

}  // namespace assetgen
