// The level game-over screen: the reason, the score, the best score, replay and the back key.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"
#include "screens/GameOver.h"
#include "screens/Main_Screen.h"

namespace {

class GameOverTest : public LevelTest {
 protected:
  GameOver* open() {
    h.run(GameOver::createScene());
    return h.findFirst<GameOver>();
  }
};

TEST_F(GameOverTest, ReasonPicture) {
  const std::pair<int, const char*> cases[] = {
      {1, "GO_Not_Enough.png"}, {2, "GO_OverFill.png"}, {0, "GO_OverFill.png"}};
  for (const auto& [how, picture] : cases) {
    HowFail = how;
    EXPECT_EQ(open()->reasonSprite->getFileName(), picture) << how;
  }
}

TEST_F(GameOverTest, BestScoreRule) {
  struct Case {
    int stored, score, after;
  };
  // Only a higher score is saved; an equal one and a 0 leave it.
  const Case cases[] = {{10, 37, 37}, {37, 37, 37}, {37, 12, 37}, {0, 0, 0}, {5, 0, 5}};
  for (const Case& c : cases) {
    h.settings().setInt("BestScore", c.stored);
    h.settings().flush();
    CurrentScore = c.score;
    GameOver* over = open();
    EXPECT_EQ(over->scoreLabel->getString(), std::to_string(c.score));
    EXPECT_EQ(h.settings().getInt("BestScore"), c.after);
    // Saved for good: a fresh look at the file sees it.
    engine::SettingsStore reread(h.settings().file());
    EXPECT_EQ(reread.getInt("BestScore"), c.after);
    EXPECT_EQ(CurrentScore, 0);
  }
  // A second game-over without a filled level in between shows 0.
  EXPECT_EQ(open()->scoreLabel->getString(), "0");
}

TEST_F(GameOverTest, ReplayIsDecidedWhereTheTouchEnds) {
  GameOver* over = open();
  waitForInput();
  const engine::Vec2 replay = worldOf(over->replayButton);
  const engine::Vec2 elsewhere{100, 100};
  h.touchDown(replay);
  h.touchUp(elsewhere);
  h.seconds(1);
  EXPECT_EQ(h.findFirst<GameOver>(), over);
  EXPECT_EQ(h.audio().countEffects("tap button.mp3"), 0u);

  h.touchDown(elsewhere);
  h.touchUp(replay);
  EXPECT_EQ(h.audio().countEffects("tap button.mp3"), 1u);
  // The button keeps input on during its pulse; the play area comes after it and the fade.
  EXPECT_TRUE(engine::Director::instance().dispatcher().isEnabled());
  h.frames(5);
  EXPECT_EQ(area(), nullptr);
  h.seconds(1);
  EXPECT_NE(area(), nullptr);
}

TEST_F(GameOverTest, BackKeyGoesToTheMenuAfterTheFirstSecond) {
  open();
  h.seconds(0.5);
  h.pressBack();
  h.seconds(0.2);
  EXPECT_NE(h.findFirst<GameOver>(), nullptr);
  h.seconds(0.5);
  h.pressBack();
  h.seconds(1);
  EXPECT_NE(h.findFirst<Main_Screen>(), nullptr);
}

TEST_F(GameOverTest, TallScreenFit) {
  GameOver* over = open();
  EXPECT_FLOAT_EQ(over->getPositionY(), 113);
  EXPECT_FLOAT_EQ(over->getScaleY(), 0.78f);
  EXPECT_FLOAT_EQ(over->bgSprite->getScaleY(), 1.285f);
  EXPECT_EQ(over->popupSprite->getPosition(), engine::Vec2(388, 518));
  EXPECT_EQ(over->scoreLabel->getPosition(), engine::Vec2(395, 548));
}

}  // namespace
