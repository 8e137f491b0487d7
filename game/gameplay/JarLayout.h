#pragma once
// The jar table (gameplay/JarTable.h) as the play areas read it: where each jar, its cap, its
// three fill markers and its spawn line stand, in design units; and the jar draw that picks the
// row of a new level.

#include <array>
#include <optional>
#include <random>
#include <string>

#include "engine/geometry.h"
#include "gameplay/JarTable.h"

/// One row of the jar table; every value is in design units (scale before use).
struct JarLayout {
  float spawnMinX = 0, spawnY = 0, spawnMaxX = 0;
  float capX = 0, capY = 0;
  float jarX = 0, jarY = 0;
  std::array<engine::Vec2, 3> markers{};
};

/// The second cap of a two-mouthed jar.
struct SecondCap {
  std::string picture;  ///< "PA_Cap_%d_2.png", or the jar's own cap picture (jar 33)
  std::string body;     ///< "PA_Cap_%d_2", or the jar's own cap body (jar 33)
  engine::Vec2 position;
};

namespace jars {

/// Jar numbers run from 1 to this.
inline constexpr int kLastJar = jar_table::kJarCount;

/// True for the jars that have a row: 1..50 without 8, 16, 19, 25, 29 and 30.
bool hasRow(int jar);
/// The row of `jar`; a jar without a row gets jar 27's (the jar those draws become).
const JarLayout& layoutOf(int jar);
/// The second cap of jars 17, 21 and 33; nothing for the others.
std::optional<SecondCap> secondCapOf(int jar);

/// The jar a draw of `drawn` builds: the numbers without a row become jar 27.
int jarForDraw(int drawn);
/// The number a new level draws from the jars unlocked so far ("WhichJarCome"): uniform over
/// 1..whichJarCome with the upper bound kept within 1..50. The saved value grows with every
/// filled jar and is never capped, and a draw above 50 would pick a jar that has no row and no
/// pictures.
int drawNumber(int whichJarCome, std::mt19937& random);
/// The jar of a new level: jarForDraw(drawNumber(...)).
int drawJar(int whichJarCome, std::mt19937& random);

}  // namespace jars
