#pragma once
// The splash: the first screen of every launch. Two seconds of a full-screen picture, input
// locked throughout, then the main menu without a transition.

#include <memory>

#include "app/ScreenLayer.h"
#include "engine/key_code.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class Splace_Screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene();

  /// The splash's input lock never touches the back key (it is never turned on here).
  Splace_Screen() : ScreenLayer(false) {}

  bool init() override;
  /// Ignores every key.
  void onKeyReleased(engine::KeyCode code) override;

  /// Replaces the splash with a new main menu, without a transition.
  void Goto_MainScreen();

  engine::Sprite* splashPicture = nullptr;
  engine::Sprite* splashBackground = nullptr;
};
