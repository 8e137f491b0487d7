#pragma once
// Reads the generated "PufferFish.plist" back, independently of the engine's loader, so that the
// asset tests check the file the game ships.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "geom.h"

namespace assettest {

struct Fixture {
  bool chain = false;  ///< a chain of capsules rather than a polygon
  double density = 0.1, friction = 0.5, restitution = 0.5;
  double radius = 0;
  /// Polygon corners or chain points in body space: relative to the anchor point, y up.
  assetgen::Polyline points;
};

struct BodyDef {
  assetgen::Pt anchor;
  assetgen::Pt size;
  bool dynamic = false;
  std::uint32_t category = 0xFFFFFFFFu, collision = 0xFFFFFFFFu, contactTest = 0;
  std::vector<Fixture> fixtures;
};

/// Bodies by name (the layout of engine/physics/SHAPE_FILE.md; polygon and open chain
/// fixtures); empty
/// when the file is missing, malformed or of another format.
std::map<std::string, BodyDef> readShapeFile(const std::string& path);

}  // namespace assettest
