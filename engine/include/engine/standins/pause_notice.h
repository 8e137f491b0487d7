#pragma once
// What the desktop window shows while the game waits for the player to come back (the window
// lost the focus): the game's last frame dimmed under "Paused" and "Click to go on" ("Tap to go
// on" on a touch screen). A phone pauses a game in the background by itself; a desktop window
// would otherwise just freeze.

#include <memory>
#include <string>

#include "engine/platform_overlay.h"

namespace engine::standins {

class PauseNotice final : public PauseOverlay {
 public:
  PauseNotice();
  ~PauseNotice() override;
  PauseNotice(const PauseNotice&) = delete;
  PauseNotice& operator=(const PauseNotice&) = delete;

  /// Lays the notice over the game (drawn by every frame the director draws).
  void show() override;
  void hide() override;
  /// Says "Tap" instead of "Click" (the window is on a touch screen).
  void setTouchScreen(bool touch);
  /// The line under "Paused".
  const std::string& hint() const;

  bool isActive() const override { return showing_; }
  void draw(Renderer& renderer, Size designSize) override;
  /// The window takes every click while paused; a touch still queued from before the pause
  /// (the lift of a finger the window lost) is the game's, for when it runs again.
  bool handleTouch(TouchPhase /*phase*/, Vec2 /*world*/) override { return false; }

 private:
  struct Texts;
  bool showing_ = false;
  std::unique_ptr<Texts> texts_;
};

}  // namespace engine::standins
