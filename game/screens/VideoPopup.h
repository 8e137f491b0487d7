#pragma once
// The rewarded-video offer that the level play area lays over itself on every fourth failed
// level: watch a video for a second chance at the same level, or decline and go on to the
// game-over screen.

#include <memory>

#include "app/ScreenLayer.h"
#include "bridge/RewardedVideoWait.h"
#include "engine/key_code.h"

namespace engine {
class Layer;
class Menu;
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

class VideoPopup : public ScreenLayer {
 public:
  /// The popup layer; the play area adds it over itself at z-order 50.
  static std::unique_ptr<VideoPopup> create();
  /// A scene holding one popup (the play area adds the layer itself instead).
  static std::unique_ptr<engine::Scene> createScene();

  VideoPopup() = default;
  ~VideoPopup() override;

  bool init() override;
  /// Polls the video asked for by Replace_Video while it is awaited.
  void update(float dt) override;
  /// Back key: on to the game-over screen, keeping LevelCounter.
  void onKeyReleased(engine::KeyCode code) override;

  /// Action of watchButton: press pulse, then Replace_Video; nothing while a video is awaited.
  void YesMethod();
  /// Action of cancelButton: LevelCounter back to 1 at once, press pulse, then game over.
  void NoMethod();
  /// Requests the rewarded video and starts waiting for its outcome.
  void Replace_Video();
  /// The popup's part of the give-up, 10 s after each request: hides the loading overlay.
  void Video_NotAvailable();
  /// Ends the application (not used: the popup has no close button).
  void menuCloseCallback();

  engine::MenuItem* loadingBackdrop = nullptr;
  engine::Menu* loadingMenu = nullptr;
  engine::Sprite* loadingSpinner = nullptr;
  engine::Layer* popupLayer = nullptr;
  engine::Sprite* popupPanel = nullptr;
  engine::MenuItem* dimBackdrop = nullptr;
  engine::Menu* dimMenu = nullptr;
  engine::MenuItem* watchButton = nullptr;
  engine::MenuItem* cancelButton = nullptr;
  engine::Menu* buttonMenu = nullptr;
  /// Busy from the tap on watchButton until the wait it starts ends.
  RewardedVideoWait videoWait{*this};

 private:
  void showLoading(bool visible);
  /// What a video watched to the end grants: the failed level again, LevelCounter unchanged.
  void grantSecondChance();
};
