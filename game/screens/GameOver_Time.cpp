#include "screens/GameOver_Time.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "app/ScreenParts.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/FailAdvice.h"

namespace {

constexpr engine::Color4B kScoreColour{58, 175, 31, 255};

// Why the run ended; every way to this screen writes HowFail first.
const char* reasonPicture() {
  switch (HowFail) {
    case HowFailed::kNotEnough:
      return "GO_Not_Enough.png";
    case HowFailed::kTimeUp:
      return "GO_TimeUp.png";
    default:
      return "GO_OverFill.png";
  }
}

}  // namespace

std::unique_ptr<engine::Scene> GameOver_Time::createScene() {
  return ScreenLayer::buildScene<GameOver_Time>(engine::Scene::create());
}

bool GameOver_Time::init() {
  using screen::addSprite;
  // The next run starts with a full clock, from this screen or from the menu.
  ProgressTime = kTimeAttackSeconds;

  bgSprite = addSprite(this, "GO_BG.png", layout::centre());
  popupSprite = addSprite(this, "GO_TIme_Popup.png", layout::design(388, 518));
  reasonSprite = addSprite(this, reasonPicture(), layout::design(380, 912));
  replayButton = addSprite(this, "GO_Replay.png", layout::design(384, 315));
  scoreLabel = screen::addLabel(this, screen::format("%d", CurrentScore), 80,
                                layout::design(390, 670), kScoreColour);
  jarCountLabel = screen::addLabel(this, screen::format("%d", HowMuchJarFill), 80,
                                   layout::design(390, 460), kScoreColour);
  // Between the jar count's box and the replay button: the popup has no room under the button.
  adviceLabel = addFailAdvice(this, 390, 390);

  if (isIphon5) layout::applyTallScreenFit(this, bgSprite);
  finishInputSetup();
  return true;
}

void GameOver_Time::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (!isHit(replayButton)) return;
  Tap_Sound();
  HowMuchJarFill = 0;
  CurrentScore = 0;
  // The replay button leaves input on.
  pressPulse(replayButton, 0.1f, ScaleX(), ScaleY(), [this] { ReplaceLevel(); });
}

void GameOver_Time::ReplaceLevel() { scenes::replace(scenes::Screen::kTimeAttack); }

void GameOver_Time::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  scenes::replace(scenes::Screen::kMainMenu);
  setKeyboardEnabled(false);
}
