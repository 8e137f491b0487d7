// How a level ends: markers, the 8-second dial and the win; the overfill and not-enough
// failures, the failure counter and the video offer; and a level that fails only once.

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"
#include "screens/GameOver.h"
#include "screens/VideoPopup.h"

namespace {

class OutcomeTest : public LevelTest {
 protected:
  // A new level of `fish` fish, poured and puffed, with its three markers reached.
  PlayArea* fillAJarOf(int fish) {
    PlayArea* a = startLevel();
    waitForInput();
    pour(fish);
    waitForChecks();
    holdOnMarkers();
    return a;
  }

  // Fails the running level by not enough and waits until its failure has been routed.
  void failByNotEnough(PlayArea* a) {
    pour(10);
    ASSERT_TRUE(h.advanceUntil([a] { return a->isScheduled(&PlayArea::callLevelFail); }, 12.0));
    h.seconds(1.05);
  }
};

int reached(const PlayArea* a) { return a->fillMarkers[0]->getTag(); }

// Puts `fish` over the marker for one check of the marker timer.
void coverMarker(PlayArea* a, int fish, int marker) {
  a->fish[fish]->setPosition(a->fillMarkers[marker]->getPosition());
}

// A point well inside the right floor strip.
engine::Vec2 onRightStrip(const PlayArea* a) {
  const engine::Rect strip = a->rightFloorZone->getBoundingBox();
  return strip.center();
}

TEST_F(OutcomeTest, ThreeMarkersAtOnePointAreReachedInOneTick) {
  for (int jar : {10, 11, 13, 18, 20, 28}) {
    SCOPED_TRACE(jar);
    PlayArea* a = startLevel(jar, jar);
    waitForInput();
    h.touchDown(onSpawnLine(a->jarPlace.spawnMinX));
    pourTo(1, a->jarPlace.spawnMinX);
    h.audio().clearLog();
    coverMarker(a, 1, 0);
    a->CollisionMethod();
    EXPECT_EQ(reached(a), 3);
    for (engine::Sprite* m : a->fillMarkers) {
      EXPECT_EQ(m->getName(), "done");
      EXPECT_EQ(m->getFileName(), "PA_ProgressStatus_2.png");
      EXPECT_TRUE(m->isVisible());
    }
    EXPECT_EQ(h.audio().countEffects("Effect_star.mp3"), 3u);
    EXPECT_FALSE(a->isScheduled(&PlayArea::CollisionMethod));
    EXPECT_EQ(a->progressBar->getNumberOfRunningActions(), 1u);
  }
}

TEST_F(OutcomeTest, AMarkerCanBeReachedDuringThePourWhileStillHidden) {
  PlayArea* a = startLevel();
  waitForInput();
  h.touchDown(onSpawnLine(400));
  pourTo(2, 400);
  holdAt(a->fish[2], a->fillMarkers[1]->getPosition(), 0.15);
  EXPECT_EQ(reached(a), 1);
  EXPECT_TRUE(a->fillMarkers[1]->isVisible());
  EXPECT_FALSE(a->fillMarkers[0]->isVisible());
  EXPECT_FALSE(a->fillMarkers[2]->isVisible());
  EXPECT_TRUE(a->isPouring);
}

TEST_F(OutcomeTest, AWinScoresThePuffersAndBringsTheNextLevel) {
  LevelCounter = 3;
  h.settings().setInt("WhichJarCome", 5);
  h.settings().flush();
  PlayArea* a = startLevel(1, 5);
  waitForInput();
  pour(37);
  waitForChecks();
  // Three fish held on the three markers fill the jar; the dial then takes 8 s.
  holdOnMarkers();
  ASSERT_EQ(reached(a), 3);
  h.seconds(7.8);
  EXPECT_EQ(area(), a);
  EXPECT_NEAR(a->progressBar->getPercentage(), 97, 2);
  EXPECT_FALSE(a->tickSprite->isVisible());
  h.seconds(0.3);
  EXPECT_TRUE(a->tickSprite->isVisible());
  EXPECT_EQ(LevelCounter, 4);
  EXPECT_EQ(CurrentScore, 37);
  EXPECT_EQ(h.settings().getInt("WhichJarCome"), 6);
  h.seconds(2);
  PlayArea* next = area();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, a);
  EXPECT_EQ(next->fishCount, 0);
}

