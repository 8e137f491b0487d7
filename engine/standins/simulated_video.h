#pragma once
// The simulated rewarded video the desktop ads stand-in lays over the game: a moving picture,
// a countdown to the reward, a close button and a "learn more" button. It runs headless too:
// the countdown advances with the frames and the buttons take real touches; only the drawing
// needs a renderer.

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/platform_overlay.h"
#include "overlay_ui.h"

namespace engine::standins {

class SimulatedVideo final : public PlatformOverlay {
 public:
  /// Called when the player closes the video, with whether it was watched to the end.
  using CloseHandler = std::function<void(bool watchedToEnd)>;
  /// Called when the player follows the ad ("learn more").
  using LeaveHandler = std::function<void()>;

  SimulatedVideo(CloseHandler onClose, LeaveHandler onLeave);

  /// Shows a video of `seconds` for `placement` (ad unit `unitId`) over the game.
  void start(const std::string& placement, const std::string& unitId, float seconds);
  /// Takes the video down as if the close button had been tapped.
  void close();

  float secondsLeft() const;
  bool watchedToEnd() const { return showing_ && elapsed_ >= length_; }
  /// The buttons in world space for the current window size.
  Rect closeRect() const;
  Rect learnMoreRect() const;

  bool isActive() const override { return showing_; }
  void update(float dt) override;
  void draw(Renderer& renderer, Size designSize) override;
  /// Every touch is the video's while it shows.
  bool handleTouch(TouchPhase phase, Vec2 world) override;
  /// Every key too; the back key closes, like the close button.
  bool handleKey(KeyCode code, bool pressed) override;

 private:
  void refreshCountdown();
  void placeButtons();
  void drawPicture(Renderer& renderer, const Rect& area) const;

  CloseHandler onClose_;
  LeaveHandler onLeave_;
  bool showing_ = false;
  float elapsed_ = 0.0f;
  float length_ = 0.0f;
  OverlayText title_{"", 30};
  OverlayText unit_{"", 20};
  OverlayText countdown_{"", 34};
  OverlayButton closeButton_{"X", 40};
  OverlayButton learnMoreButton_{"Learn more", 30};
};

}  // namespace engine::standins
