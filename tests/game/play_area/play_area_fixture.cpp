/*
 * Drives a running play area by touch through the harness: it fixes the next draw, pours fish,
 * holds them in place and checks that a dropped jar takes no more input. Points start in the play
 * area's own space and become world points before they go to the harness, so a scene with a play
 * area must be running first. A test seeds the draw before the scene is built, then waits for
 * input, then pours.
 */
#include "play_area_fixture.h"

#include "app/GameGlobals.h"
#include "autoplayer.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "launch_state.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"

PlayAreaFixture::PlayAreaFixture() { autoplay::launchGame(); }

PlayAreaFixture::~PlayAreaFixture() = default;

void PlayAreaFixture::seedDraw(int drawn, int whichJarCome) {
  h.settings().setInt(SavedKey::kWhichJarCome, whichJarCome);
  h.settings().flush();
  // The seed is worked out for this pair of numbers, so it has to go with the value saved above.
  engine::Director::instance().seedRandom(autoplay::seedForDraw(drawn, whichJarCome));
}

void PlayAreaFixture::waitForInput() {
  // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
  ASSERT_TRUE(
      h.advanceUntil([] { return engine::Director::instance().dispatcher().isEnabled(); }, 2.0));
}

engine::Vec2 PlayAreaFixture::world(engine::Vec2 layerPoint) const {
  return play()->convertToWorldSpace(layerPoint);
}

engine::Vec2 PlayAreaFixture::worldOf(const engine::Node* node) const {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

engine::Vec2 PlayAreaFixture::onSpawnLine(float x) const {
  return world({x, play()->jarPlace.spawnY});
}

void PlayAreaFixture::pourTo(int count, float x) {
  PlayAreaBase* a = play();
  // The guard ends the loop when no fish come: for a count of 9 it makes at most 90 passes.
  for (int guard = 0; a->fishCount < count && guard < count * 10; ++guard) {
    const bool pending = a->isScheduled(&PlayAreaBase::callFishSpawn);
    // A scheduled spawn counts as a fish already poured. With 9 of 10 out and one pending, 9 + 1
    // is not below 10, so the finger rests for a frame; another move could bring an eleventh.
    if (a->fishCount + (pending ? 1 : 0) < count) {
      h.touchMove(onSpawnLine(x));
    } else {
      h.frames(1);
    }
  }
}

void PlayAreaFixture::pour(int count) {
  const float mid = (play()->jarPlace.spawnMinX + play()->jarPlace.spawnMaxX) / 2;
  h.touchDown(onSpawnLine(mid));
  pourTo(count, mid);
  h.touchUp(onSpawnLine(mid));
}

void PlayAreaFixture::waitForChecks() {
  ASSERT_TRUE(
      h.advanceUntil([this] { return play()->isScheduled(&PlayAreaBase::FishTouchMethod); }, 10.0));
}

void PlayAreaFixture::holdOnMarkers() {
  PlayAreaBase* a = play();
  // Marker 0 gets fish[1] and marker 2 gets fish[3], so at least three fish must be poured.
  for (int m = 0; m < 3; ++m) holdAt(a->fish[m + 1], a->fillMarkers[m]->getPosition(), 0.15);
}

void PlayAreaFixture::holdAt(engine::Node* node, engine::Vec2 layerPoint, double seconds) {
  const double end = h.gameTime() + seconds;
  // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
  // frame more.
  while (h.gameTime() < end - 1e-9) {
    node->setPosition(layerPoint);
    // Physics moves the body between frames, so both place and speed are set again before each
    // one.
    if (auto* body = engine::physicsBodyOf(node)) body->setVelocity({0, 0});
    h.frames(1);
  }
}

void PlayAreaFixture::dropUnderAButtonPulseThenTryEveryInput() {
  PlayAreaBase* a = play();
  const auto dropped = [a] { return a->isScheduled(&PlayAreaBase::PufferTextureChange); };
  waitForInput();
  pour(9);
  ASSERT_FALSE(dropped());
  // A tap on the fish button that wobbles: the wobble pours the tenth fish, and the release
  // drops the pour while the button's press pulse still runs.
  const engine::Vec2 button = worldOf(a->fishButton);
  h.touchDown(button);
  h.touchMove(button + engine::Vec2(4, 0));
  h.frames(1);
  h.touchUp(button + engine::Vec2(4, 0));
  ASSERT_TRUE(dropped());
  const int poured = a->fishCount;
  h.seconds(0.3);
  EXPECT_EQ(h.findFirst<ShopScreen>(), nullptr);  // the drop came first

  // A screen pushed over the jar turns the input back on; popped, the jar still takes none.
  engine::Director::instance().pushScene(ShopScreen::createScene());
  h.seconds(1.1);
  engine::Director::instance().popScene();
  h.frames(1);
  ASSERT_EQ(play(), a);
  // Without this check the gestures below could fail just because input was off, and would prove
  // nothing about the jar.
  ASSERT_TRUE(engine::Director::instance().dispatcher().isEnabled());
  h.drag({onSpawnLine(300), onSpawnLine(350), onSpawnLine(400), onSpawnLine(450)}, 3);
  h.tap(worldOf(a->fishButton));
  h.tap(worldOf(a->backButton));
  h.pressBack();
  h.seconds(0.5);
  EXPECT_EQ(play(), a);
  EXPECT_EQ(a->fishCount, poured);
  EXPECT_EQ(engine::Director::instance().sceneStackSize(), 1u);
  EXPECT_EQ(h.findFirst<Main_Screen>(), nullptr);
}
