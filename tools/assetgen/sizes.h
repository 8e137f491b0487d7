#pragma once
// Picture sizes that game rules depend on: the fish and marker boxes are what the play area's
// overlap checks test, and the strip sets how far a falling fish can get between two checks.

namespace assetgen {

/// Fish node scale in the play areas.
inline constexpr double kFishNodeScale = 0.4;
/// A 50-pixel small fish at scale 0.4 is 20 units across: a body of radius 10.
inline constexpr int kSmallFishSize = 50;
/// A 125-pixel puffer at scale 0.4 is 50 units across: a body of radius 25.
inline constexpr int kPufferSize = 125;
inline constexpr double kSmallFishRadius = 10;
inline constexpr double kPufferRadius = 25;

/// Fill marker picture; taller than wide so that it looks round under the play area's
/// vertical squeeze of 0.78.
inline constexpr int kMarkerWidth = 28;
inline constexpr int kMarkerHeight = 36;

/// "PA_Dummy.png": the play areas scale it 5 (levels) or 4 (time attack) times in width.
inline constexpr int kStripWidth = 48;
inline constexpr int kStripHeight = 130;
inline constexpr double kStripCentreY = 50;
inline constexpr double kTableLeft = 150;
inline constexpr double kTableRight = 600;

/// Height of the full-screen backgrounds of the screens with the tall-screen fit (play areas,
/// game over, splash): they are stretched by 1.285 inside a layer squeezed by 0.78 and shifted
/// up by 113, so a 1024-high picture would leave the bottom 112 rows of the window bare.
inline constexpr int kFittedBackgroundHeight = 1250;

/// The play areas' vertical squeeze (tall-screen fit) and the menus' button scale.
inline constexpr double kTallSqueeze = 0.78;
inline constexpr double kButtonSqueeze = 0.75;

/// The game's window (width : height = 0.78 x 768 : 1024) shows a design unit this many times as
/// tall as it is wide, which undoes the tall-screen squeeze: what the play areas squeeze by 0.78
/// is upright on screen, and what a screen shows at its normal scale is stretched by 1 / 0.78.
inline constexpr double kWindowStretch = 1 / kTallSqueeze;

/// Height of a picture that the game shows at vertical scale `scaleY` (over its horizontal one)
/// so that it looks `visualHeight` high on the window.
constexpr int canvasHeight(double visualHeight, double scaleY) {
  // Heights are positive, so adding a half rounds (std::lround is not constexpr).
  const double height = visualHeight / (scaleY * kWindowStretch);
  return static_cast<int>(height + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

}  // namespace assetgen
