#pragma once
// A frame buffer in memory, painted in software in bands of rows side by side on a pool of
// threads made with it: frames without a display, for the headless player, tests and
// benchmarks. Needs no SDL video initialisation.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/sdl_renderer.h"
#include "engine/geometry.h"
#include "engine/picture.h"
#include "engine/result.h"

namespace engine::sdl {

/// An offscreen surface of a fixed pixel size with its renderer.
class OffscreenTarget {
 public:
  /// Rows are drawn in this many bands at once, shared out over the pool's threads. A frame's
  /// pixels are the same in any number of bands.
  static constexpr int kDefaultBands = 16;

  /// A black target of `width` x `height` pixels, drawn in `bands` bands of rows (at most one
  /// per row); fails saying why for a size or band count that is not positive, or a frame too
  /// big for the memory there is.
  static Result<OffscreenTarget> make(int width, int height, int bands = kDefaultBands);
  ~OffscreenTarget();
  OffscreenTarget(OffscreenTarget&&) noexcept;
  OffscreenTarget& operator=(OffscreenTarget&&) noexcept;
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
  /// Saves the target as a new shot of game frame `frame` in `folder` (saveNewShot()): the file
  /// it made, or why there is none (a full disk, no memory left for the frame's copy).
  Result<std::filesystem::path> saveShot(const std::filesystem::path& folder,
                                         std::uint64_t frame) const;

 private:
  struct Surface;
  // The frame as a picture to save `what`; none, said in the log, when memory is short.
  std::optional<Picture> copyToSave(const std::string& what) const;
  OffscreenTarget(int width, int height, std::unique_ptr<Surface> surface, int bands);
  int width_;
  int height_;
  std::unique_ptr<Surface> surface_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine::sdl
