/*
 * Lowers the drawing scale one step whenever a window of shown frames was mostly slow; it never
 * raises it again.
 */
#include "backing_scale.h"

#include <algorithm>

namespace engine::sdl {

BackingScale::BackingScale(double deviceScale) : deviceScale_(deviceScale), scale_(deviceScale) {
  for (const double step : {2.0, 1.5, 1.0}) {
    // A device scale of 3 leaves 2, 1.5 and 1 to step through; at 1 or below there are none, and
    // frameShown() always gives false.
    if (step < deviceScale_) steps_.push_back(step);
  }
  std::reverse(steps_.begin(), steps_.end());  // popped from the back: highest first
}

bool BackingScale::frameShown(double seconds) {
  if (seconds <= 0.0 || seconds >= kStallSeconds || steps_.empty()) return false;
  windowTime_ += seconds;
  ++frames_;
  if (seconds > kSlowFrameSeconds) ++slowFrames_;
  if (windowTime_ < kWindowSeconds) return false;
  // More than half must be slow: 31 frames of 60 will do, 30 will not.
  const bool slow = slowFrames_ * 2 > frames_;
  windowTime_ = 0.0;
  frames_ = 0;
  slowFrames_ = 0;
  if (!slow) return false;
  scale_ = steps_.back();
  steps_.pop_back();
  return true;
}

}  // namespace engine::sdl
