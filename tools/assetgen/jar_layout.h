#pragma once
// The jar table (gameplay/JarTable.h, shared with the play area) in the generator's units: here
// its numbers fix where each generated jar's glass must be.

#include <array>
#include <optional>

#include "gameplay/JarTable.h"
#include "geom.h"

namespace assetgen {

inline constexpr int kJarCount = jar_table::kJarCount;

struct JarLayout {
  int jar = 0;
  double spawnMinX = 0, spawnY = 0, spawnMaxX = 0;
  Pt cap;
  Pt centre;
  std::array<Pt, 3> markers;
  /// False for the jar numbers that a level never draws (the draw turns them into jar 27);
  /// their rows are ours, so that every jar number still has pictures and bodies.
  bool drawable = true;
};

struct SecondCap {
  Pt position;
  /// Jar 33 puts a second copy of its own cap on the second mouth.
  bool ownPicture = true;
};

/// Row of jar 1..50.
const JarLayout& jarLayout(int jar);
std::optional<SecondCap> secondCap(int jar);

}  // namespace assetgen
