#include "jar_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "jar_checks.h"
#include "jar_styles.h"

namespace assetgen {

namespace {

// A small fish spawned at an end of the spawn line must stay clear of the glass.
constexpr double kSpawnClearance = 24;
// Room between an outer marker and the side wall.
constexpr double kMarkerClearance = 22;
// How far the roof reaches past the outer edge of a neck.
constexpr double kRoofPastNeck = 18;
// A lid overhangs the outer edge of the rim by this much.
constexpr double kLidOverhang = 7;

struct Station {
  double y;
  double halfWidth;
};

// Natural outline of each family as (height fraction, width fraction) pairs.
std::vector<Station> naturalProfile(JarKind kind) {
  switch (kind) {
    case JarKind::Round:
      return {{0, 0.72}, {0.2, 0.98}, {0.45, 1.10}, {0.7, 1.04}, {0.9, 0.9}, {1, 0.8}};
    case JarKind::Box:
      return {{0, 1.0}, {1, 1.0}};
    case JarKind::Bowl:
      return {{0, 0.42}, {0.3, 0.70}, {0.62, 0.92}, {1, 1.03}};
    case JarKind::Flask:
      return {{0, 1.16}, {0.3, 1.08}, {0.7, 0.80}, {1, 0.64}};
    case JarKind::Vase:
      return {{0, 0.78}, {0.3, 1.02}, {0.62, 0.80}, {1, 1.04}};
    case JarKind::Facet:
      return {{0, 0.74}, {0.34, 1.06}, {0.72, 1.06}, {1, 0.8}};
    case JarKind::Bottle:
      return {{0, 0.9}, {0.5, 1.0}, {1, 1.0}};
    case JarKind::TwoNecks:
      return {{0, 0.8}, {0.25, 1.0}, {1, 1.0}};
  }
  return {{0, 1}, {1, 1}};
}

double mouthHalfWidth(JarKind kind) {
  switch (kind) {
    case JarKind::Bottle:
      return 38;
    case JarKind::Bowl:
      return 48;
    case JarKind::TwoNecks:
      return 37;
    default:
      return 42;
  }
}

// Monotone cubic (Fritsch-Carlson) through stations sorted by y: no overshoot, so the outline
// never dips inside a width that a station asked for.
double interpolate(const std::vector<Station>& s, double y) {
  if (y <= s.front().y) return s.front().halfWidth;
  if (y >= s.back().y) return s.back().halfWidth;
  const std::size_t n = s.size();
  std::vector<double> delta(n - 1);
  std::vector<double> slope(n);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    delta[i] = (s[i + 1].halfWidth - s[i].halfWidth) / (s[i + 1].y - s[i].y);
  }
  slope[0] = delta[0];
  slope[n - 1] = delta[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    slope[i] = delta[i - 1] * delta[i] <= 0 ? 0 : (delta[i - 1] + delta[i]) / 2;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (delta[i] == 0) {
      slope[i] = slope[i + 1] = 0;
      continue;
    }
    const double a = slope[i] / delta[i];
    const double b = slope[i + 1] / delta[i];
    const double h = a * a + b * b;
    if (h > 9) {
      const double t = 3 / std::sqrt(h);
      slope[i] = t * a * delta[i];
      slope[i + 1] = t * b * delta[i];
    }
  }
  std::size_t i = 0;
  while (y > s[i + 1].y) ++i;
  const double h = s[i + 1].y - s[i].y;
  const double t = (y - s[i].y) / h;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * s[i].halfWidth + (t3 - 2 * t2 + t) * h * slope[i] +
         (-2 * t3 + 3 * t2) * s[i + 1].halfWidth + (t3 - t2) * h * slope[i + 1];
}

struct Requirements {
  double spawn = 0;   // half-width needed at the spawn line
  double marker = 0;  // half-width needed at the marker height (0: markers sit in the necks)
  double roof = 0;    // half-width needed under the roof so that every neck opens into it
};

// Side of the body from the floor to the roof, as (y, half-width) samples.
std::vector<Station> sideProfile(const JarShape& jar, const Requirements& need, double widen) {
  const JarKind kind = jar.style.kind;
  const double floorY = jar.floorY;
  const double roofY = jar.roofY;
  const double height = roofY - floorY;
  const double base = std::max({need.spawn, need.marker, need.roof}) * widen;
  const JarLayout& row = jar.layout;

  std::vector<Station> stations;
  if (kind == JarKind::Bottle) {
    // A body that narrows into a long neck: the markers wait in the neck's foot.
    const double neck = jar.mouths.front().innerHalfWidth;
    const double shoulder = std::clamp(0.35 * (roofY - row.spawnY), 40.0, 110.0);
    const double body = std::max(need.spawn * widen, 80.0);
    stations = {{floorY, body * 0.9},
                {row.spawnY, body},
                {roofY - shoulder, body},
                {roofY - shoulder * 0.35, neck + (body - neck) * 0.35},
                {roofY, neck}};
    return stations;
  }
  for (const Station& s : naturalProfile(kind)) {
    stations.push_back({floorY + s.y * height, s.halfWidth * base});
  }
  auto raise = [&](double y, double width) {
    // Drop natural points too close to a required one, then insert it.
    std::vector<Station> kept;
    double natural = interpolate(stations, y);
    for (const Station& s : stations) {
      const bool end = s.y <= floorY + 1e-9 || s.y >= roofY - 1e-9;
      if (end || std::abs(s.y - y) > 30) kept.push_back(s);
    }
    kept.push_back({y, std::max(natural, width)});
    std::sort(kept.begin(), kept.end(),
              [](const Station& a, const Station& b) { return a.y < b.y; });
    stations = kept;
  };
  raise(row.spawnY, need.spawn * widen);
  if (need.marker > 0) {
    const double markerY = std::min(row.markers[0].y, roofY - 31);
    raise(markerY, need.marker * widen);
  }
  // Markers sit just under the roof, so the roof must be as wide as they ask.
  stations.back().halfWidth = std::max({stations.back().halfWidth, need.roof, need.marker * widen});
  return stations;
}

Polyline sampleSide(const std::vector<Station>& stations, bool straight, double bodyX, int side) {
  Polyline out;
  if (straight) {
    for (const Station& s : stations) out.push_back({bodyX + side * s.halfWidth, s.y});
    return out;
  }
  const double from = stations.front().y;
  const double to = stations.back().y;
  const int steps = std::max(8, static_cast<int>((to - from) / 6));
  for (int i = 0; i <= steps; ++i) {
    const double y = from + (to - from) * i / steps;
    out.push_back({bodyX + side * interpolate(stations, y), y});
  }
  return out;
}

double bottomCut(JarKind kind, double footHalfWidth) {
  switch (kind) {
    case JarKind::Round:
      return std::min(60.0, 0.45 * footHalfWidth);
    case JarKind::Bowl:
      return std::min(50.0, 0.55 * footHalfWidth);
    case JarKind::Facet:
      return 6;
    case JarKind::Box:
      return 22;
    default:
      return 30;
  }
}

double shoulderCut(JarKind kind) {
  switch (kind) {
    case JarKind::Round:
      return 34;
    case JarKind::Facet:
      return 5;
    case JarKind::Bottle:
      return 14;
    default:
      return 20;
  }
}

// Builds the inner chains (inside on the left) for the jar's mouths and profile.
void buildChains(JarShape& jar, const std::vector<Station>& stations) {
  const bool straight = jar.style.kind == JarKind::Facet;
  const double bx = jar.bodyCentreX;
  Polyline left = sampleSide(stations, straight, bx, -1);
  Polyline right = sampleSide(stations, straight, bx, +1);
  const double footHalf = stations.front().halfWidth;
  const bool bottle = jar.style.kind == JarKind::Bottle;

  std::vector<Mouth> mouths = jar.mouths;
  std::sort(mouths.begin(), mouths.end(),
            [](const Mouth& a, const Mouth& b) { return a.centreX < b.centreX; });
  const Mouth& first = mouths.front();
  const Mouth& last = mouths.back();

  // Main chain: down the first mouth's left edge, round the body, up the last mouth's right edge.
  Polyline main;
  main.push_back({first.centreX - first.innerHalfWidth, first.rimY});
  if (!bottle) main.push_back({first.centreX - first.innerHalfWidth, jar.roofY});
  for (auto it = left.rbegin(); it != left.rend(); ++it) main.push_back(*it);
  const std::size_t bottomLeft = main.size() - 1;
  main.push_back({bx, jar.floorY});
  const std::size_t bottomRight = main.size();
  for (const Pt& p : right) main.push_back(p);
  const std::size_t shoulderRight = main.size() - 1;
  if (!bottle) main.push_back({last.centreX + last.innerHalfWidth, jar.roofY});
  main.push_back({last.centreX + last.innerHalfWidth, last.rimY});
  const std::size_t shoulderLeft = bottle ? 1 : 2;

  // Round the corners from the last index to the first, so earlier indices stay valid.
  const double topCut = shoulderCut(jar.style.kind);
  const double lowCut = bottomCut(jar.style.kind, footHalf);
  if (!bottle) roundVertex(main, shoulderRight, topCut);
  roundVertex(main, bottomRight, lowCut);
  roundVertex(main, bottomLeft, lowCut);
  if (!bottle) roundVertex(main, shoulderLeft, topCut);
  jar.chains = {main};

  if (mouths.size() == 2) {
    // The roof between the two necks.
    Polyline bridge = {{last.centreX - last.innerHalfWidth, last.rimY},
                       {last.centreX - last.innerHalfWidth, jar.roofY},
                       {first.centreX + first.innerHalfWidth, jar.roofY},
                       {first.centreX + first.innerHalfWidth, first.rimY}};
    jar.chains.push_back(bridge);
  }
}

// Outward offset of a chain: each vertex moves along the mitred normal of its two segments, by
// `fraction` of the glass thickness at its height.
Polyline offsetChain(const JarShape& jar, const Polyline& chain, double fraction = 1) {
  Polyline out;
  const std::size_t n = chain.size();
  auto normalOf = [&](std::size_t i) {
    const Pt d = normalized(chain[i + 1] - chain[i]);
    return Pt{d.y, -d.x};
  };
  for (std::size_t i = 0; i < n; ++i) {
    Pt normal;
    if (i == 0) {
      normal = normalOf(0);
    } else if (i + 1 == n) {
      normal = normalOf(n - 2);
    } else {
      const Pt a = normalOf(i - 1);
      const Pt b = normalOf(i);
      const Pt mid = normalized(a + b);
      const double cosHalf = std::max(0.4, mid.x * b.x + mid.y * b.y);
      normal = mid * (1 / cosHalf);
    }
    out.push_back(chain[i] + normal * (fraction * glassThickness(jar, chain[i].y)));
  }
  return out;
}

// Convex pieces of the band between `chain` and `outer`.
void appendWallPieces(const Polyline& chain, const Polyline& outer, std::vector<Polyline>& pieces) {
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    const Polyline quad = {chain[i], outer[i], outer[i + 1], chain[i + 1]};
    if (convexCounterClockwise(quad)) {
      pieces.push_back(quad);
      continue;
    }
    for (const Polyline& tri : {Polyline{chain[i], outer[i], outer[i + 1]},
                                Polyline{chain[i], outer[i + 1], chain[i + 1]}}) {
      if (convexCounterClockwise(tri)) pieces.push_back(tri);
    }
  }
}

