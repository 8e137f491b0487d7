#pragma once
// Drawing a recorded frame into some rows of the offscreen frame buffer, in software. Every
// band of the offscreen renderer paints its own rows of the one shared buffer from the same
// commands and the same pictures, which it only reads. A pixel's value depends on its row and
// column alone, never on where a band starts, so a frame is the same in any number of bands.

#include "sdl_renderer_impl.h"

namespace engine::sdl {

/// Paints rows [top, bottom) of `frame`'s canvas: black, then its commands in order.
void paintRows(const SdlRenderer::Impl& frame, int top, int bottom);

}  // namespace engine::sdl
