/*
 * Drives a play area as a player would: builds it with a chosen draw, turns layer points into
 * window points for touches, and pours a wanted number of fish. The area is looked up afresh at
 * each call, so the helpers follow a replaced level but need one running. Build first, then wait
 * for input, then pour.
 */
#include "level_fixture.h"

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "launch_state.h"

LevelTest::LevelTest() { autoplay::launchGame(); }

LevelTest::~LevelTest() = default;

PlayArea* LevelTest::startLevel(int drawn, int whichJarCome) {
  h.settings().setInt(SavedKey::kWhichJarCome, whichJarCome);
  h.settings().flush();
  // Seeded right before the build, since any random number taken in between would shift the draw.
  engine::Director::instance().seedRandom(autoplay::seedForDraw(drawn, whichJarCome));
  return startLevelAsIs();
}

PlayArea* LevelTest::startLevelAsIs() {
  h.run(PlayArea::createScene());
  return area();
}

PlayArea* LevelTest::area() const { return h.findFirst<PlayArea>(); }

void LevelTest::waitForInput() {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(
      h.advanceUntil([] { return engine::Director::instance().dispatcher().isEnabled(); }, 2.0));
}

engine::Vec2 LevelTest::world(engine::Vec2 layerPoint) const {
  return area()->convertToWorldSpace(layerPoint);
}

engine::Vec2 LevelTest::worldOf(const engine::Node* node) const {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

engine::Vec2 LevelTest::onSpawnLine(float x) const { return world({x, area()->jarPlace.spawnY}); }

// Needs a finger already down. Gives up silently after count * 10 steps, so the level may hold
// fewer fish.
void LevelTest::pourTo(int count, float x) {
  PlayArea* a = area();
  for (int guard = 0; a->fishCount < count && guard < count * 10; ++guard) {
    const bool pending = a->isScheduled(&PlayArea::callFishSpawn);
    // A scheduled spawn counts as a fish: at 19 of 20 with one pending, another move could
    // overshoot.
    if (a->fishCount + (pending ? 1 : 0) < count) {
      h.touchMove(onSpawnLine(x));
    } else {
      h.frames(1);
    }
  }
}

void LevelTest::pour(int count) {
  const float mid = (area()->jarPlace.spawnMinX + area()->jarPlace.spawnMaxX) / 2;
  h.touchDown(onSpawnLine(mid));
  pourTo(count, mid);
  h.touchUp(onSpawnLine(mid));
}

void LevelTest::waitForChecks() {
  ASSERT_TRUE(
      h.advanceUntil([this] { return area()->isScheduled(&PlayArea::FishTouchMethod); }, 10.0));
}

void LevelTest::holdAt(engine::Node* node, engine::Vec2 layerPoint, double seconds) {
  const double end = h.gameTime() + seconds;
  // The small margin keeps rounding in the summed time from adding a frame.
  while (h.gameTime() < end - 1e-9) {
    node->setPosition(layerPoint);
    if (auto* body = engine::physicsBodyOf(node)) body->setVelocity({0, 0});
    h.frames(1);
  }
}
