// The first-time hint: the hand that slides along the spawn line in the first play area ever
// built, and the overlay that never takes a touch from the play area.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "hints/Hand_Indication.h"
#include "level_fixture.h"

namespace {

using HintTest = LevelTest;

bool parked(const engine::Sprite* s) {
  return s->getOpacity() == 0 && s->getPosition() == Hand_Indication::kParked;
}

TEST_F(HintTest, FirstPlayAreaSlidesTheHandUntilTheFirstTouch) {
  PlayArea* a = startLevel();
  ASSERT_NE(_hndPA, nullptr);
  EXPECT_EQ(_hndPA->getParent(), a);
  EXPECT_EQ(_hndPA->getLocalZOrder(), 50);
  EXPECT_TRUE(h.settings().getBool("FirstIndication"));
  engine::Sprite* hand = _hndPA->handSprite;
  EXPECT_FLOAT_EQ(hand->getScaleX(), 0.9f);

  // Transparent at (230, 500) for the first 0.5 s, then visible and sliding to (550, 500).
  h.seconds(0.4);
  EXPECT_EQ(hand->getOpacity(), 0);
  EXPECT_EQ(hand->getPosition(), engine::Vec2(230, 500));
  h.seconds(0.2);
  EXPECT_EQ(hand->getOpacity(), 255);
  h.seconds(0.9);
  EXPECT_NEAR(hand->getPositionX(), 550, 10);
  h.seconds(1.0);
  EXPECT_NEAR(hand->getPositionX(), 230, 10);
  // Still going after many rounds (-1 repeats is practically for ever).
  h.seconds(30);
  EXPECT_EQ(hand->getOpacity(), 255);

  // The touch goes to the play area beneath the overlay too: the pour starts.
  h.touchDown(onSpawnLine(400));
  EXPECT_TRUE(parked(hand));
  EXPECT_TRUE(a->isPouring);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintTest, LaterPlayAreasNeverShowTheHand) {
  startLevel();
  h.seconds(1.5);
  PlayArea* a = startLevel();
  engine::Sprite* hand = _hndPA->handSprite;
  h.seconds(1.5);
  EXPECT_TRUE(parked(hand));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
  // The first touch still hides the idle hand, harmlessly.
  h.touchDown(onSpawnLine(400));
  EXPECT_TRUE(parked(hand));
  EXPECT_TRUE(a->isPouring);
}

TEST_F(HintTest, HidingDuringTheFirstWaitCancelsTheHint) {
  startLevel();
  h.seconds(0.2);
  _hndPA->HideHand();
  h.seconds(3);
  EXPECT_TRUE(parked(_hndPA->handSprite));
}

TEST_F(HintTest, OverlayPartsStartParked) {
  startLevel();
  for (engine::Sprite* s : {_hndPA->ringSprite1, _hndPA->ringSprite2, _hndPA->arrowSprite}) {
    EXPECT_TRUE(parked(s));
  }
  EXPECT_EQ(_hndPA->handSprite->getAnchorPoint(), engine::Vec2(0.3f, 1.0f));
  EXPECT_EQ(_hndPA->arrowSprite->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
}

}  // namespace
