#include "table_shape.h"

#include <cmath>

#include "jar_shape.h"
#include "sizes.h"

namespace assetgen {

namespace {
// The play area's layer is squeezed about its centre (y 512 -> 625 on screen, 0.78 times);
// the window's bottom edge is layer y = 512 - 625 / 0.78, so the picture reaches below it.
constexpr double kScreenBottom = 512 - 625 / kTallSqueeze;
}  // namespace

TableShape buildTable() {
  TableShape t;
  t.position = {384, 0};
  const double x0 = kTableLeft - t.position.x;
  const double x1 = kTableRight - t.position.x;
  // The top is flat where jars stand and dips a little at the ends, so that a fish that spills
  // onto it rolls off towards the floor strips instead of resting on the table.
  const double edge = kTableTop - 11;
  t.tablePieces.push_back(
      {{x0, 0}, {x1, 0}, {x1, edge}, {x1 - 25, kTableTop}, {x0 + 25, kTableTop}, {x0, edge}});
  t.floorY = 0;
  const double wallL = -10 - t.position.x;
  const double wallR = 778 - t.position.x;
  t.floorPieces.push_back({{wallL - 50, -40}, {wallR + 50, -40}, {wallR + 50, 0}, {wallL - 50, 0}});
  t.floorPieces.push_back({{wallL - 50, -40}, {wallL, -40}, {wallL, 1400}, {wallL - 50, 1400}});
  t.floorPieces.push_back({{wallR, -40}, {wallR + 50, -40}, {wallR + 50, 1400}, {wallR, 1400}});
  t.left = -384;
  t.bottom = std::floor(kScreenBottom) - 4;
  t.width = 768;
  t.height = static_cast<int>(kTableTop + 8 - t.bottom);
  t.anchor = {-t.left / t.width, -t.bottom / t.height};
  return t;
}

}  // namespace assetgen
