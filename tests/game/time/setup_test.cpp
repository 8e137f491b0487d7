// The time-attack jar's set-up: what it shares with level mode, what it leaves out, the time
// display, and where the tall-screen placement puts everything.

#include <array>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/label.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea_TIme.h"
#include "hints/Hand_Indication.h"
#include "time_fixture.h"

namespace {

using SetUpTest = TimeTest;

TEST_F(SetUpTest, BuildsTheJarWithItsMarkersShownAndNarrowerStrips) {
  // The draw is 17 and the saved WhichJarCome 20: they differ, so the 17 in the picture names can
  // only come from the draw.
  PlayArea_TIme* a = startJar(17, 20);
  EXPECT_EQ(WhichJarCNT, 17);
  EXPECT_EQ(a->jarSprite->getFileName(), "Fish_Jar_17.png");
  ASSERT_NE(a->secondCapSprite, nullptr);
  EXPECT_EQ(a->secondCapSprite->getFileName(), "PA_Cap_17_2.png");
  EXPECT_FLOAT_EQ(a->jarPlace.spawnMinX, 264);
  EXPECT_FLOAT_EQ(a->jarPlace.spawnMaxX, 570);
  for (engine::Sprite* m : a->fillMarkers) {
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->getFileName(), "PA_ProgressStatus_1.png");
  }
  EXPECT_EQ(a->fillMarkers[0]->getPosition(), engine::Vec2(248, 778));
  EXPECT_EQ(a->fillMarkers[2]->getPosition(), engine::Vec2(511, 778));
  for (engine::Sprite* strip : {a->rightFloorZone, a->leftFloorZone}) {
    EXPECT_FLOAT_EQ(strip->getScaleX(), 4.0f);
    EXPECT_FALSE(strip->isVisible());
  }
  // The right strip is anchored at its left edge and the left strip at its right edge, so scaling
  // in x moves only the far edge of each; changing the 4.0 would leave the anchored edges where
  // they are.
  EXPECT_EQ(a->rightFloorZone->getAnchorPoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(a->leftFloorZone->getAnchorPoint(), engine::Vec2(1, 0.5f));
  EXPECT_EQ(_hndTPA->getParent(), a);
  EXPECT_EQ(_hndTPA->getLocalZOrder(), 50);
  EXPECT_EQ(shapeCache2, engine::PhysicsShapeCache::getInstance());
}

TEST_F(SetUpTest, NoLevelLabelButTheJarCountAndTheBestScore) {
  HowMuchJarFill = 4;
  // A single digit, to show the padding: 7 is displayed as 07.
  h.settings().setInt("BestScore", 7);
  PlayArea_TIme* a = startJar();
  for (engine::Label* label : h.findAll<engine::Label>()) {
    EXPECT_EQ(label->getString().find("Level"), std::string::npos) << label->getString();
  }
  EXPECT_EQ(a->jarFillLabel->getString(), "4");
  EXPECT_EQ(a->jarFillLabel->getFontFile(), "COUTURE-BLD.ttf");
  EXPECT_EQ(a->jarFillLabel->getFontSize(), 50);
  const engine::Color4B colour = a->jarFillLabel->getTextColor();
  // Red, green and blue are compared as one array of ints; alpha is left out.
  EXPECT_EQ((std::array<int, 3>{colour.r, colour.g, colour.b}), (std::array<int, 3>{69, 84, 142}));
  EXPECT_EQ(a->bestScoreLabel->getString(), "07");
  EXPECT_EQ(a->highScoreTitle->getString(), "HIGH SCORE");
}

TEST_F(SetUpTest, TheTimeBarIsAFullBarThatShrinksTowardsItsLeftEdge) {
  PlayArea_TIme* a = startJar();
  ASSERT_NE(a->timeBar, nullptr);
  EXPECT_EQ(a->timeBar->getParent(), a->timeBarBack);
  EXPECT_EQ(a->timeBar->getType(), engine::ProgressType::kBar);
  // Midpoint x 0 with a change rate of 1 in x and 0 in y: the width follows the percentage and the
  // left edge stays, so at 50 the left half is shown at full height.
  EXPECT_EQ(a->timeBar->getMidpoint(), engine::Vec2(0, 0));
  EXPECT_EQ(a->timeBar->getBarChangeRate(), engine::Vec2(1, 0));
  // The fixture starts the run with 200 s, and half of that is a full bar.
  EXPECT_FLOAT_EQ(a->timeBar->getPercentage(), 100);
  EXPECT_EQ(a->timeBar->getScaleX(), 1.0f);
  EXPECT_EQ(a->timeBar->getSprite()->getFileName(), "PAT_Progress.png");
  const engine::Size frame = a->timeBarBack->getContentSize();
  EXPECT_EQ(a->timeBar->getPosition(), engine::Vec2(frame.width / 2, frame.height / 2));
  EXPECT_EQ(a->timeBarBack->getFileName(), "PAT_Progress_back.png");
  EXPECT_EQ(a->timePanel->getFileName(), "PAT_TimeProgress.png");
  EXPECT_EQ(a->jarIcon->getFileName(), "PAT_JarIcon.png");
  EXPECT_TRUE(a->isScheduled(&PlayArea_TIme::ReduceProgress));
}

TEST_F(SetUpTest, TallScreenPlacementKeepsTheHeadUpOnScreenAndLowersTheTimeBar) {
  PlayArea_TIme* a = startJar();
  // The places below belong to the tall-screen placement, so without the flag the rest would not
  // be worth checking.
  ASSERT_TRUE(isIphon5);
  struct Case {
    const engine::Node* node;
    engine::Vec2 layer;
  };
  // The head-up items keep their set-up places (as in level mode); the fish button goes up by
  // 147, the bar and its panel go down.
  const Case cases[] = {{a->statusBar, {384, 959}},      {a->progressBg, {387, 933}},
                        {a->tickSprite, {387, 933}},     {a->highScoreTitle, {669, 1002}},
                        {a->bestScoreLabel, {676, 965}}, {a->fishButton, {46, 403}},
                        {a->jarIcon, {160, 975}},        {a->jarFillLabel, {205, 975}},
                        {a->backButton, {40, 972}},      {a->timeBarBack, {420, 20}},
                        {a->timePanel, {384, -90}}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->getPosition(), c.layer) << c.layer.y;
    const float windowY = worldOf(c.node).y;
    // The layer is scaled by 0.78 about y = 512 and then moved up by 113: the back button at 972
    // lands at 512 + 460 * 0.78 + 113 = 983.8. Layer y 1024 would land at 1024.36, about the
    // window's top edge.
    EXPECT_NEAR(windowY, 512 + (c.layer.y - 512) * 0.78f + 113, 0.01f);
    if (c.node != a->timePanel) {
      EXPECT_LT(windowY, 1024);
    }
  }
  EXPECT_FLOAT_EQ(a->getScaleY(), 0.78f);
  // Undoes the layer's shrinking: 1.285 * 0.78 is about 1.002, so the background keeps its full
  // height.
  EXPECT_NEAR(a->bgSprite->getScaleY(), 1.285f, 1e-6);
}

