// The puffer chain: small fish on single springs, puffed one by one in spawn order into puffer
// fish held twice as firmly (stiffness 2, damping 40), the last one on a single spring, and the
// end checks after it.

#include <algorithm>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/physics_body.h"
#include "engine/physics_joint.h"
#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"

namespace {

using PuffTest = LevelTest;

// How firmly a fish is held to the jar, in single springs (stiffness 1, damping 20): springs
// acting together add up.
struct Joints {
  float springs = 0;
  int links = 0;
};

Joints jointsOf(const engine::Sprite* fish) {
  Joints j;
  float damping = 0;
  for (engine::PhysicsJoint* joint : engine::physicsBodyOf(fish)->getJoints()) {
    if (auto* spring = dynamic_cast<engine::PhysicsJointSpring*>(joint)) {
      j.springs += spring->getStiffness();
      damping += spring->getDamping();
    } else if (dynamic_cast<engine::PhysicsJointDistance*>(joint)) {
      ++j.links;
    }
  }
  EXPECT_FLOAT_EQ(damping, 20.0f * j.springs) << "damping 20 for each unit of stiffness";
  return j;
}

float radiusOf(const engine::Sprite* fish) {
  return engine::physicsBodyOf(fish)->getShapes().front()->getRadius();
}

TEST_F(PuffTest, SmallFishHangOnOneSpringToTheJar) {
  PlayArea* a = startLevel();
  waitForInput();
  h.touchDown(onSpawnLine(400));
  pourTo(3, 400);
  for (int i = 1; i <= 3; ++i) {
    engine::Sprite* fish = a->fish[i];
    EXPECT_EQ(fish->getFileName(), "Small_Fish.png");
    EXPECT_FLOAT_EQ(radiusOf(fish), 10.0f);
    EXPECT_FLOAT_EQ(fish->getScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(fish->getScaleY(), 0.4f);
    const Joints j = jointsOf(fish);
    EXPECT_FLOAT_EQ(j.springs, 1.0f);
    EXPECT_EQ(j.links, 0);
    const auto* spring =
        dynamic_cast<engine::PhysicsJointSpring*>(engine::physicsBodyOf(fish)->getJoints()[0]);
    EXPECT_EQ(spring->getBodyA(), engine::physicsBodyOf(a->jarSprite));
    EXPECT_GT(spring->getRestLength(), 0.0f);
  }
}

TEST_F(PuffTest, TenFishPuffInTenTicksAndTheChecksStartOnTheEleventh) {
  h.settings().setInt("WhichFishSelected", 7);
  PlayArea* a = startLevel();
  EXPECT_EQ(whichFishSelect, 7);
  waitForInput();
  pour(10);
  ASSERT_TRUE(a->isScheduled(&PlayArea::PufferTextureChange));

  // Every tick puffs the next fish; while some wait, the newest puffer is linked to the next.
  int ticks = 0;
  int lastPuffed = 0;
  while (a->isScheduled(&PlayArea::PufferTextureChange) && ticks < 100) {
    h.frames(1);
    if (a->puffedCount == lastPuffed) continue;
    ASSERT_EQ(a->puffedCount, lastPuffed + 1) << "one fish per tick";
    lastPuffed = a->puffedCount;
    ++ticks;
    engine::Sprite* puffer = a->fish[lastPuffed];
    EXPECT_EQ(puffer->getFileName(), "Puffer_Fish_7.png");
    EXPECT_FLOAT_EQ(radiusOf(puffer), 25.0f);
    EXPECT_EQ(puffer->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(puffer->getScaleX(), 0.4f);
    EXPECT_FALSE(a->isScheduled(&PlayArea::FishTouchMethod));
    const Joints j = jointsOf(puffer);
    if (lastPuffed < 10) {
      EXPECT_FLOAT_EQ(j.springs, 2.0f);
      EXPECT_EQ(j.links, 1);
    } else {
      EXPECT_FLOAT_EQ(j.springs, 1.0f) << "the last fish has a single spring";
      EXPECT_EQ(j.links, 0) << "and no link";
    }
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(a->puffedCount, a->fishCount);
  // The eleventh tick starts the checks and ends the puffing.
  EXPECT_TRUE(a->isScheduled(&PlayArea::FishTouchMethod));
  EXPECT_TRUE(a->isScheduled(&PlayArea::NotEnoughMethod));
  // Each link lived only until the next fish puffed: none is left.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(jointsOf(a->fish[i]).links, 0) << i;
  EXPECT_FLOAT_EQ(jointsOf(a->fish[1]).springs, 2.0f);
}

TEST_F(PuffTest, TheSkinIsTheOneChosenWhenEachFishPuffs) {
  PlayArea* a = startLevel();
  waitForInput();
  pour(10);
  // As if the shop had picked another skin while the level waited under it.
  whichFishSelect = 12;
  waitForChecks();
  EXPECT_EQ(a->fish[10]->getFileName(), "Puffer_Fish_12.png");
}

TEST_F(PuffTest, OffTheTallScreenTheBodiesAreLarger) {
  isIphon5 = false;
  PlayArea* a = startLevel();
  waitForInput();
  pour(10);
  EXPECT_FLOAT_EQ(radiusOf(a->fish[10]), 20.0f);
  waitForChecks();
  EXPECT_FLOAT_EQ(radiusOf(a->fish[10]), 75.0f);
}

TEST_F(PuffTest, ASavedSkinOutsideOneToThirtyPuffsAsFishOneAndTheStoreKeepsIt) {
  for (int saved : {0, 31, -2}) {
    SCOPED_TRACE(saved);
    h.settings().setInt("WhichFishSelected", saved);
    PlayArea* a = startLevel();
    EXPECT_EQ(whichFishSelect, 1);
    waitForInput();
    pour(10);
    ASSERT_TRUE(h.advanceUntil([a] { return a->puffedCount >= 1; }, 1.0));
    EXPECT_EQ(a->fish[1]->getFileName(), "Puffer_Fish_1.png");
    EXPECT_EQ(h.settings().getInt("WhichFishSelected"), saved);
  }
  h.settings().setInt("WhichFishSelected", 30);
  startLevel();
  EXPECT_EQ(whichFishSelect, 30);
}

}  // namespace
