// The time-mode game-over screen: the reason, the last jar's score and the jar count, the clock
// refilled on opening, replay, the back key, and a best score it never touches.

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/backends/offscreen_target.h"
#include "engine/label.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea_TIme.h"
#include "screens/GameOver_Time.h"
#include "screens/Main_Screen.h"
#include "time_fixture.h"

namespace {

class GameOverTimeTest : public TimeTest {
 protected:
  // Builds the screen from the globals as they stand, so a test sets HowFail, CurrentScore and the
  // rest before the call.
  GameOver_Time* open() {
    h.run(GameOver_Time::createScene());
    return h.findFirst<GameOver_Time>();
  }
};

// Drawn by the offscreen renderer: every pixel of the two numbers lies on their box's fill, so
// no digit crosses the box's border (tall digits, two of them).
TEST_F(GameOverTimeTest, EachNumberStandsInsideItsBox) {
  engine::sdl::OffscreenTarget target = engine::sdl::OffscreenTarget::make(768, 1024).value();
  h.setRenderer(&target.renderer());
  CurrentScore = 88;
  HowMuchJarFill = 80;
  GameOver_Time* screen = open();
  // Each number is drawn twice, shown and then hidden, with a frame before each reading so that
  // the change reaches the target. The pixels that differ are its digits.
  for (engine::Label* number : {screen->scoreLabel, screen->jarCountLabel}) {
    SCOPED_TRACE(number->getString());
    h.frames(1);
    const engine::Picture shown = target.readPixels();
    number->setVisible(false);
    h.frames(1);
    const engine::Picture box = target.readPixels();
    number->setVisible(true);
    // Four bytes a pixel, row after row: in a picture 768 wide, x = 2, y = 1 starts at byte (768 +
    // 2) * 4 = 3080.
    const auto at = [](const engine::Picture& p, int x, int y) {
      const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      return engine::Color4B{px[0], px[1], px[2], 255};
    };
    // World y grows upwards but the picture's rows count down from the top, so world y 600 is row
    // 424. The fill colour is taken from the picture without the digits, or a digit could be
    // sampled instead.
    const engine::Vec2 centre = number->getParent()->convertToWorldSpace(number->getPosition());
    const engine::Color4B fill =
        at(box, static_cast<int>(centre.x), 1024 - static_cast<int>(centre.y));
    // The sum of the three channel differences must stay below 24: 7 on each channel gives 21 and
    // counts as the same colour, 8 on each gives 24 and does not.
    const auto near = [](engine::Color4B a, engine::Color4B b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
    };
    int digitPixels = 0;
    int offTheFill = 0;
    for (int y = 0; y < 1024; ++y) {
      for (int x = 0; x < 768; ++x) {
        if (near(at(shown, x, y), at(box, x, y))) continue;
        ++digitPixels;
        offTheFill += near(at(box, x, y), fill) ? 0 : 1;
      }
    }
    // Without this a number that drew nothing would pass, as it has no pixel off the fill either.
    EXPECT_GT(digitPixels, 500);
    EXPECT_EQ(offTheFill, 0) << "digit pixels over the box's border or beyond it";
  }
  // The target is local to this test while h outlives it, so the renderer is taken away before the
  // target goes.
  h.setRenderer(nullptr);
}

// The values 0 and 4, outside the three reasons, fall back to the overfill picture.
TEST_F(GameOverTimeTest, ReasonPicture) {
  const std::pair<int, const char*> cases[] = {{1, "GO_Not_Enough.png"},
                                               {2, "GO_OverFill.png"},
                                               {3, "GO_TimeUp.png"},
                                               {0, "GO_OverFill.png"},
                                               {4, "GO_OverFill.png"}};
  for (const auto& [how, picture] : cases) {
    HowFail = how;
    EXPECT_EQ(open()->reasonSprite->getFileName(), picture) << how;
  }
}

TEST_F(GameOverTimeTest, ShowsTheLastJarsScoreAndTheCountAndLeavesTheBestScore) {
  struct Case {
    int score, jars;
  };
  const Case cases[] = {{0, 0}, {37, 4}, {120, 1}};
  // 50 lies between the scores tried: 120 beats it, and the saved best must still be 50.
  h.settings().setInt("BestScore", 50);
  h.settings().flush();
  for (const Case& c : cases) {
    CurrentScore = c.score;
    HowMuchJarFill = c.jars;
    // Emptied so that the 200 below can only come from opening the screen.
    ProgressTime = 0;
    GameOver_Time* over = open();
    EXPECT_EQ(over->scoreLabel->getString(), std::to_string(c.score));
    EXPECT_EQ(over->jarCountLabel->getString(), std::to_string(c.jars));
    EXPECT_EQ(over->scoreLabel->getPosition(), engine::Vec2(390, 670));
    EXPECT_EQ(over->jarCountLabel->getPosition(), engine::Vec2(390, 460));
    EXPECT_EQ(over->popupSprite->getFileName(), "GO_TIme_Popup.png");
    EXPECT_EQ(ProgressTime, 200);
    EXPECT_EQ(CurrentScore, c.score);
    EXPECT_EQ(h.settings().getInt("BestScore"), 50);
  }
  EXPECT_FLOAT_EQ(h.findFirst<GameOver_Time>()->getScaleY(), 0.78f);
}

TEST_F(GameOverTimeTest, ReplayStartsANewRunAfterThePulse) {
  CurrentScore = 30;
  HowMuchJarFill = 5;
  GameOver_Time* over = open();
  // Input is locked for the first second.
  h.tap(worldOf(over->replayButton));
  EXPECT_EQ(HowMuchJarFill, 5);
  h.seconds(1.0);
  h.audio().clearLog();
  h.tap(worldOf(over->replayButton));
  EXPECT_EQ(h.audio().countEffects("tap button.mp3"), 1u);
  // The run's numbers are reset by the tap itself, while the old screen is still up, so the new
  // jar, which comes within 0.3 s, finds 0 for its label.
  EXPECT_EQ(HowMuchJarFill, 0);
  EXPECT_EQ(CurrentScore, 0);
  EXPECT_EQ(h.findFirst<GameOver_Time>(), over);
  ASSERT_TRUE(waitFor<PlayArea_TIme>(0.3));
  EXPECT_EQ(area()->jarFillLabel->getString(), "0");
  EXPECT_EQ(ProgressTime, 200);
}

TEST_F(GameOverTimeTest, TheBackKeyLeavesForTheMenuWithTheClockRefilled) {
  HowMuchJarFill = 3;
  open();
  h.seconds(1.0);
  h.pressBack();
  EXPECT_TRUE(waitFor<Main_Screen>(0.5));
  EXPECT_EQ(ProgressTime, 200);
  EXPECT_EQ(HowMuchJarFill, 3);
}

}  // namespace
