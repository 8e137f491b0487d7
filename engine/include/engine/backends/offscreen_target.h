#pragma once
// A frame buffer in memory, painted in software in bands of rows side by side on a pool of
// threads made with it: frames without a display, for the headless player, tests and
// benchmarks. Needs no SDL video initialisation.

#include <filesystem>
#include <memory>

#include "engine/backends/sdl_renderer.h"
#include "engine/geometry.h"
#include "engine/picture.h"

namespace engine::sdl {

/// An offscreen surface of a fixed pixel size with its renderer.
class OffscreenTarget {
 public:
  /// Rows are drawn in this many bands at once, shared out over the pool's threads. A frame's
  /// pixels are the same in any number of bands.
  static constexpr int kDefaultBands = 16;

  /// A black target of `width` x `height` pixels (both positive), drawn in `bands` bands of
  /// rows (at most one per row). Throws std::invalid_argument / std::runtime_error.
  OffscreenTarget(int width, int height, int bands = kDefaultBands);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  /// The renderer drawing into this target; attach it to the director.
  SdlRenderer& renderer() { return *renderer_; }
  /// Width in pixels.
  int width() const { return width_; }
  /// Height in pixels.
  int height() const { return height_; }

  /// The whole target as straight RGBA, rows from the top.
  Picture readPixels() const;
  /// One pixel, (0, 0) being the top-left corner; out of range gives transparent black.
  Color4B pixel(int x, int y) const;
  /// Writes the target as a PNG file; false (and an error line in the log) when it cannot.
  bool savePng(const std::filesystem::path& file) const;

 private:
  struct Surface;
  int width_;
  int height_;
  std::unique_ptr<Surface> surface_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine::sdl
