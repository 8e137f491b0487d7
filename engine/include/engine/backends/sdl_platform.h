#pragma once
// The desktop window: SDL events become the engine's touches, back key and
// background/foreground moves, and the host's frames, paced to the wall clock, are shown in a
// resizable window. The game keeps its shape (kWindowAspect): a window of another shape shows it
// centred between bars, and touches are mapped through those bars.
//
// Keys of the player's own: F11 fullscreen, F12 screenshot, F3 frame-time overlay, F4 outlines
// of physics bodies and joints.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/platform.h"
#include "engine/result.h"
#include "engine/window_shape.h"

namespace engine {
class PauseOverlay;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer;

/// Shows `text` to the player in a message box of its own, before any game window exists, and
/// waits until it is closed. False when there is no display to show it on (none named, or only
/// one of SDL's drivers that show nothing).
bool showMessage(const std::string& title, const std::string& text);

/// How the window starts.
struct WindowOptions {
  int width = static_cast<int>(kDefaultWindowSize.width);    ///< pixels
  int height = static_cast<int>(kDefaultWindowSize.height);  ///< pixels
  /// SDL's software renderer even where a GPU one exists (tests, odd drivers).
  bool softwareRenderer = false;
  /// Where F12 and scripted shots write their PNG files (made when missing).
  std::filesystem::path screenshotFolder = ".";
  /// Laid over the game while the window waits for the player after losing the focus (the
  /// program's own, living longer than the platform); without one the game only waits.
  PauseOverlay* pauseOverlay = nullptr;
};

/// One window and its renderer: the platform the desktop game runs on through the host
/// (engine/host.h), which runs the frames paced to the window's clock.
class SdlPlatform final : public Platform {
 public:
  /// Initialises SDL video and opens the window; fails saying why when there is no display (or
  /// no usable renderer).
  static Result<std::unique_ptr<SdlPlatform>> open(const WindowOptions& options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  /// The window's renderer under the frame-time overlay (F3): what the game is drawn with.
  Renderer* renderer() override;
  /// SDL_mixer on the default sound device (SdlAudioEngine), silent when there is none.
  std::unique_ptr<AudioEngine> openAudio() override;
  /// The window takes the view's name as its title.
  void launched() override;
  /// Handles every pending SDL event; false once the window was closed.
  bool handleEvents(Host& host) override;
  /// Saves the frame shown now as a new PNG in the screenshot folder, never over another file
  /// (saveNewShot), named for game frame `frame`.
  Result<std::filesystem::path> saveShot(std::uint64_t frame) override;
  double now() override;
  void waitFor(double seconds, bool forEvents) override;
  void noteFrameWork(double seconds) override;

  /// Saves the frame shown now, as F12 does (saveShot() of the current frame); returns the file
  /// it got, or an empty path when it could not be saved.
  std::filesystem::path takeScreenshot();
  /// Every screenshot file written so far (F12 and scheduled), oldest first.
  const std::vector<std::filesystem::path>& savedScreenshots() const;

  /// The window's own renderer.
  SdlRenderer& sdlRenderer();
  /// The window's title (the view's name once the game has launched).
  std::string windowTitle() const;
  /// Size of the window in pixels (the view's frame is the game's area of it).
  Size windowSize() const;
  /// Resizes the window (as a player dragging its border would).
  void setWindowSize(int width, int height);
  /// Switches between a window and desktop fullscreen.
  void toggleFullscreen();
  /// True while desktop fullscreen is on.
  bool isFullscreen() const;
  /// True between the application's enterBackground() and enterForeground().
  bool isInBackground() const;
  /// True from the window losing the focus until the player clicks in it: the game is in the
  /// background and a "click to go on" notice lies over its last frame.
  bool isPaused() const;

 private:
  struct Impl;
  explicit SdlPlatform(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