void buildWalls(JarShape& jar) {
  jar.wallPieces.clear();
  jar.wallSegments.clear();
  std::vector<Polyline> outers;
  for (Polyline& chain : jar.chains) {
    chain = simplify(chain, 0.5);
    const Polyline outer = offsetChain(jar, chain);
    outers.push_back(outer);
    appendWallPieces(chain, outer, jar.wallPieces);
    // Capsules along the middle of the glass, as thick as the glass; the end ones stop a radius
    // short of the rim, so that their round ends do not rise above it.
    const Polyline axis = offsetChain(jar, chain, 0.5);
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
      // Never thicker than the room between the axis and the inner surface, so that no
      // capsule reaches into the jar.
      const double radius =
          std::min({(glassThickness(jar, chain[i].y) + glassThickness(jar, chain[i + 1].y)) / 4,
                    distanceToPolyline(axis[i], chain), distanceToPolyline(axis[i + 1], chain)});
      Pt a = axis[i];
      Pt b = axis[i + 1];
      const Pt along = normalized(b - a);
      if (i == 0) a = a + along * radius;
      if (i + 2 == axis.size()) b = b - along * radius;
      jar.wallSegments.push_back(
          {a, b, std::min({radius, distanceToPolyline(a, chain), distanceToPolyline(b, chain)})});
    }
  }
  // Interior: the chains joined across the mouths.
  jar.interior.clear();
  for (const Polyline& chain : jar.chains) {
    jar.interior.insert(jar.interior.end(), chain.begin(), chain.end());
  }
  // Silhouette: outer side of the main chain, then back across the rims and along the bridge.
  jar.outer = outers[0];
  jar.outer.push_back(jar.chains[0].back());
  if (jar.chains.size() == 2) {
    jar.outer.push_back(jar.chains[1].front());
    jar.outer.insert(jar.outer.end(), outers[1].begin(), outers[1].end());
    jar.outer.push_back(jar.chains[1].back());
  }
  jar.outer.push_back(jar.chains[0].front());
}

