#include "jar_styles.h"

#include <array>

namespace assetgen {

namespace {

// Pale glass tints; the body is drawn mostly transparent, so they read as a hint of colour.
const std::array<Rgb, 8> kTints = {{
    {0.62, 0.86, 0.95},  // sea glass blue
    {0.70, 0.93, 0.84},  // mint
    {0.80, 0.88, 0.98},  // clear, a touch of blue
    {0.95, 0.86, 0.70},  // honey
    {0.86, 0.80, 0.96},  // lilac
    {0.74, 0.95, 0.95},  // aqua
    {0.96, 0.82, 0.86},  // rose
    {0.84, 0.94, 0.74},  // lime
}};

const std::array<Rgb, 7> kCapColours = {{
    {0.93, 0.42, 0.36},  // coral
    {0.98, 0.74, 0.27},  // sunflower
    {0.35, 0.66, 0.88},  // sky
    {0.55, 0.78, 0.40},  // leaf
    {0.67, 0.50, 0.85},  // violet
    {0.80, 0.62, 0.42},  // cork
    {0.58, 0.64, 0.70},  // pewter
}};

bool allMarkersAtOnePoint(const JarLayout& row) {
  return row.markers[0] == row.markers[1] && row.markers[1] == row.markers[2];
}

}  // namespace

JarStyle jarStyle(int jar) {
  const JarLayout& row = jarLayout(jar);
  JarStyle style;
  const double markerSpread = row.markers[2].x - row.markers[0].x;
  const double spawnSpread = row.spawnMaxX - row.spawnMinX;
  if (secondCap(jar)) {
    style.kind = JarKind::TwoNecks;
  } else if (allMarkersAtOnePoint(row)) {
    style.kind = JarKind::Bottle;
  } else if (markerSpread >= 380 || markerSpread > spawnSpread + 190) {
    style.kind = JarKind::Bowl;
  } else {
    static constexpr std::array<JarKind, 6> kCycle = {JarKind::Round, JarKind::Box,
                                                      JarKind::Flask, JarKind::Vase,
                                                      JarKind::Facet, JarKind::Round};
    style.kind = kCycle[static_cast<std::size_t>(jar * 7 % 6)];
  }
  style.tint = kTints[static_cast<std::size_t>(jar * 5 % 8)];
  style.decoration = jar * 3 % 7;
  style.capColour = kCapColours[static_cast<std::size_t>(jar * 3 % 7)];
  style.capStyle = jar % 4;
  if (style.capStyle == 1) style.capColour = kCapColours[5];
  return style;
}

}  // namespace assetgen
