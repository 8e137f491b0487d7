/*
 * Draws selected frames of a headless run into an offscreen target and writes them to a folder.
 * The target exists only when a folder was given, and its absence turns both attach and save into
 * no-ops. Once attached, a frame hook compares game time with the next due time; the hook keeps
 * this object and the harness by reference, so both must outlive its calls.
 */
#include "frame_saver.h"

#include <cstdio>
#include <system_error>

#include "autoplayer.h"
#include "engine/backends/offscreen_target.h"
#include "engine/backends/screenshot.h"
#include "engine/director.h"
#include "engine/testing/harness.h"
#include "engine/window_shape.h"

namespace autoplay {

FrameSaver::FrameSaver(std::filesystem::path folder, double everySeconds)
    : folder_(std::move(folder)), every_(everySeconds) {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  target_ = std::make_unique<engine::sdl::OffscreenTarget>(
      engine::sdl::OffscreenTarget::make(static_cast<int>(engine::kDefaultWindowSize.width),
                                         static_cast<int>(engine::kDefaultWindowSize.height))
          .value());
}

FrameSaver::~FrameSaver() = default;

void FrameSaver::attach(engine::testing::Harness& harness, Autoplayer& bot) {
  if (!target_) return;
  next_ = harness.gameTime();
  bot.setFrameHook([this, &harness] {
    // The tolerance keeps rounding in the summed times from delaying a save by a frame.
    if (harness.gameTime() + 1e-9 < next_) return;
    save(harness);
    next_ += every_;
  });
}

void FrameSaver::save(engine::testing::Harness& harness) {
  if (!target_) return;
  // Drawn only when saved: the bot's other frames stay as fast as headless frames are.
  harness.setRenderer(&target_->renderer());
  const auto file =
      engine::sdl::screenshotPath(folder_, engine::Director::instance().getFrameCount());
  if (harness.saveFrame(file)) std::printf("frame %s\n", file.string().c_str());
  harness.setRenderer(nullptr);
}

}  // namespace autoplay
