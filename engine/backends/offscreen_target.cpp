#include "engine/backends/offscreen_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backends/screenshot.h"
#include "sdl_renderer_impl.h"

namespace engine::sdl {

struct OffscreenTarget::Surface {
  SDL_Surface* pixels = nullptr;
  struct Band {
    SDL_Surface* rows = nullptr;  // a view of all of `pixels`, drawn only within its rows
    SDL_Renderer* renderer = nullptr;
  };
  std::vector<Band> bands;
  ~Surface() {
    for (Band& b : bands) {
      if (b.renderer != nullptr) SDL_DestroyRenderer(b.renderer);
      if (b.rows != nullptr) SDL_FreeSurface(b.rows);
    }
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
  auto fail = [] {
    throw std::runtime_error(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
  };
  // XRGB is the software blitters' own format; a frame needs no alpha channel.
  SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (all == nullptr) fail();
  surface_->pixels = all;
  std::vector<SdlRenderer::Impl::Band> bands;
  const int count = std::min(bandCount, height);
  for (int i = 0; i < count; ++i) {
    const int top = height * i / count;
    const int rows = height * (i + 1) / count - top;
    Surface::Band band;
    band.rows = SDL_CreateRGBSurfaceWithFormatFrom(all->pixels, width, height, 32, all->pitch,
                                                   SDL_PIXELFORMAT_RGB888);
    if (band.rows != nullptr) band.renderer = SDL_CreateSoftwareRenderer(band.rows);
    surface_->bands.push_back(band);
    if (band.renderer == nullptr) fail();
    SdlRenderer::Impl::Band drawn;
    drawn.sdl = band.renderer;
    drawn.top = top;
    drawn.height = rows;
    drawn.clipped = true;
    bands.push_back(std::move(drawn));
  }
  renderer_ = std::make_unique<SdlRenderer>(std::make_unique<SdlRenderer::Impl>(
      std::move(bands), /*presents=*/false, [all] { return surfacePixels(all); }));
}

OffscreenTarget::~OffscreenTarget() {
  // Textures belong to the SDL renderers, so they go first.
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
