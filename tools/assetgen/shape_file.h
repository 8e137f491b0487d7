#pragma once
// Writes "PufferFish.plist": the static bodies "PA_Table" and "Fish_Jar_%d" and the dynamic lids
// "PA_Cap_%d" / "PA_Cap_%d_2", from the same shapes the pictures are painted from.
//
// Layout (an XML property list):
//   bodies: dict of body name -> dict
//     anchorpoint: string "{x,y}"   normalised anchor point that the sprite takes
//     is_dynamic:  true/false
//     fixtures:    array of dict
//       density, friction, restitution: real
//       category_mask, collision_mask, contact_test_mask: integer (32-bit, 4294967295 = all)
//       fixture_type: string "POLYGON"
//       polygons: array of arrays of "{x,y}" strings: convex, counter-clockwise, in picture
//                 pixels relative to the anchor point (the node's position), y up
//   metadata: dict with format = 1

#include <string>
#include <vector>

#include "jar_shape.h"
#include "table_shape.h"

namespace assetgen {

std::string shapeFileText(const std::vector<JarShape>& jars, const TableShape& table);

}  // namespace assetgen
