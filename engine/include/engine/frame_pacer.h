#pragma once
// Wall-clock pacing of the fixed game frames: how many 1/60 s frames are due after some real
// time has passed. A slow machine or a stall (a dragged window, a debugger) catches up a few
// frames and drops the rest, so the game slows down rather than racing through a burst.

namespace engine {

/// Turns elapsed wall time into a count of due frames.
class FramePacer {
 public:
  /// Frames of `intervalSeconds`; at most `maxCatchUp` frames are due at once.
  explicit FramePacer(double intervalSeconds = 1.0 / 60.0, int maxCatchUp = 4);

  /// Adds `elapsedSeconds` of wall time and returns the frames now due (0..maxCatchUp); time
  /// beyond maxCatchUp frames is forgotten. Negative time counts as none.
  int advance(double elapsedSeconds);
  /// Seconds until the next frame is due (0 when one is due already).
  double secondsUntilNext() const;
  /// Changes the frame length (the animation interval); time already banked is kept.
  void setInterval(double intervalSeconds);
  /// Current frame length in seconds.
  double interval() const { return interval_; }
  /// Forgets banked time (after a pause, so the game does not jump ahead).
  void reset() { banked_ = 0.0; }

 private:
  double interval_;
  int maxCatchUp_;
  double banked_ = 0.0;
};

}  // namespace engine
