// The run's clock: one second less every second, the bar at half the seconds left in whole per
// cents, the end of the run in the tick that reaches 0, and a clock that stands still under the
// shop.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea_TIme.h"
#include "screens/GameOver_Time.h"
#include "screens/ShopScreen.h"
#include "time_fixture.h"

namespace {

using ClockTest = TimeTest;

TEST_F(ClockTest, TheBarShowsHalfTheSecondsTruncatedFromTheFirstFrameAndTicksAfterOneSecond) {
  struct Case {
    int before, after;
    float percent;
  };
  const Case cases[] = {{200, 199, 99}, {199, 198, 99}, {101, 100, 50}, {3, 2, 1}, {2, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ProgressTime = c.before;
    PlayArea_TIme* a = startJar();
    EXPECT_FLOAT_EQ(a->timeBar->getPercentage(), static_cast<float>(c.before / 2));
    h.frames(59);
    EXPECT_EQ(ProgressTime, c.before);
    EXPECT_FLOAT_EQ(a->timeBar->getPercentage(), static_cast<float>(c.before / 2));
    h.frames(1);
    EXPECT_EQ(ProgressTime, c.after);
    EXPECT_FLOAT_EQ(a->timeBar->getPercentage(), c.percent);
    EXPECT_EQ(area(), a);
  }
}

TEST_F(ClockTest, TheLastSecondEndsTheRunInItsOwnTickAndSaysTimeUp) {
  // Whatever reason an earlier run left behind, a run that ran out of time says so.
  for (int earlier : {0, 1, 2}) {
    SCOPED_TRACE(earlier);
    HowFail = earlier;
    ProgressTime = 1;
    PlayArea_TIme* a = startJar();
    h.frames(59);
    EXPECT_EQ(h.findFirst<GameOver_Time>(), nullptr);
    // The tick itself, as its timer would run it: 0 left, an empty bar, the run over.
    a->ReduceProgress();
    EXPECT_FLOAT_EQ(a->timeBar->getPercentage(), 0);
    EXPECT_FALSE(a->isScheduled(&PlayArea_TIme::ReduceProgress));
    h.frames(1);
    ASSERT_NE(h.findFirst<GameOver_Time>(), nullptr);
    EXPECT_EQ(HowFail, HowFailed::kTimeUp);
    EXPECT_EQ(h.findFirst<GameOver_Time>()->reasonSprite->getFileName(), "GO_TimeUp.png");
    // The game-over screen has refilled the clock for the next run.
    EXPECT_EQ(ProgressTime, 200);
  }
}

TEST_F(ClockTest, TheLastTickEndsTheRunAfterOneSecond) {
  ProgressTime = 1;
  startJar();
  h.frames(59);
  EXPECT_EQ(h.findFirst<GameOver_Time>(), nullptr);
  h.frames(1);
  EXPECT_NE(h.findFirst<GameOver_Time>(), nullptr);
}

TEST_F(ClockTest, ARunGetsTwoHundredTicksOfOneSecond) {
  startJar();
  const double start = h.gameTime();
  ASSERT_TRUE(waitFor<GameOver_Time>(201));
  // To the frame: no tick more, none less.
  EXPECT_NEAR(h.gameTime() - start, 200.0, 0.5 / 60);
}

TEST_F(ClockTest, UnderTheShopTheClockStandsStill) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  h.tap(worldOf(a->fishButton));
  ASSERT_TRUE(waitFor<ShopScreen>(0.5));
  const int left = ProgressTime;
  h.seconds(5);
  EXPECT_EQ(ProgressTime, left);

  // Back from the shop the same jar goes on, and so does its clock.
  h.pressBack();
  ASSERT_TRUE(h.advanceUntil([this, a] { return area() == a; }, 3.0));
  h.seconds(1.05);
  EXPECT_EQ(ProgressTime, left - 1);
}

}  // namespace
