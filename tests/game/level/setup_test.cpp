// The level's set-up: the jar draw, the jar table, the labels, the caps, the markers and the
// tall-screen placement.

#include <random>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/backends/offscreen_target.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"

namespace {

using SetUpTest = LevelTest;

// Drawn as the player first sees it, no jar carries the gold of a reached mark below its marks:
// painted gold stars on the glass read as marks already reached.
TEST_F(SetUpTest, NoJarShowsTheGoldOfAReachedMarkBelowItsMarks) {
  engine::sdl::OffscreenTarget target = engine::sdl::OffscreenTarget::make(768, 1024).value();
  h.setRenderer(&target.renderer());
  h.settings().setBool("FirstIndication", true);  // no hint over the jar
  const auto isMarkGold = [](engine::Color4B c) {
    return c.r > 200 && c.g > 160 && c.g < 215 && c.b < 140 && c.r - c.b > 90;
  };
  for (int jar = 1; jar <= jars::kLastJar; ++jar) {
    if (!jars::hasRow(jar)) continue;
    PlayArea* a = startLevel(jar, jar);
    h.frames(1);
    const engine::Rect box = a->jarSprite->getBoundingBox();
    const float marksY = a->fillMarkers[0]->getPositionY() - 20;
    const engine::Vec2 low = a->convertToWorldSpace(box.origin);
    const engine::Vec2 high = a->convertToWorldSpace({box.maxX(), marksY});
    int gold = 0;
    for (int y = static_cast<int>(low.y) + 1; y < static_cast<int>(high.y); ++y) {
      for (int x = static_cast<int>(low.x) + 1; x < static_cast<int>(high.x); ++x) {
        gold += isMarkGold(target.pixel(x, 1023 - y)) ? 1 : 0;
      }
    }
    EXPECT_EQ(gold, 0) << "jar " << jar;
  }
  h.setRenderer(nullptr);
}

TEST_F(SetUpTest, AFreshInstallPlaysJarOneLevelAfterLevel) {
  for (std::uint32_t seed : {1u, 2u, 77u}) {
    engine::Director::instance().seedRandom(seed);
    PlayArea* a = startLevelAsIs();
    EXPECT_EQ(WhichJarCNT, 1);
    EXPECT_EQ(a->jarSprite->getFileName(), "Fish_Jar_1.png");
    EXPECT_EQ(a->capSprite->getFileName(), "PA_Cap_1.png");
    EXPECT_EQ(a->secondCapSprite, nullptr);
  }
}

TEST_F(SetUpTest, DrawsWithoutARowBuildJar27) {
  for (int drawn : {8, 16, 19, 25, 29, 30}) {
    PlayArea* a = startLevel(drawn, 30);
    EXPECT_EQ(WhichJarCNT, 27) << "draw " << drawn;
    EXPECT_EQ(a->jarSprite->getFileName(), "Fish_Jar_27.png");
    EXPECT_FLOAT_EQ(a->jarPlace.jarX, 373);
    EXPECT_FLOAT_EQ(a->jarPlace.spawnMaxX, 490);
  }
}

TEST_F(SetUpTest, TheDrawNeverGoesAbove50) {
  // "WhichJarCome" grows with every filled jar and is never capped.
  std::mt19937 random(123);
  for (int i = 0; i < 2000; ++i) {
    const int drawn = jars::drawNumber(400, random);
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 50);
  }
  // A seed whose uncapped draw from 1..60 would be above 50 builds a jar from 1..50.
  std::uint32_t seed = 1;
  for (;; ++seed) {
    std::mt19937 uncapped(seed);
    if (std::uniform_int_distribution<int>(1, 60)(uncapped) > 50) break;
  }
  h.settings().setInt(SavedKey::kWhichJarCome, 60);
  engine::Director::instance().seedRandom(seed);
  PlayArea* a = startLevelAsIs();
  EXPECT_TRUE(jars::hasRow(WhichJarCNT)) << WhichJarCNT;
  EXPECT_NE(a->jarSprite->getPicture(), nullptr);
  EXPECT_NE(a->capSprite->getPicture(), nullptr);
}

TEST_F(SetUpTest, AStoreWithoutTheJarKeyStillDrawsJarOne) {
  h.settings().clear();
  startLevelAsIs();
  EXPECT_EQ(WhichJarCNT, 1);
}

TEST_F(SetUpTest, LayoutFollowsTheJarRow) {
  struct Row {
    int jar;
    float spawnMinX, spawnY, spawnMaxX, capX, capY, jarX, jarY;
    engine::Vec2 marker1, marker3;
  };
  // Jar 48 has no right end of its own: 493 mirrors its left end about the jar centre.
  const Row rows[] = {
      {1, 310, 390, 475, 387, 616, 389, 375, {263, 578}, {514, 578}},
      {33, 138, 300, 649, 558, 510, 387, 335, {210, 475}, {570, 475}},
      {48, 253, 392, 493, 367, 730, 373, 432, {280, 690}, {460, 690}},
      {50, 255, 360, 510, 400, 732, 400, 436, {289, 695}, {516, 695}},
  };
  for (const Row& r : rows) {
    PlayArea* a = startLevel(r.jar, r.jar);
    SCOPED_TRACE(r.jar);
    EXPECT_EQ(WhichJarCNT, r.jar);
    EXPECT_FLOAT_EQ(a->jarPlace.spawnMinX, r.spawnMinX);
    EXPECT_FLOAT_EQ(a->jarPlace.spawnY, r.spawnY);
    EXPECT_FLOAT_EQ(a->jarPlace.spawnMaxX, r.spawnMaxX);
    EXPECT_EQ(a->capSprite->getPosition(), engine::Vec2(r.capX, r.capY));
    EXPECT_EQ(a->jarSprite->getPosition(), engine::Vec2(r.jarX, r.jarY));
    EXPECT_EQ(a->fillMarkers[0]->getPosition(), r.marker1);
    EXPECT_EQ(a->fillMarkers[2]->getPosition(), r.marker3);
  }
}

