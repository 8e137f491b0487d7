/*
 * Fits a centred rectangle of a given aspect into a frame.
 */
#include "engine/window_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect letterbox(Size frame, float aspect) {
  float w = frame.width;
  float h = frame.height;
  if (aspect <= 0 || w <= 0 || h <= 0) return Rect(0, 0, std::max(w, 0.0f), std::max(h, 0.0f));
  // A mismatch of up to one unit keeps the whole frame. 1920x1080 at 4:3 gives 1440x1080 at x 240.
  if (w > h * aspect + 1.0f) {
    w = std::round(h * aspect);
  } else if (h > w / aspect + 1.0f) {
    h = std::round(w / aspect);
  }
  return Rect(std::floor((frame.width - w) / 2), std::floor((frame.height - h) / 2), w, h);
}

}  // namespace engine
