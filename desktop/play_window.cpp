/*
 * Plays the game in a window until it is closed, the asked-for time is up or a stop signal comes.
 * The window is opened first, then the URL opener and host are set up, and only then is the
 * application made and launched. Shots and limits are handed over before play() takes control, and
 * the summary and exit code follow when it returns.
 */
#include <cmath>
#include <cstdio>

#include "engine/backends/sdl_platform.h"
#include "engine/backends/sdl_url_opener.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/standins/pause_notice.h"
#include "play.h"
#include "stop_signals.h"

namespace desktop {

int playInWindow(const CommandLine& options, const StartHook& start) {
  using engine::Director;
  engine::sdl::WindowOptions window;
  // Width and height replace the window's own defaults only when given.
  if (options.windowWidth) window.width = *options.windowWidth;
  if (options.windowHeight) window.height = *options.windowHeight;
  if (!options.screenshotDir.empty()) window.screenshotFolder = options.screenshotDir;
  engine::standins::PauseNotice pauseNotice;  // outlives the platform, declared before it
  window.pauseOverlay = &pauseNotice;

  auto opened = engine::sdl::SdlPlatform::open(window);
  if (!opened) {
    std::fprintf(stderr,
                 "quillmoor: %s.\n"
                 "To play without a display, run headless, for example:\n"
                 "  quillmoor --headless --seconds 10 --screenshot shots --shot-times 1,5,10\n",
                 opened.error().c_str());
    return 1;
  }
  // Takes the platform over from the result. It is declared before the host and the application,
  // so it outlives both.
  const std::unique_ptr<engine::sdl::SdlPlatform> platform = std::move(*opened);
  Director& director = Director::instance();
  director.setUrlOpener(std::make_unique<engine::sdl::SdlUrlOpener>());
  engine::Host host(*platform);  // the window's sound plays from here until the run ends

  auto app = start();
  if (!host.launch(*app)) {
    std::fprintf(stderr, "quillmoor: the game refused to launch\n");
    return 1;
  }
  // Unlike the headless run, no shot of the last frame is added when no times are given.
  host.scheduleShots(engine::Host::shotFrames(options.shotTimes));
  engine::RunLimits limits;
  // Without a positive --seconds the frame limit keeps its default, and the run is not timed.
  if (options.seconds && *options.seconds > 0)
    limits.frames =
        static_cast<std::uint64_t>(std::llround(*options.seconds / Director::kFrameSeconds));
  limits.stopAsked = StopSignals::requested;
  host.play(limits);
  // Counted by the platform here, while the exit code below rests on the shots the host lost.
  const std::size_t shots = platform->savedScreenshots().size();
  std::printf("quillmoor: played %llu frames (%.2f s of game time)",
              static_cast<unsigned long long>(director.getFrameCount()), director.getGameTime());
  if (shots > 0) std::printf(", %zu screenshot%s", shots, shots == 1 ? "" : "s");
  std::printf("\n");
  // A shot asked for on the command line that could not be saved fails the run, as headless.
  return host.lostShots() == 0 ? 0 : 1;
}

}  // namespace desktop
