#include "engine/backends/offscreen_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/backends/screenshot.h"
#include "sdl_renderer_impl.h"

namespace engine::sdl {

struct OffscreenTarget::Surface {
  SDL_Surface* pixels = nullptr;
  ~Surface() {
    if (pixels != nullptr) SDL_FreeSurface(pixels);
  }
};

OffscreenTarget::OffscreenTarget(int width, int height, int bandCount)
    : width_(width), height_(height), surface_(std::make_unique<Surface>()) {
  if (width <= 0 || height <= 0 || bandCount <= 0) {
    throw std::invalid_argument("offscreen target needs a positive size and band count, not " +
                                std::to_string(width) + "x" + std::to_string(height) + " in " +
                                std::to_string(bandCount));
  }
  // One 32-bit word a pixel in a picture's byte order, which the painter writes and SDL
  // converts when the frame is read back.
  SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888);
  if (all == nullptr) {
    throw std::runtime_error(std::string("cannot make an offscreen frame: ") + SDL_GetError());
  }
  surface_->pixels = all;
  SdlRenderer::Impl::Canvas canvas;
  canvas.pixels = static_cast<std::uint32_t*>(all->pixels);
  canvas.stride = all->pitch / 4;
  canvas.width = width;
  canvas.height = height;
  canvas.bands = std::min(bandCount, height);
  renderer_ = std::make_unique<SdlRenderer>(
      std::make_unique<SdlRenderer::Impl>(canvas, [all] { return surfacePixels(all); }));
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer paints into the surface, so it goes first.
  renderer_.reset();
  surface_.reset();
}

Picture OffscreenTarget::readPixels() const { return surfacePixels(surface_->pixels); }

Color4B OffscreenTarget::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B{0, 0, 0, 0};
  const SDL_Surface* s = surface_->pixels;
  const auto* row =
      static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
  Color4B c;
  SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
  c.a = 255;
  return c;
}

bool OffscreenTarget::savePng(const std::filesystem::path& file) const {
  return engine::sdl::savePng(readPixels(), file);
}

}  // namespace engine::sdl
