/*
 * Owns an in-memory frame that a software renderer paints, and reads it back as a picture, a
 * single pixel or a PNG. The constructor hands the surface's memory to the renderer as a canvas,
 * so the surface must outlive the renderer; moving and destroying keep to that order. Saving first
 * copies the frame through copyToSave, which turns a lack of memory into an ordinary failure.
 */
#include "engine/backends/offscreen_target.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/backends/screenshot.h"
#include "engine/debug_log.h"
#include "sdl_renderer_impl.h"

namespace engine::sdl {

// Sole owner of the SDL surface. It sits on the heap behind a unique_ptr, so moving the target
// leaves the surface's address unchanged.
struct OffscreenTarget::Surface {
  SDL_Surface* pixels = nullptr;
  ~Surface() {
    if (pixels != nullptr) SDL_FreeSurface(pixels);
  }
};

Result<OffscreenTarget> OffscreenTarget::make(int width, int height, int bands) {
  if (width <= 0 || height <= 0 || bands <= 0) {
    return fail("an offscreen frame needs a positive size and band count, not " +
                std::to_string(width) + "x" + std::to_string(height) + " in " +
                std::to_string(bands));
  }
  // One 32-bit word a pixel in a picture's byte order, which the painter writes and SDL
  // converts when the frame is read back.
  auto surface = std::make_unique<Surface>();
  surface->pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888);
  if (surface->pixels == nullptr) {
    return fail("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                " offscreen frame (" + SDL_GetError() + ")");
  }
  return OffscreenTarget(width, height, std::move(surface), bands);
}

OffscreenTarget::OffscreenTarget(int width, int height, std::unique_ptr<Surface> surface, int bands)
    : width_(width), height_(height), surface_(std::move(surface)) {
  SDL_Surface* all = surface_->pixels;
  SdlRenderer::Impl::Canvas canvas;
  canvas.pixels = static_cast<std::uint32_t*>(all->pixels);
  // The painter steps in 32-bit pixels, but SDL gives the pitch in bytes: a pitch of 400 is a
  // stride of 100.
  canvas.stride = all->pitch / 4;
  canvas.width = width;
  canvas.height = height;
  // No more bands than rows, so 8 bands asked of a 4-row frame become 4.
  canvas.bands = std::min(bands, height);
  // The read-back function captures the surface pointer and not `this`, so it still works after
  // the target has been moved.
  renderer_ = std::make_unique<SdlRenderer>(
      std::make_unique<SdlRenderer::Impl>(canvas, [all] { return surfacePixels(all); }));
}

OffscreenTarget::OffscreenTarget(OffscreenTarget&&) noexcept = default;

// The old surface is freed when surface_ is assigned, so the old renderer has to be gone by then.
// The new renderer arrives with the surface it already points into.
OffscreenTarget& OffscreenTarget::operator=(OffscreenTarget&& other) noexcept {
  renderer_.reset();  // paints into the surface it replaces
  width_ = other.width_;
  height_ = other.height_;
  surface_ = std::move(other.surface_);
  renderer_ = std::move(other.renderer_);
  return *this;
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer paints into the surface, so it goes first.
  renderer_.reset();
  surface_.reset();
}

Picture OffscreenTarget::readPixels() const { return surfacePixels(surface_->pixels); }

// A position outside the frame gives alpha 0, while one inside gives 255, so a caller can tell it
// from a black pixel.
Color4B OffscreenTarget::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B{0, 0, 0, 0};
  const SDL_Surface* s = surface_->pixels;
  const auto* row =
      static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
  Color4B c;
  SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
  // The format's top byte is not alpha, and the painter leaves it at 0, so opacity is set here.
  c.a = 255;
  return c;
}

// False covers both a failed copy and a failed write; only the former is logged here.
bool OffscreenTarget::savePng(const std::filesystem::path& file) const {
  const std::optional<Picture> frame = copyToSave(file.string());
  return frame && engine::sdl::savePng(*frame, file);
}

Result<std::filesystem::path> OffscreenTarget::saveShot(const std::filesystem::path& folder,
                                                        std::uint64_t frame) const {
  const std::optional<Picture> pixels = copyToSave("a shot in " + folder.string());
  if (!pixels) return fail("not enough memory to save a shot in " + folder.string());
  return saveNewShot(*pixels, folder, frame);
}

// Only std::bad_alloc becomes an empty result; other exceptions pass through. `what` is used just
// for the log message.
std::optional<Picture> OffscreenTarget::copyToSave(const std::string& what) const {
  try {
    return readPixels();
  } catch (const std::bad_alloc&) {
    // A frame that only just fitted in memory may have no room left for its copy.
    errorLog("screenshot", "not enough memory to save " + what);
    return std::nullopt;
  }
}

}  // namespace engine::sdl
