#pragma once
// How finely a page's canvas is drawn. Its backing store starts at the device's pixel scale, and
// steps down (to 2, then 1.5, then 1) while shown frames do not keep up: on a phone it is the
// browser's cost of filling a full-resolution canvas, not the game, that drops frames, and a
// softer picture at full speed plays better than a sharp one at a third of it. The game itself
// keeps running every frame the browser shows, at any scale.

#include <vector>

namespace engine::sdl {

class BackingScale {
 public:
  /// Frames slower than this do not keep up (a 60 Hz screen shows one every 1/60 s).
  static constexpr double kSlowFrameSeconds = 1.0 / 45.0;
  /// Frames are judged in windows of this much shown time.
  static constexpr double kWindowSeconds = 2.0;
  /// A gap this long is a stall (a hidden tab, a page busy loading), not the drawing's cost.
  static constexpr double kStallSeconds = 0.25;

  /// Starts sharp, at `deviceScale` (the page's device pixel ratio).
  explicit BackingScale(double deviceScale);

  /// Counts one shown frame that came `seconds` after the one before; true when the window it
  /// ends found most of its frames slow and the scale went one step down.
  bool frameShown(double seconds);

  /// The scale to draw at now.
  double scale() const { return scale_; }
  /// The device's scale it started from.
  double deviceScale() const { return deviceScale_; }

 private:
  double deviceScale_;
  double scale_;
  std::vector<double> steps_;  // the scales still below scale_, highest first
  double windowTime_ = 0.0;
  int frames_ = 0;
  int slowFrames_ = 0;
};

}  // namespace engine::sdl