TEST_F(SetUpTest, TheFirstPlayHintIsSharedWithLevelModeAndTheFirstTouchHidesIt) {
  // The hint starts only while this flag is false; building the jar sets it, before any touch.
  h.settings().setBool("FirstIndication", false);
  startJar();
  EXPECT_TRUE(h.settings().getBool("FirstIndication"));
  EXPECT_GT(_hndTPA->handSprite->getNumberOfRunningActions(), 0u);
  waitForInput();
  EXPECT_EQ(_hndTPA->captionLabel->getOpacity(), 255);
  for (engine::Sprite* mark : {_hndTPA->ringSprite1, _hndTPA->ringSprite2, _hndTPA->arrowSprite}) {
    EXPECT_GT(mark->getNumberOfRunningActions(), 0u);
  }
  // The hint does not swallow this touch: the one that stops it also starts the pour and the
  // marker check.
  h.tap(onSpawnLine(400));
  EXPECT_EQ(_hndTPA->handSprite->getNumberOfRunningActions(), 0u);
  for (engine::Sprite* mark : {_hndTPA->ringSprite1, _hndTPA->ringSprite2, _hndTPA->arrowSprite}) {
    EXPECT_EQ(mark->getNumberOfRunningActions(), 0u);
  }
  EXPECT_EQ(_hndTPA->captionLabel->getOpacity(), 0);
  EXPECT_TRUE(area()->isPouring);
  EXPECT_TRUE(area()->isScheduled(&PlayArea_TIme::CollisionMethod));

  // Shown once for both modes: the next jar does not start it again.
  startJar();
  EXPECT_EQ(_hndTPA->handSprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SetUpTest, ASavedSkinOutsideOneToThirtyReadsAsFishOne) {
  // 0 and 31 lie just outside the range and 30 on its upper end. 30 comes last: whichFishSelect is
  // 1 by then, so this case shows that a valid saved value is really read.
  const std::pair<int, int> cases[] = {{0, 1}, {31, 1}, {-2, 1}, {30, 30}};
  for (const auto& [saved, read] : cases) {
    SCOPED_TRACE(saved);
    h.settings().setInt("WhichFishSelected", saved);
    startJar();
    EXPECT_EQ(whichFishSelect, read);
  }
}

}  // namespace
