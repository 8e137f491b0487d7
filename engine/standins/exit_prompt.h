#pragma once
// The exit prompt the desktop activity stand-in shows for the main menu's back key: Quit ends
// the game, Stay (or the back key again) goes back to it. Runs headless too.

#include <functional>

#include "engine/geometry.h"
#include "engine/platform_overlay.h"
#include "overlay_ui.h"

namespace engine::standins {

class ExitPrompt final : public PlatformOverlay {
 public:
  explicit ExitPrompt(std::function<void()> onQuit);

  void show();
  void hide() { showing_ = false; }

  /// The panel and its buttons in world space for the current window size.
  Rect panel() const;
  Rect quitRect() const;
  Rect stayRect() const;

  bool isActive() const override { return showing_; }
  void draw(Renderer& renderer, Size designSize) override;
  bool handleTouch(TouchPhase phase, Vec2 world) override;
  bool handleKey(KeyCode code, bool pressed) override;

 private:
  void placeButtons();

  std::function<void()> onQuit_;
  bool showing_ = false;
  OverlayText question_{"Quit the game?", 44};
  OverlayButton quitButton_{"Quit", 36};
  OverlayButton stayButton_{"Stay", 36};
};

}  // namespace engine::standins
