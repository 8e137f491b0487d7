#pragma once
// The web page's platform: the SDL window on the page's canvas, driven by the browser's
// animation frames. The page keeps the canvas in the game's window shape (letterboxed and
// centred by its style sheet); the host runs the same fixed 1/60 s game frames as on the desktop,
// paced to the wall clock. The canvas is drawn at the device's pixel scale while the browser
// keeps up, coarser when it does not (BackingScale). The sound is the window's (SDL_mixer on Web
// Audio); music whose file streams in after the first frame starts when it is there. When the
// game ends (the exit prompt's Quit) the sound stops and the page says thanks, since a page
// cannot close itself.

#include <memory>
#include <string>

#include "engine/result.h"

namespace engine {
class Application;
class Host;
class PauseOverlay;
}  // namespace engine

namespace engine::sdl {
class BackingScale;
class SdlPlatform;
}  // namespace engine::sdl

namespace engine::web {

class WebPlatform {
 public:
  /// Opens the SDL window on the page's canvas, with `pauseOverlay` (the page's, not owned) laid
  /// over the game while it waits after losing the focus; fails saying why when the browser
  /// gives no WebGL.
  static Result<std::unique_ptr<WebPlatform>> open(PauseOverlay* pauseOverlay);
  ~WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  /// Launches `app` on the host (engine/host.h) with the canvas and shows it; false when the
  /// application refused to launch.
  bool launch(Application& app);
  /// Gives the loop to the browser and never returns: the objects of the caller's frame stay
  /// alive while the page lives.
  [[noreturn]] void run();

  sdl::SdlPlatform& sdl() { return *sdl_; }

 private:
  explicit WebPlatform(std::unique_ptr<sdl::SdlPlatform> platform);
  static void tick(void* self);
  /// Judges the frame just shown and keeps the canvas's backing store at the scale chosen.
  void keepBackingScale(double elapsedSeconds);

  std::unique_ptr<sdl::SdlPlatform> sdl_;
  std::unique_ptr<Host> host_;  // runs the game on sdl_
  std::unique_ptr<sdl::BackingScale> backing_;
  double lastTickMs_ = 0;
};

}  // namespace engine::web
