/*
 * Tests a finished jar against what play needs of it and returns one text per broken rule, so an
 * empty list means the jar passes. buildJar relies on that: it widens the body and tries again
 * until the list is empty.
 */
#include "jar_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sizes.h"

namespace assetgen {

// The distance has no sign, so a point outside the glass also gets a positive value; callers pair
// this with insidePolygon. Without chains the result stays at 1e300.
double clearance(const JarShape& jar, Pt p) {
  double best = 1e300;
  for (const Polyline& chain : jar.chains) best = std::min(best, distanceToPolyline(p, chain));
  return best;
}

namespace {

std::string format(const char* what, double a, double b) {
  char text[160];
  std::snprintf(text, sizeof text, "%s (%.1f, %.1f)", what, a, b);
  return text;
}

// Tries puffer centres on a 2-unit grid around the marker and accepts the first that lies inside
// the jar with a full radius free of glass.
bool puffCanReach(const JarShape& jar, Pt marker) {
  // The play area tests box against box: a puffer's 50-unit box against the marker's box.
  const double reachX = kPufferRadius + kMarkerWidth / 2.0 - 1;
  // The 1 taken off makes the boxes overlap at the extreme offsets instead of just touching.
  const double reachY = kPufferRadius + kMarkerHeight / 2.0 - 1;
  for (double dy = -reachY; dy <= reachY; dy += 2) {
    for (double dx = -reachX; dx <= reachX; dx += 2) {
      const Pt c{marker.x + dx, marker.y + dy};
      if (insidePolygon(c, jar.interior) && clearance(jar, c) >= kPufferRadius) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> jarProblems(const JarShape& jar) {
  std::vector<std::string> problems;
  const JarLayout& row = jar.layout;
  for (double x = row.spawnMinX; x <= row.spawnMaxX + 1e-9; x += 2.5) {
    const Pt p{x, row.spawnY};
    if (!insidePolygon(p, jar.interior) || clearance(jar, p) <= kSmallFishRadius + 2) {
      problems.push_back(format("spawn point too close to the glass", p.x, p.y));
      // One report is enough for the whole spawn line.
      break;
    }
  }
  for (const Pt& marker : row.markers) {
    if (!puffCanReach(jar, marker)) {
      problems.push_back(format("no puffer can reach marker", marker.x, marker.y));
    }
  }
  // Without wall pieces this stays huge and fails the table test below.
  double lowest = 1e300;
  for (const Polyline& piece : jar.wallPieces) {
    if (!convexCounterClockwise(piece)) problems.push_back("wall piece not convex");
    for (const Pt& p : piece) lowest = std::min(lowest, p.y);
  }
  if (std::abs(lowest - kTableTop) > 0.5) {
    problems.push_back(format("bottom not on the table top", lowest, kTableTop));
  }
  if (jar.mouths.size() != jar.caps.size()) problems.push_back("a mouth without a cap");
  // Stops at the shorter list, so a count mismatch is reported above without reading past either
  // end.
  for (std::size_t i = 0; i < jar.mouths.size() && i < jar.caps.size(); ++i) {
    const Mouth& mouth = jar.mouths[i];
    const CapShape& cap = jar.caps[i];
    if (std::abs(mouth.centreX - cap.position.x) > 1e-6 ||
        std::abs(mouth.rimY - (cap.position.y - kLidHalfHeight)) > 1e-6) {
      problems.push_back(format("mouth not under its cap", mouth.centreX, mouth.rimY));
    }
  }
  // A left edge of -30 with width 828 ends at 798 and passes; width 829 fails.
  if (jar.left < -30 || jar.left + jar.width > 798) {
    problems.push_back(format("jar wider than the screen", jar.left, jar.left + jar.width));
  }
  return problems;
}

}  // namespace assetgen