TEST_F(SetUpTest, BodiesAndMasksOfTableJarAndCaps) {
  PlayArea* a = startLevel(1, 1);
  h.frames(1);
  auto* jar = engine::physicsBodyOf(a->jarSprite);
  auto* cap = engine::physicsBodyOf(a->capSprite);
  ASSERT_NE(jar, nullptr);
  ASSERT_NE(cap, nullptr);
  ASSERT_NE(engine::physicsBodyOf(a->tableSprite), nullptr);
  EXPECT_EQ(jar->getCollisionBitmask(), 2u);
  EXPECT_EQ(cap->getCollisionBitmask(), 1u);
  auto* world = engine::physicsWorldOf(a);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->getGravity(), engine::Vec2(0, -300));
  // Nothing runs before the first touch: no fish, no checks.
  EXPECT_EQ(a->fishCount, 0);
  EXPECT_FALSE(a->isScheduled(&PlayArea::CollisionMethod));
}

TEST_F(SetUpTest, SecondCaps) {
  struct Case {
    int jar;
    const char* picture;
    engine::Vec2 at;
  };
  const Case cases[] = {{17, "PA_Cap_17_2.png", {511, 808}},
                        {21, "PA_Cap_21_2.png", {518, 805}},
                        {33, "PA_Cap_33.png", {207, 508}}};
  for (const Case& c : cases) {
    PlayArea* a = startLevel(c.jar, c.jar);
    SCOPED_TRACE(c.jar);
    ASSERT_NE(a->secondCapSprite, nullptr);
    EXPECT_EQ(a->secondCapSprite->getFileName(), c.picture);
    EXPECT_EQ(a->secondCapSprite->getPosition(), c.at);
    EXPECT_EQ(a->secondCapSprite->getScaleX(), a->capSprite->getScaleX());
    auto* body = engine::physicsBodyOf(a->secondCapSprite);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getCollisionBitmask(), 1u);
  }
}

TEST_F(SetUpTest, BestScoreShowsAtLeastTwoDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {123, "123"}};
  for (const auto& [best, shown] : cases) {
    h.settings().setInt(SavedKey::kBestScore, best);
    PlayArea* a = startLevel();
    EXPECT_EQ(a->bestScoreLabel->getString(), shown);
  }
}

TEST_F(SetUpTest, LabelsAndMarkersAfterSetUp) {
  LevelCounter = 4;
  PlayArea* a = startLevel(10, 10);
  EXPECT_EQ(a->levelLabel->getString(), "Level : 4");
  EXPECT_EQ(a->highScoreTitle->getString(), "HIGH SCORE");
  // The markers are already where the jar wants them, but hidden and unreached.
  for (engine::Sprite* m : a->fillMarkers) {
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->getPosition(), engine::Vec2(383, 715));
    EXPECT_EQ(m->getFileName(), "PA_ProgressStatus_1.png");
    EXPECT_EQ(m->getTag(), 0);
    EXPECT_EQ(m->getName(), "");
  }
  EXPECT_FALSE(a->tickSprite->isVisible());
  EXPECT_FALSE(a->spawnPoint->isVisible());
  EXPECT_FALSE(a->rightFloorZone->isVisible());
  EXPECT_FALSE(a->leftFloorZone->isVisible());
}

TEST_F(SetUpTest, TallScreenPlacement) {
  PlayArea* a = startLevel();
  // The layer is squeezed to 0.78 about the window centre and lifted by 113: a point at y = 512
  // ends at 625, one at 1024 at 512 + 0.78 * 512 + 113; x does not change.
  EXPECT_NEAR(world({384, 512}).y, 625, 1e-3);
  EXPECT_NEAR(world({384, 1024}).y, 512 + 0.78f * 512 + 113, 1e-3);
  EXPECT_NEAR(world({100, 0}).x, 100, 1e-3);
  EXPECT_FLOAT_EQ(a->bgSprite->getScaleY(), 1.285f);
  EXPECT_FLOAT_EQ(a->bgSprite->getScaleY() * a->getScaleY(), 1.285f * 0.78f);

  // The head-up items stay inside the window, where they can be seen and the back button
  // touched (lifted by another 147 first they would all be above it).
  const engine::Node* headUp[] = {a->statusBar,  a->progressBg,     a->tickSprite,
                                  a->levelLabel, a->highScoreTitle, a->bestScoreLabel,
                                  a->backButton};
  for (const engine::Node* item : headUp) {
    const float y = worldOf(item).y;
    EXPECT_GT(y, 900);
    EXPECT_LT(y, 1024);
  }
  EXPECT_FLOAT_EQ(a->statusBar->getPositionY(), 959);
  EXPECT_NEAR(worldOf(a->statusBar).y, 512 + 0.78f * (959 - 512) + 113, 1e-3);
  EXPECT_NEAR(worldOf(a->backButton).y, 512 + 0.78f * (972 - 512) + 113, 1e-3);

  // Off the tall screen, nothing moves.
  isIphon5 = false;
  a = startLevel();
  EXPECT_NEAR(world({384, 1024}).y, 1024, 1e-3);
  EXPECT_NEAR(worldOf(a->statusBar).y, 959, 1e-3);
}

}  // namespace
