#pragma once
// The platform without a display: nothing is shown and no event comes; frames run as fast as
// the CPU allows, and only the frames saved as shots are drawn, into an offscreen frame.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/backends/offscreen_target.h"
#include "engine/geometry.h"
#include "engine/platform.h"
#include "engine/result.h"

namespace engine::sdl {

class HeadlessPlatform final : public Platform {
 public:
  /// A platform whose view has a frame of `frameSize` pixels; shots are saved in `shotFolder`,
  /// and an empty folder takes none (then no offscreen frame is made). Fails, saying why, when
  /// the offscreen frame cannot be made (too big for the memory there is).
  static Result<std::unique_ptr<HeadlessPlatform>> open(Size frameSize,
                                                        std::filesystem::path shotFolder);

  Renderer* renderer() override { return nullptr; }
  bool handleEvents(Host&) override { return true; }
  Result<std::filesystem::path> saveShot(std::uint64_t frame) override;

 private:
  HeadlessPlatform(std::optional<OffscreenTarget> target, std::filesystem::path shotFolder);
  std::optional<OffscreenTarget> target_;
  std::filesystem::path shotFolder_;
};

}  // namespace engine::sdl
