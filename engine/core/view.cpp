#include "engine/view.h"

namespace engine {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
  // Exact fit is the only policy the game asks for: both axes stretch independently.
  design_ = Size(width, height);
}

float View::getScaleX() const {
  return hasDesignResolution() && design_.width > 0 ? frame_.width / design_.width : 1.0f;
}

float View::getScaleY() const {
  return hasDesignResolution() && design_.height > 0 ? frame_.height / design_.height : 1.0f;
}

Vec2 View::viewToWorld(Vec2 p) const {
  const float sx = getScaleX(), sy = getScaleY();
  return {sx != 0 ? p.x / sx : 0.0f, sy != 0 ? (frame_.height - p.y) / sy : 0.0f};
}

Vec2 View::worldToView(Vec2 p) const {
  return {p.x * getScaleX(), frame_.height - p.y * getScaleY()};
}

}  // namespace engine
