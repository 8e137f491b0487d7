#pragma once
// The end of a time-attack run: why the last jar failed, the score of the last filled jar, the
// number of jars filled, and a replay button that starts a new run. Opening it refills the clock
// for the next run, whichever way that run is started.

#include <memory>

#include "app/ScreenLayer.h"
#include "engine/key_code.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameOver_Time : public ScreenLayer {
 public:
  /// A plain scene holding a new time-mode game-over screen.
  static std::unique_ptr<engine::Scene> createScene();

  /// Refills the clock (ProgressTime 200) and builds the screen. Returns true.
  bool init() override;
  /// Replay button: clears the run's count and score, then ReplaceLevel after its pulse.
  void onTouchEnded(engine::Touch& touch) override;
  /// Back key: a new main menu with a 0.5 s fade.
  void onKeyReleased(engine::KeyCode code) override;
  /// A new time-attack play area with a 0.5 s fade.
  void ReplaceLevel();

  // touchPoint is the screen base's.
  engine::Sprite* bgSprite = nullptr;      ///< "GO_BG.png"
  engine::Sprite* reasonSprite = nullptr;  ///< "GO_Not_Enough.png" or "GO_OverFill.png"
  engine::Sprite* popupSprite = nullptr;   ///< "GO_TIme_Popup.png"
  engine::Sprite* replayButton = nullptr;  ///< "GO_Replay.png"
  engine::Label* scoreLabel = nullptr;     ///< CurrentScore: the last filled jar's puffers
  engine::Label* jarCountLabel = nullptr;  ///< HowMuchJarFill: the jars filled in the run
  engine::Label* adviceLabel = nullptr;    ///< the count of the jar that ended the run, and why
};
