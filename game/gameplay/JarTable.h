#pragma once
// The one jar table: where each of the 50 jars, its cap, its three fill markers and its spawn
// line stand, in design units, and the second caps of the two-mouthed jars. The level play area
// (gameplay/JarLayout) and the asset generator (tools/assetgen) both read it, so the pictures and
// bodies are made for exactly the places the game puts them. Standard types only: the generator
// links no engine.

#include <array>
#include <optional>

namespace jar_table {

struct Point {
  float x = 0, y = 0;
};

struct Row {
  int jar = 0;
  float spawnMinX = 0, spawnY = 0, spawnMaxX = 0;
  float capX = 0, capY = 0;
  float jarX = 0, jarY = 0;
  std::array<Point, 3> markers{};
  /// False for the six numbers a level never draws (the draw builds jar 27 for them); their
  /// rows are the generator's own, so that every jar number still has pictures and bodies.
  bool drawable = true;
};

inline constexpr int kJarCount = 50;

/// Row of jar 1..kJarCount (rows()[jar - 1]).
const std::array<Row, kJarCount>& rows();

/// The second cap of a two-mouthed jar (17, 21, 33).
struct SecondCap {
  Point position;
  /// True: its own picture and body "PA_Cap_%d_2"; false (jar 33): a copy of the jar's cap.
  bool ownPicture = true;
};
std::optional<SecondCap> secondCap(int jar);

}  // namespace jar_table
