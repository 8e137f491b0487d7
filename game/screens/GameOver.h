#pragma once
// The end of a level-mode game: why the jar failed, the score, a new best score saved, and a
// replay button that starts level mode again.

#include <memory>

#include "app/ScreenLayer.h"
#include "engine/key_code.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameOver : public ScreenLayer {
 public:
  /// A plain scene holding a new game-over screen.
  static std::unique_ptr<engine::Scene> createScene();

  /// Builds the screen, saves a new best score and clears CurrentScore. Returns true.
  bool init() override;
  /// Replay button: after its pulse, ReplaceLevel.
  void onTouchEnded(engine::Touch& touch) override;
  /// Back key: a new main menu with a 0.5 s fade.
  void onKeyReleased(engine::KeyCode code) override;
  /// A new level play area with a 0.5 s fade.
  void ReplaceLevel();

  // touchPoint is the screen base's.
  engine::Sprite* bgSprite = nullptr;      ///< "GO_BG.png"
  engine::Sprite* popupSprite = nullptr;   ///< "GO_Popup.png"
  engine::Sprite* reasonSprite = nullptr;  ///< "GO_Not_Enough.png" or "GO_OverFill.png"
  engine::Sprite* replayButton = nullptr;  ///< "GO_Replay.png"
  engine::Label* scoreLabel = nullptr;     ///< CurrentScore as it was when the screen opened
  engine::Label* adviceLabel = nullptr;    ///< the lost jar's count and which way to go
};
