#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/backends/offscreen_target.h"
#include "engine/backends/screenshot.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/view.h"
#include "engine/window_shape.h"
#include "play.h"
#include "stop_signals.h"

namespace desktop {

namespace {
constexpr double kDefaultHeadlessSeconds = 5.0;
}  // namespace

std::vector<std::uint64_t> shotFrames(const std::vector<double>& seconds) {
  std::vector<std::uint64_t> frames;
  frames.reserve(seconds.size());
  for (double t : seconds) {
    frames.push_back(static_cast<std::uint64_t>(std::llround(t / engine::Director::kFrameSeconds)));
  }
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  return frames;
}

int playHeadless(const CommandLine& options, const StartHook& start) {
  using engine::Director;
  Director& director = Director::instance();
  const int width =
      options.windowWidth.value_or(static_cast<int>(engine::kDefaultWindowSize.width));
  const int height =
      options.windowHeight.value_or(static_cast<int>(engine::kDefaultWindowSize.height));
  director.view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});

  double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  if (!options.seconds && !options.shotTimes.empty())
    seconds = std::max(seconds, options.shotTimes.back());
  const auto totalFrames =
      static_cast<std::uint64_t>(std::llround(seconds / Director::kFrameSeconds));
  std::vector<std::uint64_t> shots = shotFrames(options.shotTimes);
  if (!options.screenshotDir.empty() && shots.empty()) shots.push_back(totalFrames);

  // Frames are drawn only when a shot needs them: the rest of a headless run is pure game time.
  std::optional<engine::sdl::OffscreenTarget> target;
  if (!shots.empty()) {
    auto made = engine::sdl::OffscreenTarget::make(width, height);
    if (!made) {
      std::fprintf(stderr, "quillmoor: could not start: %s\n", made.error().c_str());
      return 1;
    }
    target.emplace(std::move(made).value());
  }

  auto app = start();
  engine::DrawingContextAttributes attributes;
  app->setDrawingContextAttributes(attributes);
  // What hides the game (a rewarded video) sends it to the background here too.
  director.lifecycle().attach(app.get());
  struct Detach {
    ~Detach() { Director::instance().lifecycle().attach(nullptr); }
  } detach;
  if (!app->finishLaunching()) {
    std::fprintf(stderr, "quillmoor: the game refused to launch\n");
    return 1;
  }

  int saved = 0;
  int lost = 0;
  std::size_t nextShot = 0;
  auto takeDueShots = [&](std::uint64_t frame) {
    if (nextShot >= shots.size() || shots[nextShot] > frame) return;
    while (nextShot < shots.size() && shots[nextShot] <= frame) ++nextShot;
    director.setRenderer(&target->renderer());
    director.drawFrame();
    director.setRenderer(nullptr);
    // A shot that cannot be saved says why on stderr, and the run then fails.
    if (target->saveShot(options.screenshotDir, frame)) {
      ++saved;
    } else {
      ++lost;
    }
  };
  takeDueShots(0);
  for (std::uint64_t i = 1;
       i <= totalFrames && !director.isQuitRequested() && !StopSignals::requested(); ++i) {
    director.runFrame();
    takeDueShots(i);
  }
  director.settings().flush();
  std::printf("quillmoor: ran %llu frames (%.2f s of game time) headless at %dx%d",
              static_cast<unsigned long long>(director.getFrameCount()), director.getGameTime(),
              width, height);
  if (!options.screenshotDir.empty()) {
    std::printf(", %d screenshot%s in %s", saved, saved == 1 ? "" : "s",
                options.screenshotDir.c_str());
  }
  std::printf("\n");
  return lost == 0 ? 0 : 1;
}

}  // namespace desktop
