#pragma once
// The main menu: the two mode buttons, and the settings tab that slides out a tray with the
// music switch, the sound switch and the fish-shop button. Its back key goes to the exit
// prompt of the platform.

#include <memory>

#include "app/ScreenLayer.h"
#include "engine/key_code.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class Main_Screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene();

  /// The menu leaves the back key out of its input lock: it works from 2.0 s on.
  Main_Screen() : ScreenLayer(false) {}

  bool init() override;
  void onTouchEnded(engine::Touch& touch) override;
  /// Back key: the platform's exit prompt.
  void onKeyReleased(engine::KeyCode code) override;

  /// Level mode, through a 0.5 s fade.
  void ReplacePlayArea();
  /// Time-attack mode, through a 0.5 s fade.
  void ReplacePlayArea2();

  engine::Sprite* menuBackground = nullptr;
  bool settingsOpen = false;
  engine::Sprite* titleSprite = nullptr;
  engine::Sprite* questButton = nullptr;
  engine::Sprite* timerButton = nullptr;
  engine::Sprite* settingsPanel = nullptr;
  engine::Sprite* settingsButton = nullptr;
  engine::Sprite* shopButton = nullptr;
  engine::Sprite* musicButton = nullptr;
  engine::Sprite* soundButton = nullptr;

 private:
  engine::Sprite* addButton(const char* picture, engine::Vec2 position);
  void slideIn(engine::Sprite* sprite, engine::Vec2 target);
  void toggleTray();
  void toggleMusic();
  void toggleSound();
  /// End of the shop button's press pulse.
  void openShop();
};
