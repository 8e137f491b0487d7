/*
 * Converts the shared jar table once, on first use, and then hands out references into that
 * constant copy, which stay valid until the program ends. Second caps are looked up in the shared
 * table on each call.
 */
#include "jar_layout.h"

#include <stdexcept>

#include "gameplay/JarTable.h"

namespace assetgen {

namespace {

// The jar table's rows in the generator's units.
const std::array<JarLayout, kJarCount>& rows() {
  static const auto all = [] {
    std::array<JarLayout, kJarCount> out{};
    for (const jar_table::Row& r : jar_table::rows()) {
      // Slots go by jar number, not table order: jar 27 lands in slot 26, where jarLayout looks
      // for it.
      JarLayout& l = out[static_cast<std::size_t>(r.jar - 1)];
      l = JarLayout{r.jar, r.spawnMinX, r.spawnY, r.spawnMaxX, {r.capX, r.capY}, {r.jarX, r.jarY},
                    {},    r.drawable};
      for (std::size_t i = 0; i < l.markers.size(); ++i) {
        l.markers[i] = {r.markers[i].x, r.markers[i].y};
      }
    }
    return out;
  }();
  return all;
}

}  // namespace

const JarLayout& jarLayout(int jar) {
  if (jar < 1 || jar > kJarCount) throw std::out_of_range("jar number outside 1..50");
  return rows()[static_cast<std::size_t>(jar - 1)];
}

std::optional<SecondCap> secondCap(int jar) {
  const auto second = jar_table::secondCap(jar);
  if (!second) return std::nullopt;
  return SecondCap{{second->position.x, second->position.y}, second->ownPicture};
}

}  // namespace assetgen
