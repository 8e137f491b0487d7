// A run from jar to jar: a silent pour, a filled jar that counts and brings the next one with
// the clock carried over, the failures that end the run once, and the ways back to the menu.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea_TIme.h"
#include "screens/GameOver_Time.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "time_fixture.h"

namespace {

using RunTest = TimeTest;

// The strip is anchored at the middle of its left edge, so its position would lie on the border;
// the centre of its box lies well inside. The box is in the layer's coordinates, as holdAt
// expects.
engine::Vec2 onRightStrip(const PlayArea_TIme* a) {
  return a->rightFloorZone->getBoundingBox().center();
}

TEST_F(RunTest, AFilledJarCountsAndBringsTheNextJarWithTheClockGoingOn) {
  LevelCounter = 3;
  HowMuchJarFill = 2;
  PlayArea_TIme* a = startJar(1, 5);
  waitForInput();
  pour(20);
  waitForChecks();
  fillMarkers();
  // Bounds the fill from both sides: 7.6 s after the markers the jar is not yet won, and the next
  // jar must be there within 1.6 s more, 9.2 s in all.
  h.seconds(7.6);
  EXPECT_FALSE(a->tickSprite->isVisible());
  EXPECT_EQ(HowMuchJarFill, 2);
  ASSERT_TRUE(h.advanceUntil([this, a] { return area() != a; }, 1.6));
  EXPECT_EQ(HowMuchJarFill, 3);
  EXPECT_EQ(CurrentScore, a->fishCount);
  EXPECT_EQ(LevelCounter, 4);
  EXPECT_EQ(h.settings().getInt("WhichJarCome"), 6);

  // The next jar: the count of the jars filled before it, the clock as it was, and its bar
  // showing the time left from its first frame.
  PlayArea_TIme* next = area();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->fishCount, 0);
  EXPECT_EQ(next->jarFillLabel->getString(), "3");
  // The bar shows half the seconds in whole per cents: 191 left gives 95, and a second later 190
  // gives 95 too, so ProgressTime is checked along with the bar.
  const int left = ProgressTime;
  EXPECT_LT(left, 200);
  EXPECT_FLOAT_EQ(next->timeBar->getPercentage(), static_cast<float>(left / 2));
  h.seconds(1.0);
  EXPECT_EQ(ProgressTime, left - 1);
  EXPECT_FLOAT_EQ(next->timeBar->getPercentage(), static_cast<float>((left - 1) / 2));
}

TEST_F(RunTest, AFingerThatCameDownBeforeTheNextJarTookInputPoursInIt) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  pour(20);
  waitForChecks();
  fillMarkers();
  ASSERT_TRUE(h.advanceUntil([a] { return a->tickSprite->isVisible(); }, 9.0));
  // Down while the won jar is still shown, held through the fade and the next jar's first
  // second, moving all along.
  const engine::Vec2 finger{384, 500};
  h.touchDown(finger);
  PlayArea_TIme* next = nullptr;
  // At 60 frames a second this gives up after 4 s. The loop ends at the first fish in the new jar,
  // and no second touchDown is sent, so that fish comes from the finger already down.
  for (int frame = 0; frame < 240 && !(next && next->fishCount > 0); ++frame) {
    // x swings through 0 to 4 so that each frame brings a real move rather than a repeat of the
    // same point.
    h.touchMove(finger + engine::Vec2(static_cast<float>(frame % 5), 0));
    next = area() != a ? area() : nullptr;
  }
  ASSERT_NE(next, nullptr);
  EXPECT_GT(next->fishCount, 0);
  EXPECT_TRUE(next->isPouring);
}

TEST_F(RunTest, TheWonDialShowsALargeTickWithTheChimeForASecondAndTheJarCountsAtOnce) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  pour(20);
  waitForChecks();
  fillMarkers();
  h.audio().clearLog();
  ASSERT_TRUE(h.advanceUntil([a] { return a->tickSprite->isVisible(); }, 8.5));
  EXPECT_FLOAT_EQ(a->progressBar->getPercentage(), 100);
  EXPECT_GT(a->tickSprite->getBoundingBox().size.width, a->progressBg->getBoundingBox().size.width);
  EXPECT_EQ(h.audio().countEffects("Effect_star.mp3"), 1u);
  EXPECT_EQ(HowMuchJarFill, 1);
  const double won = h.gameTime();

  ASSERT_TRUE(h.advanceUntil([this, a] { return area() != a; }, 3));
  EXPECT_GE(h.gameTime() - won, 1.0);
  // Still 1: the jar was counted when the tick appeared, and the change of scene must not count it
  // again.
  EXPECT_EQ(HowMuchJarFill, 1);
}

