#include "engine/backends/offscreen_target.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/backends/screenshot.h"
#include "sdl_renderer_impl.h"

namespace engine::sdl {

struct OffscreenTarget::Surface {
  SDL_Surface* pixels = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Surface() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (pixels != nullptr) SDL_FreeSurface(pixels);
  }
};

OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(width), height_(height), surface_(std::make_unique<Surface>()) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("offscreen target needs a positive size, not " +
                                std::to_string(width) + "x" + std::to_string(height));
  }
  // XRGB is the software blitters' fastest format; the alpha channel of a frame is not needed.
  surface_->pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_->pixels != nullptr)
    surface_->renderer = SDL_CreateSoftwareRenderer(surface_->pixels);
  if (surface_->renderer == nullptr) {
    throw std::runtime_error(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
  }
  renderer_ = std::make_unique<SdlRenderer>(
      std::make_unique<SdlRenderer::Impl>(surface_->renderer, /*presents=*/false));
}

OffscreenTarget::~OffscreenTarget() {
  // Textures belong to the SDL renderer, so they go before it.
  renderer_.reset();
  surface_.reset();
}

Picture OffscreenTarget::readPixels() const { return readRendererPixels(surface_->renderer); }

Color4B OffscreenTarget::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B{0, 0, 0, 0};
  SDL_RenderFlush(surface_->renderer);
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
