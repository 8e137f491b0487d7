/*
 * Plays the game without a window for a fixed number of frames. The options become a frame limit
 * and a list of frames to save, then the platform is opened, the application launched through the
 * host and the frames run. A summary goes to standard output, and the exit code tells whether
 * every asked-for shot was saved.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backends/headless_platform.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/window_shape.h"
#include "play.h"
#include "stop_signals.h"

namespace desktop {

namespace {
// Game seconds to run when --seconds is not given.
constexpr double kDefaultHeadlessSeconds = 5.0;
}  // namespace

int playHeadless(const CommandLine& options, const StartHook& start) {
  using engine::Director;
  Director& director = Director::instance();
  const int width =
      options.windowWidth.value_or(static_cast<int>(engine::kDefaultWindowSize.width));
  const int height =
      options.windowHeight.value_or(static_cast<int>(engine::kDefaultWindowSize.height));

  double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  // Shot times are ascending, so back() is the latest: shots at 1 and 12 stretch the default run
  // to 12 s. A given --seconds is kept as it is.
  if (!options.seconds && !options.shotTimes.empty())
    seconds = std::max(seconds, options.shotTimes.back());
  engine::RunLimits limits;
  // Rounded, not cut off, so a quotient a hair under 300 still gives 300 frames.
  limits.frames = static_cast<std::uint64_t>(std::llround(seconds / Director::kFrameSeconds));
  limits.stopAsked = StopSignals::requested;
  std::vector<std::uint64_t> shots = engine::Host::shotFrames(options.shotTimes);
  // A screenshot folder without shot times asks for one picture, of the last frame.
  if (!options.screenshotDir.empty() && shots.empty()) shots.push_back(limits.frames);

  auto platform = engine::sdl::HeadlessPlatform::open(
      {static_cast<float>(width), static_cast<float>(height)},
      shots.empty() ? std::filesystem::path() : options.screenshotDir);
  if (!platform) {
    std::fprintf(stderr, "quillmoor: could not start: %s\n", platform.error().c_str());
    return 1;
  }
  auto app = start();
  // The host uses the platform by reference; declared later, it is destroyed first.
  engine::Host host(**platform);
  if (!host.launch(*app)) {
    std::fprintf(stderr, "quillmoor: the game refused to launch\n");
    return 1;
  }
  host.scheduleShots(std::move(shots));
  host.runFrames(limits);
  const std::size_t saved = host.savedShots().size();
  std::printf("quillmoor: ran %llu frames (%.2f s of game time) headless at %dx%d",
              static_cast<unsigned long long>(director.getFrameCount()), director.getGameTime(),
              width, height);
  if (!options.screenshotDir.empty()) {
    std::printf(", %zu screenshot%s in %s", saved, saved == 1 ? "" : "s",
                options.screenshotDir.c_str());
  }
  std::printf("\n");
  return host.lostShots() == 0 ? 0 : 1;
}

}  // namespace desktop
