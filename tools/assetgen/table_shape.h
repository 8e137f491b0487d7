#pragma once
// The table the jars stand on, the floor beside it and the walls at the screen edges: one
// static body "PA_Table" for the sprite "PA_Table.png" at (W/2, 0).

#include <vector>

#include "geom.h"

namespace assetgen {

struct TableShape {
  Pt position;  ///< where the play area puts the sprite
  /// Convex counter-clockwise pieces relative to `position`, with their surface.
  std::vector<Polyline> tablePieces;  ///< the table itself: its top is where jars stand
  std::vector<Polyline> floorPieces;  ///< floor and side walls that catch spilled fish
  double left = 0, bottom = 0;        ///< picture corner relative to `position`
  int width = 0, height = 0;
  Pt anchor;
  double floorY = 0;  ///< design y of the floor surface
};

TableShape buildTable();

}  // namespace assetgen