TEST_F(OutcomeTest, AWinAtTheLargestJarNumberKeepsItAndStillDrawsAJar) {
  PlayArea* a = startLevel(1, std::numeric_limits<int>::max());
  waitForInput();
  pour(20);
  waitForChecks();
  holdOnMarkers();
  ASSERT_EQ(reached(a), 3);
  h.seconds(8.1);
  EXPECT_EQ(h.settings().getInt("WhichJarCome"), std::numeric_limits<int>::max());
  h.seconds(2);
  ASSERT_NE(area(), a);
  EXPECT_GE(WhichJarCNT, 1);
  EXPECT_LE(WhichJarCNT, 50);
}

TEST_F(OutcomeTest, TheWonDialShowsALargeTickWithTheChimeThroughTheCelebration) {
  PlayArea* a = fillAJarOf(20);
  ASSERT_EQ(a->fillMarkers[0]->getTag(), 3);
  h.audio().clearLog();
  // The tick comes in the frame that fills the dial, and covers the whole dial.
  ASSERT_TRUE(h.advanceUntil([a] { return a->tickSprite->isVisible(); }, 8.5));
  EXPECT_FLOAT_EQ(a->progressBar->getPercentage(), 100);
  const engine::Rect dial = a->progressBg->getBoundingBox();
  const engine::Rect tick = a->tickSprite->getBoundingBox();
  EXPECT_TRUE(tick.containsPoint(dial.origin) && tick.containsPoint({dial.maxX(), dial.maxY()}));
  EXPECT_EQ(h.audio().countEffects("Effect_star.mp3"), 1u);
  const double won = h.gameTime();

  // A fish off the table while the win shows fails nothing.
  holdAt(a->fish[5], onRightStrip(a), 0.6);
  ASSERT_TRUE(h.advanceUntil([this, a] { return area() != a; }, 3));
  EXPECT_GE(h.gameTime() - won, 1.75);
  EXPECT_EQ(HowFail, 0);
  EXPECT_EQ(LevelFailedCounter, 0);
  // Nothing cut the chime short while the win was shown.
  const auto& log = h.audio().log();
  auto event = std::find_if(log.begin(), log.end(), [](const engine::AudioEvent& e) {
    return e.file == "Effect_star.mp3";
  });
  ASSERT_NE(event, log.end());
  for (++event; event != log.end(); ++event) {
    EXPECT_NE(event->kind, engine::AudioEventKind::StopAllEffects);
    EXPECT_NE(event->kind, engine::AudioEventKind::StopEffect);
  }
}

TEST_F(OutcomeTest, AFishOnAFloorStripDuringTheFillFailsWithOverfill) {
  PlayArea* a = fillAJarOf(20);
  ASSERT_EQ(a->fillMarkers[0]->getTag(), 3);
  h.seconds(3);
  const float filled = a->progressBar->getPercentage();
  EXPECT_GT(filled, 30);
  holdAt(a->fish[5], onRightStrip(a), 0.55);
  EXPECT_EQ(HowFail, 2);
  EXPECT_EQ(a->progressBar->getNumberOfRunningActions(), 0u);
  const float stopped = a->progressBar->getPercentage();
  EXPECT_LT(stopped, 50);
  h.seconds(1.0);
  EXPECT_EQ(LevelFailedCounter, 1);
  EXPECT_EQ(LevelCounter, 1);
  h.seconds(1.0);
  EXPECT_NE(h.findFirst<GameOver>(), nullptr);
  EXPECT_EQ(h.settings().getInt("WhichJarCome"), 1);
}