TEST_F(RunTest, ThePourAndTheMarkersAreSilentButTheButtonsAreNot) {
  PlayArea_TIme* a = startJar(10, 10);
  waitForInput();
  h.audio().clearLog();
  pour(12);
  // Fish 1 is put on the first marker and the check is called directly, so the result does not
  // hang on where the fish falls or on the check's timer.
  a->fish[1]->setPosition(a->fillMarkers[0]->getPosition());
  a->CollisionMethod();
  EXPECT_EQ(a->fillMarkers[0]->getTag(), 3);
  for (engine::Sprite* m : a->fillMarkers) EXPECT_EQ(m->getName(), "done");
  EXPECT_EQ(h.audio().countEffects("put_in_fridge.mp3"), 0u);
  EXPECT_EQ(h.audio().countEffects("Effect_star.mp3"), 0u);
  EXPECT_EQ(h.audio().log().size(), 0u);

  startJar();
  waitForInput();
  h.tap(worldOf(area()->backButton));
  EXPECT_EQ(h.audio().countEffects("drop1 (2).mp3"), 1u);
  EXPECT_FALSE(shapeCache2->hasBody("PA_Table"));
  EXPECT_TRUE(waitFor<Main_Screen>(0.5));
}

TEST_F(RunTest, NotEnoughEndsTheRunOneSecondLater) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  pour(10);
  waitForChecks();
  // Any reason ends this wait, so it needs HowFail to be 0 beforehand; the next line then tells
  // which reason it was.
  ASSERT_TRUE(h.advanceUntil([] { return HowFail != 0; }, 6.0));
  EXPECT_EQ(HowFail, 1);
  // 0.95 s and then up to 0.1 s more put the change of screen between 0.95 and 1.05 s after the
  // failure.
  h.seconds(0.95);
  EXPECT_EQ(area(), a);
  EXPECT_TRUE(waitFor<GameOver_Time>(0.1));
  EXPECT_EQ(LevelCounter, 1);
  EXPECT_EQ(h.settings().getInt("WhichJarCome"), 1);
}

TEST_F(RunTest, AJarFailsOnceAndTheTimeOutAfterItOpensTheGameOverOnce) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  pour(12);
  waitForChecks();
  holdAt(a->fish[4], onRightStrip(a), 0.55);
  ASSERT_EQ(HowFail, 2);
  // With both timers stopped, the failed jar can neither fail again for too few fish nor be won
  // during the second it waits.
  EXPECT_FALSE(a->isScheduled(&PlayArea_TIme::NotEnoughMethod));
  EXPECT_FALSE(a->isScheduled(&PlayArea_TIme::CollisionMethod));
  // The clock runs out while the failure waits its second: one game-over screen, at once.
  ProgressTime = 1;
  ASSERT_TRUE(waitFor<GameOver_Time>(1.0));
  GameOver_Time* over = h.findFirst<GameOver_Time>();
  // Long enough for the failure's own one-second wait to run out: the screen must still be the
  // same one, and it keeps the first reason, overfilling, though the clock ended the run.
  h.seconds(2);
  EXPECT_EQ(h.findFirst<GameOver_Time>(), over);
  EXPECT_EQ(over->reasonSprite->getFileName(), "GO_OverFill.png");
}

TEST_F(RunTest, TimeRunningOutDuringTheFillEndsTheRunAndTheJarDoesNotCount) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  pour(15);
  waitForChecks();
  fillMarkers();
  ProgressTime = 3;
  ASSERT_TRUE(h.advanceUntil([] { return ProgressTime == 1; }, 3));
  // Shows that the fill was under way; otherwise a jar that does not count would prove nothing.
  EXPECT_EQ(a->progressBar->getNumberOfRunningActions(), 1u);
  ASSERT_TRUE(waitFor<GameOver_Time>(1.1));
  // A fill left running would win in this time, as one shows its tick within 8.5 s of the markers
  // and at least a second of that has gone already.
  h.seconds(8);
  EXPECT_EQ(HowMuchJarFill, 0);
  EXPECT_EQ(CurrentScore, 0);
  EXPECT_EQ(h.settings().getInt("WhichJarCome"), 1);
  EXPECT_EQ(h.findFirst<GameOver_Time>()->jarCountLabel->getString(), "0");
}

TEST_F(RunTest, FishTouchingTheJarKeepTurning) {
  PlayArea_TIme* a = startJar();
  waitForInput();
  pour(15);
  h.seconds(1.5);
  // Fish are numbered from 1, so index fishCount is the last one poured.
  for (int i = 1; i <= a->fishCount; ++i) {
    EXPECT_TRUE(engine::physicsBodyOf(a->fish[i])->isRotationEnabled()) << i;
  }
}

TEST_F(RunTest, TheBackKeyLeavesForTheMenu) {
  startJar();
  h.seconds(1.1);
  h.pressBack();
  EXPECT_TRUE(waitFor<Main_Screen>(0.5));
  EXPECT_EQ(HowMuchJarFill, 0);
}

TEST_F(RunTest, ADropThatComesWithAButtonTapEndsAllInputEvenWhenAScreenTurnsItBackOn) {
  startJar();
  dropUnderAButtonPulseThenTryEveryInput();
}

}  // namespace
