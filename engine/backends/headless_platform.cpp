/*
 * Lets the game run with no window, drawing a frame only when a shot is asked for. open sets the
 * view's frame size and makes an offscreen target only if a shot folder is given; saveShot needs
 * that target.
 */
#include "engine/backends/headless_platform.h"

#include "engine/director.h"
#include "engine/view.h"

namespace engine::sdl {

HeadlessPlatform::HeadlessPlatform(std::optional<OffscreenTarget> target,
                                   std::filesystem::path shotFolder)
    : target_(std::move(target)), shotFolder_(std::move(shotFolder)) {}

Result<std::unique_ptr<HeadlessPlatform>> HeadlessPlatform::open(Size frameSize,
                                                                 std::filesystem::path shotFolder) {
  Director::instance().view().setFrameSize(frameSize);
  std::optional<OffscreenTarget> target;
  if (!shotFolder.empty()) {
    // Fractions of the frame size are cut off, so a side below 1 becomes 0 and make refuses it.
    auto made = OffscreenTarget::make(static_cast<int>(frameSize.width),
                                      static_cast<int>(frameSize.height));
    if (!made) return fail(made.error());
    target.emplace(std::move(made).value());
  }
  return std::unique_ptr<HeadlessPlatform>(
      new HeadlessPlatform(std::move(target), std::move(shotFolder)));
}

Result<std::filesystem::path> HeadlessPlatform::saveShot(std::uint64_t frame) {
  if (!target_) return fail("no folder for shots was given");
  // Drawn only for the shot: the rest of a headless run is pure game time.
  Director& director = Director::instance();
  // The renderer is attached for this one draw and then detached, leaving the director with none
  // between shots.
  director.setRenderer(&target_->renderer());
  director.drawFrame();
  director.setRenderer(nullptr);
  return target_->saveShot(shotFolder_, frame);
}

}  // namespace engine::sdl
