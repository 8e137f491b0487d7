// How a level ends: the marker check and the 8-second dial of a win, the overfill and
// not-enough checks of a loss, and where each leads.
//
// A level fails once: the first failed check also stops the other check and the marker check,
// so that a level kept on screen under the video offer neither fails a second time nor wins
// after it has failed.

#include "app/GameGlobals.h"
#include "app/SceneSwitch.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/physics_body.h"
#include "engine/physics_contact.h"
#include "engine/physics_shape.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayAreaParts.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

constexpr int kMarkers = 3;
// The jar's body: the set-up gives it this collision bitmask.
constexpr std::uint32_t kJarMask = 2;

}  // namespace

bool PlayArea::onContactBegin(engine::PhysicsContact& contact) {
  engine::PhysicsBody* first = contact.getShapeA()->getBody();
  engine::PhysicsBody* second = contact.getShapeB()->getBody();
  if (second->getCollisionBitmask() == kJarMask) first->setRotationEnable(false);
  return true;
}

void PlayArea::CollisionMethod() {
  playarea::forEachCoveredMarker(fish, fishCount, fillMarkers,
                                 [this](engine::Sprite* marker) { reachMarker(marker); });
}

void PlayArea::reachMarker(engine::Sprite* marker) {
  director().audio().stopAllEffects();
  director().audio().playEffect("Effect_star.mp3", false, 1.0f, 0.0f, 1.0f);
  if (playarea::markReached(marker, fillMarkers) == kMarkers) {
    // The tick that reached the third marker still finishes its loops; reached ones are skipped.
    unschedule(&PlayArea::CollisionMethod);
    playarea::fillDial(
        progressBar, tickSprite, [this] { LevelCompleted(); }, [this] { showNextLevel(); });
  }
}

void PlayArea::LevelCompleted() {
  ++LevelCounter;
  playarea::unlockNextJar();
  CurrentScore = puffedCount;
  // Won for good: a fish that falls off while the win is shown fails nothing.
  unschedule(&PlayArea::FishTouchMethod);
  unschedule(&PlayArea::NotEnoughMethod);
}

void PlayArea::showNextLevel() {
  shapeCache->removeAllShapes();
  scenes::replace(scenes::Screen::kLevel);
}

void PlayArea::FishTouchMethod() {
  if (playarea::anyFishOnStrips(fish, fishCount, {rightFloorZone, leftFloorZone}))
    failLevel(HowFailed::kOverfill);
}

void PlayArea::NotEnoughMethod() {
  if (fillMarkers[0]->getTag() > 2) return;
  failLevel(HowFailed::kNotEnough);
}

void PlayArea::failLevel(int howFail) {
  // A running dial stops where it is and never completes the level.
  progressBar->stopAllActions();
  unschedule(&PlayArea::FishTouchMethod);
  unschedule(&PlayArea::NotEnoughMethod);
  unschedule(&PlayArea::CollisionMethod);
  HowFail = howFail;
  scheduleOnce(&PlayArea::callLevelFail, 1.0f);
}

void PlayArea::callLevelFail() {
  shapeCache->removeAllShapes();
  ++LevelFailedCounter;
  if (LevelFailedCounter % 4 != 0) {
    LevelCounter = 1;
    scenes::replace(scenes::Screen::kGameOver);
    return;
  }
  // Every fourth failure offers a rewarded video over the level, which stays as it is.
  scenes::layVideoOfferOver(this);
}
