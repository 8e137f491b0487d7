#pragma once
// A person's finger pouring over the jar: where it lands, how fast and how widely it sweeps to
// and fro along the jar's mouth, how often the device reports its moves, and the rest it takes
// in the middle of a pour. Every pour is drawn anew from the player's own random engine.

#include <functional>
#include <random>

namespace engine::testing {
class Harness;
}
class PlayArea;

namespace autoplay {

/// How one pour is made.
struct PourStyle {
  int framesPerPass = 45;  ///< one sweep from one end of the band to the other
  float bandFrom = 0.0f;   ///< the part of the mouth swept, 0 (left end) to 1 (right end)
  float bandTo = 1.0f;
  float start = 0.5f;      ///< where in the band the finger lands, 0 to 1
  bool rightward = true;   ///< the way the first sweep goes
  int framesPerEvent = 1;  ///< frames between the moves the device reports
  int restAtFrame = -1;    ///< frames into the pour when the finger rests (-1: it does not)
  int restFrames = 0;      ///< how long it rests, still (a still finger reports no moves)
  float heightOffset = 0;  ///< the finger's height over the mouth, in design units
};

/// A player's hand: some traits are the player's own for every pour (the device's move rate),
/// the rest vary from pour to pour.
class HumanHand {
 public:
  explicit HumanHand(std::mt19937& random);

  /// The next pour's style.
  PourStyle nextStyle();

  /// Pours over the jar of `area` until `lift(frames held)` says to lift, then lifts. `lift` is
  /// asked after every frame the finger is down; the pour always ends after `mostFrames`.
  /// Returns the frames the finger was down.
  int pour(engine::testing::Harness& harness, const PlayArea& area, const PourStyle& style,
           const std::function<bool(int framesHeld)>& lift, int mostFrames) const;

 private:
  std::mt19937& random_;
  int framesPerEvent_;
};

}  // namespace autoplay
