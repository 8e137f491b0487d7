/*
 * Shows how a time-attack run ended: a picture for the reason, the last score and the jar count,
 * each read from the globals once while the screen is built. Building it also refills
 * ProgressTime, whereas the two counts are zeroed here only on a replay tap. Replay fades into a
 * new time-attack jar, the back key into the main menu.
 */
#include "screens/GameOver_Time.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "gameplay/PlayAreaParts.h"
#include "gameplay/PlayArea_TIme.h"
#include "screens/Main_Screen.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

constexpr engine::Color4B kScoreColour{58, 175, 31, 255};

// Why the run ended; every way to this screen writes HowFail first.
const char* reasonPicture() {
  switch (HowFail) {
    case HowFailed::kNotEnough:
      return "GO_Not_Enough.png";
    case HowFailed::kTimeUp:
      return "GO_TimeUp.png";
    // Overfill lands here, and so does any value without a case of its own.
    default:
      return "GO_OverFill.png";
  }
}

}  // namespace

std::unique_ptr<engine::Scene> GameOver_Time::createScene() {
  return ScreenLayer::buildScene<GameOver_Time>(engine::Scene::create());
}

bool GameOver_Time::init() {
  using playarea::addSprite;
  // The next run starts with a full clock, from this screen or from the menu.
  ProgressTime = PlayArea_TIme::kRunSeconds;

  bgSprite = addSprite(this, "GO_BG.png", layout::centre());
  popupSprite = addSprite(this, "GO_TIme_Popup.png", layout::design(388, 518));
  reasonSprite = addSprite(this, reasonPicture(), layout::design(380, 912));
  replayButton = addSprite(this, "GO_Replay.png", layout::design(384, 315));
  // In time attack LevelCompleted writes CurrentScore, so the fish of a failed jar are not in this
  // number.
  scoreLabel = playarea::addLabel(this, playarea::format("%d", CurrentScore), 80,
                                  layout::design(390, 670), kScoreColour);
  jarCountLabel = playarea::addLabel(this, playarea::format("%d", HowMuchJarFill), 80,
                                     layout::design(390, 460), kScoreColour);

  if (isIphon5) layout::applyTallScreenFit(this, bgSprite);
  finishInputSetup();
  return true;
}

void GameOver_Time::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (!isHit(replayButton)) return;
  Tap_Sound();
  // Zeroed before the new jar is built, because its init reads HowMuchJarFill once for the
  // jar-count label.
  HowMuchJarFill = 0;
  CurrentScore = 0;
  // The replay button leaves input on.
  pressPulse(replayButton, 0.1f, ScaleX(), ScaleY(), [this] { ReplaceLevel(); });
}

void GameOver_Time::ReplaceLevel() {
  director().replaceScene(PlayArea_TIme::createScene(), engine::Transition::fade(0.5f));
}

void GameOver_Time::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  director().replaceScene(Main_Screen::createScene(), engine::Transition::fade(0.5f));
  // Keeps a second back press during the fade from replacing the scene again.
  setKeyboardEnabled(false);
}
