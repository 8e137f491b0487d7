#pragma once
// The game's window shape. The screens lay out a 768 x 1024 design and squeeze their layers to
// 0.78 of its height (the tall-phone fit), so pictures keep their proportions only on a window of
// width : height = 0.78 x 768 : 1024. Platforms keep that shape, letterboxing any other window.

#include "engine/geometry.h"

namespace engine {

/// Width over height of the game's window: 0.78 x 768 / 1024 = 0.585.
inline constexpr float kWindowAspect = 0.78f * 768.0f / 1024.0f;

/// Default window and headless frame in pixels: the game's shape, and it fits a 1080p desktop.
inline constexpr Size kDefaultWindowSize{540, 924};

/// Colour of the bars around the game's area in a window of another shape (the deep sea of the
/// game's art).
inline constexpr Color4B kLetterboxColor{18, 69, 115, 255};

/// The largest whole-pixel area of width : height `aspect` centred in `frame` (pixels): origin is
/// its offset from the frame's top-left corner. A frame within a pixel of the shape is used whole.
Rect letterbox(Size frame, float aspect = kWindowAspect);

}  // namespace engine
