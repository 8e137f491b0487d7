/*
 * Drives a time-attack jar through settings, touches and simulated frames. startJar builds the jar
 * with a chosen draw; the other helpers mostly look up the current jar through area(), so they
 * need one running. Filling a jar goes startJar, waitForInput, pour, waitForChecks, fillMarkers. A
 * failed ASSERT in a helper leaves only that helper, not the test that called it.
 */
#include "time_fixture.h"

#include "app/GameGlobals.h"
#include "autoplayer.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea_TIme.h"
#include "launch_state.h"

TimeTest::TimeTest() {
  autoplay::launchGame();
  ProgressTime = 200;
  HowMuchJarFill = 0;
  CurrentScore = 0;
}

PlayArea_TIme* TimeTest::startJar(int drawn, int whichJarCome) {
  h.settings().setInt(SavedKey::kWhichJarCome, whichJarCome);
  h.settings().flush();
  // Seeded before the scene is created, so that the new jar's draw comes out as `drawn`.
  engine::Director::instance().seedRandom(autoplay::seedForDraw(drawn, whichJarCome));
  h.run(PlayArea_TIme::createScene());
  return area();
}

PlayArea_TIme* TimeTest::area() const { return h.findFirst<PlayArea_TIme>(); }

void TimeTest::waitForInput() {
  ASSERT_TRUE(
      h.advanceUntil([] { return engine::Director::instance().dispatcher().isEnabled(); }, 2.0));
}

engine::Vec2 TimeTest::worldOf(const engine::Node* node) const {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

engine::Vec2 TimeTest::onSpawnLine(float x) const {
  return area()->convertToWorldSpace({x, area()->jarPlace.spawnY});
}

void TimeTest::pour(int count) {
  PlayArea_TIme* a = area();
  const engine::Vec2 at = onSpawnLine((a->jarPlace.spawnMinX + a->jarPlace.spawnMaxX) / 2);
  h.touchDown(at);
  // The guard ends the loop if fish stop coming: pour(12) gives up after 120 moves.
  for (int guard = 0; a->fishCount < count && guard < count * 10; ++guard) h.touchMove(at);
  h.touchUp(at);
}

void TimeTest::waitForChecks() {
  ASSERT_TRUE(h.advanceUntil(
      [this] { return area()->isScheduled(&PlayArea_TIme::FishTouchMethod); }, 10.0));
}

void TimeTest::fillMarkers() {
  PlayArea_TIme* a = area();
  for (int m = 0; m < 3; ++m) holdAt(a->fish[m + 1], a->fillMarkers[m]->getPosition(), 0.15);
  ASSERT_EQ(a->fillMarkers[0]->getTag(), 3);
}

void TimeTest::holdAt(engine::Node* node, engine::Vec2 layerPoint, double seconds) {
  const double end = h.gameTime() + seconds;
  // The margin absorbs rounding in the summed frame times, which could otherwise add a frame.
  while (h.gameTime() < end - 1e-9) {
    node->setPosition(layerPoint);
    // Without this the speed gathered in each frame would carry the body off the point.
    if (auto* body = engine::physicsBodyOf(node)) body->setVelocity({0, 0});
    h.frames(1);
  }
}