TEST_F(OutcomeTest, TooFewMarkersFiveSecondsAfterTheLastPuffFailsWithNotEnough) {
  LevelCounter = 6;
  PlayArea* a = startLevel();
  waitForInput();
  pour(10);
  waitForChecks();
  const double checksFrom = h.gameTime();
  ASSERT_TRUE(h.advanceUntil([] { return HowFail != 0; }, 6.0));
  EXPECT_NEAR(h.gameTime() - checksFrom, 5.0, 0.05);
  EXPECT_EQ(HowFail, 1);
  EXPECT_LT(reached(a), 3);
  EXPECT_FALSE(a->isScheduled(&PlayArea::FishTouchMethod));
  h.seconds(1.05);
  EXPECT_EQ(LevelFailedCounter, 1);
  EXPECT_EQ(LevelCounter, 1);
  h.seconds(1.0);
  EXPECT_NE(h.findFirst<GameOver>(), nullptr);
}

TEST_F(OutcomeTest, AMarkerReachedBeforeTheCheckPassesIt) {
  startLevel();
  waitForInput();
  pour(10);
  waitForChecks();
  holdOnMarkers();
  h.seconds(5.5);
  EXPECT_EQ(HowFail, 0);
  EXPECT_EQ(LevelFailedCounter, 0);
}

TEST_F(OutcomeTest, EveryFourthFailureOffersTheVideoOverTheLevel) {
  for (int failure = 1; failure <= 4; ++failure) {
    SCOPED_TRACE(failure);
    LevelCounter = 5;
    PlayArea* a = startLevel();
    waitForInput();
    failByNotEnough(a);
    EXPECT_EQ(LevelFailedCounter, failure);
    if (failure < 4) {
      EXPECT_EQ(LevelCounter, 1);
      h.seconds(1);
      EXPECT_NE(h.findFirst<GameOver>(), nullptr);
    } else {
      // The level stays, under the offer, and keeps the level number.
      EXPECT_EQ(LevelCounter, 5);
      EXPECT_EQ(area(), a);
      ASSERT_NE(h.findFirst<VideoPopup>(), nullptr);
      EXPECT_EQ(h.findFirst<VideoPopup>()->getParent(), a);
      EXPECT_EQ(h.findFirst<VideoPopup>()->getLocalZOrder(), 50);
    }
  }
}

TEST_F(OutcomeTest, UnderTheVideoOfferTheFailedLevelNeitherFailsAgainNorWins) {
  LevelFailedCounter = 3;
  LevelCounter = 8;
  PlayArea* a = startLevel();
  waitForInput();
  pour(12);
  waitForChecks();
  // Overfill at once; the not-enough check is still 5 s away.
  holdAt(a->fish[4], onRightStrip(a), 0.55);
  ASSERT_EQ(HowFail, 2);
  h.seconds(1.05);
  ASSERT_EQ(LevelFailedCounter, 4);
  ASSERT_NE(h.findFirst<VideoPopup>(), nullptr);

  // Markers reached now do not count, and the not-enough check never comes.
  holdOnMarkers();
  EXPECT_EQ(reached(a), 0);
  h.seconds(12);
  EXPECT_EQ(LevelFailedCounter, 4);
  EXPECT_EQ(HowFail, 2);
  EXPECT_EQ(LevelCounter, 8);
  EXPECT_EQ(area(), a);
  EXPECT_NE(h.findFirst<VideoPopup>(), nullptr);
  EXPECT_FALSE(a->tickSprite->isVisible());
}

TEST_F(OutcomeTest, AFishTouchingTheJarStopsTurning) {
  PlayArea* a = startLevel();
  waitForInput();
  // Contacts reach the play area only while input is on, that is during the pour.
  h.touchDown(onSpawnLine(400));
  pourTo(15, 400);
  h.seconds(1.5);
  int stiff = 0;
  for (int i = 1; i <= a->fishCount; ++i) {
    stiff += !engine::physicsBodyOf(a->fish[i])->isRotationEnabled();
  }
  EXPECT_GT(stiff, 0);
}

}  // namespace
