#pragma once

#include "engine/geometry.h"

namespace engine {

/// One finger. Locations are in world space (design units, origin lower-left, y up); the view
/// location is where the platform reported it (origin top-left, y down, frame pixels).
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
  Vec2 viewLocation;

  Vec2 getLocation() const { return location; }
};

}  // namespace engine
