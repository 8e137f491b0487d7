#pragma once
// Writes "PufferFish.plist": the static bodies "PA_Table" and "Fish_Jar_%d" and the dynamic lids
// "PA_Cap_%d" / "PA_Cap_%d_2", from the same shapes the pictures are painted from.
//
// The layout is the engine shape cache's (engine/physics/SHAPE_FILE.md): a top-level format 1
// and a dict of bodies, each with its anchor point, picture size, static or dynamic kind and
// masks, and one polygon fixture per convex piece in picture pixels from the lower-left corner.

#include <string>
#include <vector>

#include "jar_shape.h"
#include "table_shape.h"

namespace assetgen {

std::string shapeFileText(const std::vector<JarShape>& jars, const TableShape& table);

}  // namespace assetgen
