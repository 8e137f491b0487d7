#pragma once
// The game's window shape. The screens lay out a 768 x 1024 design and squeeze their layers to
// 0.78 of its height (the tall-phone fit), so pictures keep their proportions only on a window of
// width : height = 0.78 x 768 : 1024. Platforms keep that shape, letterboxing any other window.

#include "engine/geometry.h"

namespace engine {

/// The screens' vertical squeeze of the 768 x 1024 design: on the game's window a design unit
/// is 1 / 0.78 times as tall as it is wide, so what the platform draws in design units over the
/// game squeezes its height by this to keep its proportions.
inline constexpr float kTallScreenSqueeze = 0.78f;

/// Width over height of the game's window: 0.78 x 768 / 1024 = 0.585.
inline constexpr float kWindowAspect = kTallScreenSqueeze * 768.0f / 1024.0f;

/// Default window and headless frame in pixels: the game's shape, and it fits a 1080p desktop.
inline constexpr Size kDefaultWindowSize{540, 924};

/// Colour of the bars around the game's area in a window of another shape (the deep sea of the
/// game's art).
inline constexpr Color4B kLetterboxColor{18, 69, 115, 255};

/// The largest whole-pixel area of width : height `aspect` centred in `frame` (pixels): origin is
/// its offset from the frame's top-left corner. A frame within a pixel of the shape is used whole.
Rect letterbox(Size frame, float aspect = kWindowAspect);

}  // namespace engine