void placePicture(JarShape& jar) {
  double minX = 1e9;
  double maxX = -1e9;
  double maxY = -1e9;
  for (const Polyline& piece : jar.wallPieces) {
    for (const Pt& p : piece) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  jar.left = std::floor(minX) - 4;
  jar.bottom = kTableTop;
  jar.width = static_cast<int>(std::ceil(maxX + 4 - jar.left));
  jar.height = static_cast<int>(std::ceil(maxY + 2 - jar.bottom));
  jar.anchor = {(jar.layout.centre.x - jar.left) / jar.width,
                (jar.layout.centre.y - jar.bottom) / jar.height};
}

CapShape buildCap(const JarShape& jar, const Mouth& mouth, const std::string& name, Pt position) {
  CapShape cap;
  cap.name = name;
  cap.position = position;
  cap.colour = jar.style.capColour;
  cap.style = jar.style.capStyle;
  cap.lidHalfWidth = mouth.innerHalfWidth + kWallThickness + kLidOverhang;
  // The plug keeps the lid centred on its mouth until the fish push it off.
  cap.plugHalfWidth = mouth.innerHalfWidth - 5;
  cap.plugDepth = 9;
  cap.knobHalfWidth = cap.style == 2 ? 13 : 0;
  cap.knobHeight = cap.style == 2 ? 11 : 0;
  const double h = kLidHalfHeight;
  auto box = [](double x0, double y0, double x1, double y1) {
    return Polyline{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  };
  cap.pieces.push_back(box(-cap.lidHalfWidth, -h, cap.lidHalfWidth, h));
  cap.pieces.push_back(box(-cap.plugHalfWidth, -h - cap.plugDepth, cap.plugHalfWidth, -h));
  if (cap.knobHeight > 0) {
    cap.pieces.push_back(box(-cap.knobHalfWidth, h, cap.knobHalfWidth, h + cap.knobHeight));
  }
  cap.left = -cap.lidHalfWidth - 2;
  cap.bottom = -h - cap.plugDepth - 1;
  cap.width = static_cast<int>(std::ceil(2 * (cap.lidHalfWidth + 2)));
  cap.height = static_cast<int>(std::ceil(h + cap.knobHeight + 2 - cap.bottom));
  cap.anchor = {-cap.left / cap.width, -cap.bottom / cap.height};
  return cap;
}

JarShape buildOnce(int number, double widen) {
  JarShape jar;
  jar.jar = number;
  jar.layout = jarLayout(number);
  jar.style = jarStyle(number);
  const JarLayout& row = jar.layout;
  const double m = mouthHalfWidth(jar.style.kind);

  jar.mouths.push_back({row.cap.x, m, row.cap.y - kLidHalfHeight});
  const auto second = secondCap(number);
  if (second) jar.mouths.push_back({second->position.x, m, second->position.y - kLidHalfHeight});

  double rimMin = 1e9;
  for (const Mouth& mouth : jar.mouths) rimMin = std::min(rimMin, mouth.rimY);
  jar.floorY = kTableTop + kWallThickness;
  const bool bottle = jar.style.kind == JarKind::Bottle;
  jar.roofY = bottle ? row.markers[0].y - 5 : rimMin - kWallThickness;

  // The body is centred under a single mouth, and between the far ends of what it must hold
  // when it has two.
  double lo = std::min(row.spawnMinX, row.markers[0].x);
  double hi = std::max(row.spawnMaxX, row.markers[2].x);
  for (const Mouth& mouth : jar.mouths) {
    lo = std::min(lo, mouth.centreX);
    hi = std::max(hi, mouth.centreX);
  }
  jar.bodyCentreX = jar.mouths.size() == 1 ? row.cap.x : (lo + hi) / 2;
  const double bx = jar.bodyCentreX;

  Requirements need;
  need.spawn =
      std::max(std::abs(row.spawnMinX - bx), std::abs(row.spawnMaxX - bx)) + kSpawnClearance;
  if (!bottle) {
    for (const Pt& marker : row.markers) {
      bool inNeck = false;
      for (const Mouth& mouth : jar.mouths) {
        inNeck = inNeck || (std::abs(marker.x - mouth.centreX) < mouth.innerHalfWidth - 8 &&
                            marker.y > jar.roofY - 20);
      }
      if (!inNeck) need.marker = std::max(need.marker, std::abs(marker.x - bx) + kMarkerClearance);
    }
  }
  for (const Mouth& mouth : jar.mouths) {
    need.roof = std::max(need.roof, std::abs(mouth.centreX - bx) + mouth.innerHalfWidth +
                                        kWallThickness + kRoofPastNeck);
  }
  if (bottle) need.roof = 0;

  buildChains(jar, sideProfile(jar, need, widen));
  buildWalls(jar);
  placePicture(jar);

  jar.caps.push_back(buildCap(jar, jar.mouths[0], capName(number, false), row.cap));
  if (second) {
    jar.caps.push_back(
        buildCap(jar, jar.mouths[1], capName(number, second->ownPicture), second->position));
  }
  return jar;
}

}  // namespace

double glassThickness(const JarShape& jar, double y) {
  constexpr double kRamp = 40;
  const double fromFloor = (y - jar.floorY) / kRamp;
  const double toRoof = (jar.roofY - y) / kRamp;
  const double k = std::clamp(std::min(fromFloor, toRoof), 0.0, 1.0);
  return kWallThickness + (kSideWallThickness - kWallThickness) * k;
}

std::string capName(int jar, bool second) {
  return "PA_Cap_" + std::to_string(jar) + (second ? "_2" : "");
}

JarShape buildJar(int number) {
  // Corner rounding can eat into what the row asks for; widen the body until it holds.
  for (int attempt = 0; attempt < 20; ++attempt) {
    JarShape jar = buildOnce(number, 1.0 + 0.03 * attempt);
    if (jarProblems(jar).empty()) return jar;
  }
  JarShape jar = buildOnce(number, 1.0);
  std::string message = "jar " + std::to_string(number) + ":";
  for (const std::string& p : jarProblems(jar)) message += " " + p + ";";
  throw std::runtime_error(message);
}

}  // namespace assetgen
