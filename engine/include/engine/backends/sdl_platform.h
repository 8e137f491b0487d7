#pragma once
// The desktop window and its loop: SDL events become the engine's touches, back key and
// background/foreground moves; fixed game frames are paced to the wall clock and shown in a
// resizable window. The game keeps its shape (kWindowAspect): a window of another shape shows it
// centred between bars, and touches are mapped through those bars.
//
// Keys of the player's own: F11 fullscreen, F12 screenshot, F3 frame-time overlay, F4 outlines
// of physics bodies and joints.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/result.h"
#include "engine/window_shape.h"

namespace engine {
class Application;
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

/// One window, its renderer and the event loop that drives the director.
class SdlPlatform {
 public:
  /// Initialises SDL video and opens the window; fails saying why when there is no display (or
  /// no usable renderer).
  static Result<std::unique_ptr<SdlPlatform>> open(const WindowOptions& options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  /// Hands the window to `app`: drawing-context attributes, the view's frame size, then
  /// finishLaunching(); the window takes the view's name as its title. False when the
  /// application refused to launch. `app` must outlive the platform's loop.
  bool launch(Application& app);

  /// Handles every pending SDL event; false once the window was closed or the game asked to end.
  bool handleEvents();
  /// Runs one game frame now, regardless of the clock, and shows it.
  void runFrame();
  /// Plays until the window closes, the director is ended, `gameSeconds` of game time have run
  /// (0: no limit) or `stopAsked` (looked at between frames) says so, then flushes the settings.
  /// Returns the exit code (0).
  int run(double gameSeconds = 0, const std::function<bool()>& stopAsked = {});
  /// One turn of a loop that the host owns (a browser's animation frames): handles pending
  /// events, then runs the frames that `elapsedSeconds` of wall time made due and shows the last.
  /// False once the window was closed or the game asked to end.
  bool advance(double elapsedSeconds);

  /// Saves the frame shown now as a new PNG in the screenshot folder, never over another file
  /// (saveNewShot); returns the file it got, or an empty path when it could not be saved.
  std::filesystem::path takeScreenshot();
  /// Game frame numbers after which a screenshot is taken by itself (ascending).
  void setShotFrames(std::vector<std::uint64_t> frames);
  /// Every screenshot file written so far, oldest first.
  const std::vector<std::filesystem::path>& savedScreenshots() const;
  /// How many of the shots set by setShotFrames() could not be saved.
  std::size_t lostShots() const;

  /// The window's renderer.
  SdlRenderer& renderer();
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
