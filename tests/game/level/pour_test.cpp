// The pour: the first touch, the spawn and sound gates, the limits of 10 and 150 fish, the drop,
// the two buttons and the back key.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/physics_shape_cache.h"
#include "engine/recording_audio_engine.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "hints/Hand_Indication.h"
#include "level_fixture.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"

namespace {

using PourTest = LevelTest;

constexpr const char* kPourSound = "put_in_fridge.mp3";
constexpr const char* kButtonSound = "drop1 (2).mp3";

bool dropped(PlayArea* a) { return a->isScheduled(&PlayArea::PufferTextureChange); }

std::size_t count(const engine::RecordingAudioEngine& audio, engine::AudioEventKind kind) {
  std::size_t n = 0;
  for (const auto& e : audio.log()) n += e.kind == kind;
  return n;
}

TEST_F(PourTest, NothingAnswersInTheFirstSecond) {
  PlayArea* a = startLevel();
  h.seconds(0.5);
  h.touchDown(onSpawnLine(400));
  h.touchMove(onSpawnLine(410));
  h.touchUp(onSpawnLine(410));
  h.pressBack();
  h.frames(30);
  EXPECT_FALSE(a->isPouring);
  EXPECT_EQ(a->fishCount, 0);
  EXPECT_EQ(area(), a);
  // From 1.0 s on the back key leaves for the main menu.
  waitForInput();
  h.pressBack();
  h.seconds(1.0);
  EXPECT_NE(h.findFirst<Main_Screen>(), nullptr);
}

TEST_F(PourTest, AFingerDownBeforeInputUnlocksPoursFromItsNextMove) {
  PlayArea* a = startLevel();
  h.seconds(0.5);
  h.touchDown(onSpawnLine(300));
  while (!engine::Director::instance().dispatcher().isEnabled()) h.touchMove(onSpawnLine(300));
  EXPECT_FALSE(a->isPouring);
  EXPECT_EQ(a->fishCount, 0);
  // Its first move with input on starts the pour there, as a touch that came down then would.
  h.touchMove(onSpawnLine(420));
  EXPECT_TRUE(a->isPouring);
  h.frames(1);
  ASSERT_EQ(a->fishCount, 1);
  EXPECT_NEAR(a->fish[1]->getPositionX(), 420, 0.5f);
  pourTo(12, 420);
  h.touchUp(onSpawnLine(420));
  EXPECT_TRUE(dropped(a));
}

TEST_F(PourTest, ReleasingWithNineFishKeepsThePourGoing) {
  PlayArea* a = startLevel();
  waitForInput();
  pour(9);
  EXPECT_EQ(a->fishCount, 9);
  EXPECT_TRUE(a->isPouring);
  EXPECT_FALSE(dropped(a));
  EXPECT_TRUE(engine::Director::instance().dispatcher().isEnabled());
  h.seconds(2);
  EXPECT_FALSE(a->fillMarkers[0]->isVisible());

  // The next touch goes on with the same pour; the first release with ten or more drops it.
  h.touchDown(onSpawnLine(400));
  pourTo(10, 400);
  h.touchUp(onSpawnLine(400));
  EXPECT_EQ(a->fishCount, 10);
  EXPECT_FALSE(a->isPouring);
  EXPECT_TRUE(dropped(a));
  EXPECT_FALSE(engine::Director::instance().dispatcher().isEnabled());
  h.seconds(0.45);
  EXPECT_FALSE(a->fillMarkers[0]->isVisible());
  h.seconds(0.1);
  for (engine::Sprite* m : a->fillMarkers) EXPECT_TRUE(m->isVisible());
}

TEST_F(PourTest, AfterTheDropBothButtonsLookInactiveUntilTheOutcome) {
  PlayArea* a = startLevel();
  waitForInput();
  pour(9);  // not dropped yet: the buttons still act
  EXPECT_EQ(a->backButton->getOpacity(), 255);
  EXPECT_EQ(a->fishButton->getOpacity(), 255);
  h.touchDown(onSpawnLine(400));
  pourTo(12, 400);
  h.touchUp(onSpawnLine(400));
  ASSERT_TRUE(dropped(a));
  // Through the puffing and the checks, until the jar has failed.
  bool dimAllAlong = true;
  ASSERT_TRUE(h.advanceUntil(
      [&] {
        dimAllAlong &= a->backButton->getOpacity() < 128 && a->fishButton->getOpacity() < 128;
        return a->isScheduled(&PlayArea::callLevelFail);
      },
      15.0));
  EXPECT_TRUE(dimAllAlong);
}

TEST_F(PourTest, OneFishPerGateAndOnePourSoundPerSecond) {
  PlayArea* a = startLevel();
  waitForInput();
  h.audio().clearLog();
  h.touchDown(onSpawnLine(400));
  // A move every frame for 2.5 s: the 0.04 s gate lets a fish through every fourth frame, and
  // the sound starts at 0, 1 and 2 s.
  for (int frame = 0; frame < 150; ++frame) h.touchMove(onSpawnLine(400));
  EXPECT_EQ(a->fishCount, 38);
  EXPECT_EQ(h.audio().countEffects(kPourSound), 3u);
  for (int i = 1; i <= a->fishCount; ++i) EXPECT_NE(a->fish[i], nullptr);
  EXPECT_EQ(a->fish[0], nullptr);
  // Every release cuts the sound.
  h.touchUp(onSpawnLine(400));
  EXPECT_EQ(count(h.audio(), engine::AudioEventKind::StopAllEffects), 1u);
}

TEST_F(PourTest, AFingerOffTheLineSpawnsAtItsEnds) {
  PlayArea* a = startLevel();
  waitForInput();
  h.touchDown(onSpawnLine(400));
  struct Case {
    engine::Vec2 finger;  // window point
    float expectedX;
  };
  const Case cases[] = {
      {{5, 900}, a->jarPlace.spawnMinX},
      {{760, 100}, a->jarPlace.spawnMaxX},
      {{a->jarPlace.spawnMinX, 300}, a->jarPlace.spawnMinX},
      {{420, 1000}, 420},
      {{300, 10}, a->jarPlace.spawnMinX},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(h.advanceUntil(
        [a] { return !a->spawnLocked && !a->isScheduled(&PlayArea::callFishSpawn); }, 1.0));
    const int n = a->fishCount;
    h.touchMove(c.finger);  // the fish comes at the next timer pass
    h.frames(1);
    ASSERT_EQ(a->fishCount, n + 1);
    engine::Sprite* fish = a->fish[a->fishCount];
    EXPECT_NEAR(fish->getPositionX(), c.expectedX, 0.5f) << c.finger.x;
    EXPECT_NEAR(fish->getPositionY(), a->jarPlace.spawnY, 1.0f) << c.finger.y;
  }
}

TEST_F(PourTest, AtMost150Fish) {
  PlayArea* a = startLevel(9, 9);  // the widest spawn line
  waitForInput();
  h.touchDown(onSpawnLine(400));
  const float left = a->jarPlace.spawnMinX;
  const float right = a->jarPlace.spawnMaxX;
  for (int pass = 0; a->fishCount < PlayArea::kMostFish && pass < 60; ++pass) {
    pourTo(std::min(a->fishCount + 5, PlayArea::kMostFish), pass % 2 ? left : right);
  }
  ASSERT_EQ(a->fishCount, PlayArea::kMostFish);
  h.seconds(1.1);
  h.audio().clearLog();
  for (int frame = 0; frame < 120; ++frame) h.touchMove(onSpawnLine(400));
  EXPECT_EQ(a->fishCount, PlayArea::kMostFish);
  EXPECT_EQ(h.audio().countEffects(kPourSound), 0u);
  // Nor does a spawn asked for directly: the fish slots end at the limit.
  a->SpawnFish("Small_Fish", a->spawnPoint->getPosition());
  EXPECT_EQ(a->fishCount, PlayArea::kMostFish);
  h.touchUp(onSpawnLine(400));
  EXPECT_TRUE(dropped(a));
}

TEST_F(PourTest, BackButtonIsAFirstTouchAndEmptiesTheShapeCache) {
  PlayArea* a = startLevel();
  waitForInput();
  h.audio().clearLog();
  h.touchDown(worldOf(a->backButton));
  EXPECT_TRUE(a->isPouring);
  EXPECT_TRUE(a->isScheduled(&PlayArea::CollisionMethod));
  EXPECT_EQ(h.audio().countEffects(kButtonSound), 1u);
  EXPECT_FALSE(engine::PhysicsShapeCache::getInstance()->hasBody("PA_Table"));
  h.touchUp(worldOf(a->backButton));
  // The pulse takes 0.2 s, then a 0.5 s fade to the menu.
  h.frames(6);
  EXPECT_EQ(area(), a);
  h.seconds(1.0);
  EXPECT_EQ(area(), nullptr);
  EXPECT_NE(h.findFirst<Main_Screen>(), nullptr);
}

TEST_F(PourTest, FishButtonPushesTheShopOverTheLevel) {
  PlayArea* a = startLevel();
  waitForInput();
  h.touchDown(onSpawnLine(400));
  pourTo(5, 400);
  h.touchUp(onSpawnLine(400));
  h.audio().clearLog();
  const float sy = a->fishButton->getScaleY();
  h.touchDown(worldOf(a->fishButton));
  h.touchUp(worldOf(a->fishButton));
  EXPECT_EQ(h.audio().countEffects(kButtonSound), 1u);
  EXPECT_LT(a->fishButton->getScaleY(), sy);
  // After the 0.2 s pulse the shop is pushed at once, without a fade.
  h.seconds(0.25);
  EXPECT_NE(h.findFirst<ShopScreen>(), nullptr);
  EXPECT_EQ(engine::Director::instance().sceneStackSize(), 2u);
  EXPECT_TRUE(engine::PhysicsShapeCache::getInstance()->hasBody("PA_Table"));

  // The level stands still underneath and goes on where it was when the shop pops.
  const engine::Vec2 fishAt = a->fish[5]->getPosition();
  h.seconds(3);
  EXPECT_EQ(a->fish[5]->getPosition(), fishAt);
  engine::Director::instance().popScene();
  h.frames(1);
  EXPECT_EQ(area(), a);
  EXPECT_EQ(a->fishCount, 5);
  EXPECT_TRUE(a->isPouring);
  EXPECT_FLOAT_EQ(a->fishButton->getScaleY(), sy);
}

TEST_F(PourTest, AFirstTapOnTheFishButtonStartsTheLevel) {
  PlayArea* a = startLevel();
  waitForInput();
  h.touchDown(worldOf(a->fishButton));
  EXPECT_TRUE(a->isPouring);
  EXPECT_TRUE(a->isScheduled(&PlayArea::CollisionMethod));
}

TEST_F(PourTest, BackKeyKeepsTheShapeCache) {
  startLevel();
  waitForInput();
  h.pressBack();
  EXPECT_TRUE(engine::PhysicsShapeCache::getInstance()->hasBody("PA_Table"));
  h.seconds(1);
  EXPECT_NE(h.findFirst<Main_Screen>(), nullptr);
}

TEST_F(PourTest, AfterTheDropNoTouchOrKeyActs) {
  PlayArea* a = startLevel();
  waitForInput();
  pour(12);
  ASSERT_TRUE(dropped(a));
  h.seconds(2.5);  // past the 2.0 s back-key timer too
  h.touchDown(worldOf(a->backButton));
  h.touchMove(onSpawnLine(400));
  h.touchUp(worldOf(a->backButton));
  h.pressBack();
  h.seconds(1);
  EXPECT_EQ(area(), a);
  EXPECT_EQ(a->fishCount, 12);
  EXPECT_TRUE(engine::PhysicsShapeCache::getInstance()->hasBody("PA_Table"));
}

TEST_F(PourTest, ADropThatComesWithAButtonTapEndsAllInputEvenWhenAScreenTurnsItBackOn) {
  startLevel();
  dropUnderAButtonPulseThenTryEveryInput();
}

}  // namespace
