#include "gameplay/JarLayout.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/JarTable.h"

namespace jars {

namespace {

// The jar table's rows as the play area reads them.
const std::array<JarLayout, jar_table::kJarCount>& layouts() {
  static const auto all = [] {
    std::array<JarLayout, jar_table::kJarCount> out{};
    for (const jar_table::Row& r : jar_table::rows()) {
      JarLayout& l = out[static_cast<std::size_t>(r.jar - 1)];
      l = JarLayout{r.spawnMinX, r.spawnY, r.spawnMaxX, r.capX, r.capY, r.jarX, r.jarY, {}};
      for (std::size_t i = 0; i < l.markers.size(); ++i) {
        l.markers[i] = {r.markers[i].x, r.markers[i].y};
      }
    }
    return out;
  }();
  return all;
}

constexpr int kStandInJar = 27;

std::string numbered(const char* pattern, int jar) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, jar);
  return text;
}

}  // namespace

bool hasRow(int jar) {
  return jar >= 1 && jar <= kLastJar &&
         jar_table::rows()[static_cast<std::size_t>(jar - 1)].drawable;
}

const JarLayout& layoutOf(int jar) {
  return layouts()[static_cast<std::size_t>((hasRow(jar) ? jar : kStandInJar) - 1)];
}

std::optional<SecondCap> secondCapOf(int jar) {
  const auto second = jar_table::secondCap(jar);
  if (!second) return std::nullopt;
  const char* picture = second->ownPicture ? "PA_Cap_%d_2" : "PA_Cap_%d";
  return SecondCap{numbered(picture, jar) + ".png",
                   numbered(picture, jar),
                   {second->position.x, second->position.y}};
}

int jarForDraw(int drawn) { return hasRow(drawn) ? drawn : kStandInJar; }

int drawNumber(int whichJarCome, std::mt19937& random) {
  // Below 1 (a store without the first-launch keys) the bounds would be reversed, which the
  // distribution does not allow; above 50 there is no jar to build.
  const int upper = std::clamp(whichJarCome, 1, kLastJar);
  std::uniform_int_distribution<int> draw(1, upper);
  return draw(random);
}

int drawJar(int whichJarCome, std::mt19937& random) {
  return jarForDraw(drawNumber(whichJarCome, random));
}

}  // namespace jars
