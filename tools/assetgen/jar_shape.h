#pragma once
// One jar, computed from its row of the layout table: the glass outline that both the picture
// and the static body are made from, its mouths, and the caps that rest on them.

#include <string>
#include <vector>

#include "geom.h"
#include "jar_layout.h"

namespace assetgen {

/// Height of the table top, where every jar stands (design units, before the tall-screen fit).
inline constexpr double kTableTop = 135;
/// Glass thickness of jar walls, floors and roofs.
inline constexpr double kWallThickness = 16;
/// Thickness of the side walls. Puffing presses a fish's centre up to about 9 units into a wall,
/// and past the wall's middle it would be pushed out on the far side, so the sides are thick
/// glass. Floor and roof keep kWallThickness: the table is under the floor, and the lid must
/// rest on the rim, which is the roof's top.
inline constexpr double kSideWallThickness = 36;
/// Half the height of a cap's lid: a lid centred at the row's cap point rests on a rim this far
/// below it.
inline constexpr double kLidHalfHeight = 12;

enum class JarKind { Round, Box, Bowl, Flask, Vase, Facet, Bottle, TwoNecks };

struct Rgb {
  double r = 1, g = 1, b = 1;
};

/// How a jar looks beyond its outline.
struct JarStyle {
  JarKind kind = JarKind::Round;
  Rgb tint;            ///< colour of the glass
  int decoration = 0;  ///< which painted pattern (0 = none)
  Rgb capColour;
  int capStyle = 0;  ///< lid shape: 0 flat metal, 1 cork, 2 knob, 3 ribbed screw lid
};

/// One link of the jar's body: a capsule (segment with a radius) inside the glass. Capsules meet
/// with round ends, so a fish pressed into the glass is always pushed back towards the inside,
/// never along the wall as it would be at the joint of two thin polygons.
struct WallSegment {
  Pt a, b;  ///< design coordinates
  double radius = 0;
};

struct Mouth {
  double centreX = 0;
  double innerHalfWidth = 0;
  double rimY = 0;  ///< top of the glass on both sides of the opening; the lid rests here
};

struct CapShape {
  std::string name;  ///< body and picture base name, e.g. "PA_Cap_17_2"
  Pt position;       ///< where the play area puts the sprite
  double lidHalfWidth = 0;
  double plugHalfWidth = 0;
  double plugDepth = 0;
  double knobHalfWidth = 0;
  double knobHeight = 0;
  /// Convex counter-clockwise pieces relative to `position`.
  std::vector<Polyline> pieces;
  double left = 0, bottom = 0;  ///< picture corner relative to `position`
  int width = 0, height = 0;    ///< picture size in pixels
  Pt anchor;                    ///< normalised anchor point that puts `position` on the lid centre
  Rgb colour;
  int style = 0;
};

struct JarShape {
  int jar = 0;
  JarLayout layout;
  JarStyle style;
  double floorY = 0;  ///< inner floor
  double roofY = 0;   ///< inner roof of the body (the necks rise above it)
  double bodyCentreX = 0;
  std::vector<Mouth> mouths;
  /// Inner surface, in chains with the inside on their left, open at the mouths.
  std::vector<Polyline> chains;
  /// The inside as one closed polygon (the chains joined across the mouths).
  Polyline interior;
  /// The outer surface of the glass, closed (chains offset outwards, joined across the rims).
  Polyline outer;
  /// The glass as convex counter-clockwise pieces, in design coordinates: the static body and
  /// the picture's glass.
  std::vector<Polyline> wallPieces;
  /// The static body: capsules filling the glass, from the inner surface to the outer one.
  std::vector<WallSegment> wallSegments;
  double left = 0, bottom = 0;  ///< picture's lower-left corner in design coordinates
  int width = 0, height = 0;
  Pt anchor;  ///< normalised: the row's jar centre within the picture
  std::vector<CapShape> caps;
};

JarShape buildJar(int jar);
/// Glass thickness at height `y`: side walls thick, tapering to floor and roof.
double glassThickness(const JarShape& jar, double y);
/// Picture and body names of a cap, "PA_Cap_%d" or "PA_Cap_%d_2".
std::string capName(int jar, bool second);

}  // namespace assetgen
