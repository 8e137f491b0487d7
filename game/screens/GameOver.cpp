/*
 * Draws the result of a level game from the HowFail and CurrentScore globals, settles the best
 * score and zeroes the current one, so a replay starts from nothing. After that, a tap on the
 * replay button or the back key swaps the scene, for a new level or the main menu.
 */
#include "screens/GameOver.h"

#include <string>

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "app/ScreenParts.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "screens/FailAdvice.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

}  // namespace

std::unique_ptr<engine::Scene> GameOver::createScene() {
  return ScreenLayer::buildScene<GameOver>(engine::Scene::create());
}

bool GameOver::init() {
  using screen::addSprite;
  bgSprite = addSprite(this, "GO_BG.png", layout::centre());
  popupSprite = addSprite(this, "GO_Popup.png", layout::design(388, 518));
  reasonSprite =
      addSprite(this, HowFail == HowFailed::kNotEnough ? "GO_Not_Enough.png" : "GO_OverFill.png",
                layout::design(384, 804));
  replayButton = addSprite(this, "GO_Replay.png", layout::design(384, 399));

  scoreLabel = screen::addLabel(this, std::to_string(CurrentScore), 80, layout::design(395, 548),
                                {58, 175, 31, 255});
  // In the popup's room under the replay button.
  adviceLabel = addFailAdvice(this, 384, 310);

  engine::SettingsStore& saved = director().settings();
  // Strictly greater, so equalling the best writes nothing: with 120 saved, 120 is skipped and 121
  // is stored and flushed at once.
  if (CurrentScore > saved.getInt(SavedKey::kBestScore)) {
    saved.setInt(SavedKey::kBestScore, CurrentScore);
    saved.flush();
  }
  // Cleared only after the label has its text and the best score is compared; sooner, both would
  // see 0.
  CurrentScore = 0;

  if (isIphon5) layout::applyTallScreenFit(this, bgSprite);
  finishInputSetup();
  return true;
}

void GameOver::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  // A tap anywhere else only updates the stored touch point.
  if (!isHit(replayButton)) return;
  Tap_Sound();
  // The replay button leaves input on.
  pressPulse(replayButton, 0.1f, ScaleX(), ScaleY(), [this] { ReplaceLevel(); });
}

void GameOver::ReplaceLevel() { scenes::replace(scenes::Screen::kLevel); }

void GameOver::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  scenes::replace(scenes::Screen::kMainMenu);
  setKeyboardEnabled(false);
}
