// How a jar ends: the marker check and the 8-second dial of a win, the overfill and not-enough
// checks of a loss, and where each leads.
//
// A jar fails once: the first failed check also stops the other check, the marker check and the
// dial, so that a jar kept on screen (under the video offer) neither fails a second time nor
// wins after it has failed.

#include "gameplay/PlayAreaBase.h"

#include <limits>

#include "app/GameGlobals.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/device_feedback.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_actions.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"

namespace {

constexpr int kMarkers = 3;
constexpr const char* kDone = "done";
constexpr float kDialSeconds = 8.0f;
// The phone's buzz at the end of a jar: a tap for a win, a longer one for a loss.
constexpr int kWinBuzzMs = 60;
constexpr int kFailBuzzMs = 180;

bool touches(const engine::Node* a, const engine::Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Saves "WhichJarCome" one higher (a jar was filled) and flushes.
void unlockNextJar() {
  engine::SettingsStore& saved = engine::Director::instance().settings();
  // The count has no cap (the draw clamps it to the jars there are), but it must not wrap.
  const int unlocked = saved.getInt(SavedKey::kWhichJarCome);
  if (unlocked < std::numeric_limits<int>::max())
    saved.setInt(SavedKey::kWhichJarCome, unlocked + 1);
  saved.flush();
}

}  // namespace

void PlayAreaBase::CollisionMethod() {
  for (int i = 1; i <= fishCount; ++i) {
    for (engine::Sprite* marker : fillMarkers) {
      if (marker->getName() != kDone && touches(fish[i], marker)) reachMarker(marker);
    }
  }
}

void PlayAreaBase::reachMarker(engine::Sprite* marker) {
  markerChime();
  marker->setVisible(true);
  marker->setTexture("PA_ProgressStatus_2.png");
  marker->setName(kDone);
  engine::Sprite* counter = fillMarkers[0];
  counter->setTag(counter->getTag() + 1);
  if (counter->getTag() != kMarkers) return;

  // The tick that reached the third marker still finishes its loops; reached ones are skipped.
  unschedule(&PlayAreaBase::CollisionMethod);
  // The full dial turns into the large tick with the star chime and the celebration, which
  // the player sees and hears out before the fade to the next jar begins.
  namespace act = engine::actions;
  progressBar->runAction(
      act::sequence(act::progressFromTo(kDialSeconds, 0, 100), act::callFunc([this] {
                      tickSprite->setVisible(true);
                      engine::AudioEngine& audio = engine::Director::instance().audio();
                      audio.stopAllEffects();
                      audio.playEffect("Effect_star.mp3", false, 1.0f, 0.0f, 1.0f);
                      LevelCompleted();
                      celebrateWin();
                    }),
                    act::delay(rules_.winShowSeconds), act::callFunc([this] { showNextJar(); })));
}

void PlayAreaBase::LevelCompleted() {
  pourCountLabel->setVisible(false);
  ++LevelCounter;
  unlockNextJar();
  CurrentScore = puffedCount;
  countWin();
  buzz(kWinBuzzMs);
  // Won for good: a fish that falls off while the win is shown fails nothing.
  unschedule(&PlayAreaBase::FishTouchMethod);
  unschedule(&PlayAreaBase::NotEnoughMethod);
}

void PlayAreaBase::showNextJar() {
  shapeCacheSlot()->removeAllShapes();
  scenes::replace(rules_.self);
}

void PlayAreaBase::FishTouchMethod() {
  for (int i = 1; i <= fishCount; ++i) {
    if (touches(fish[i], rightFloorZone) || touches(fish[i], leftFloorZone)) {
      failJar(HowFailed::kOverfill);
      return;
    }
  }
}

void PlayAreaBase::NotEnoughMethod() {
  if (fillMarkers[0]->getTag() > 2) return;
  failJar(HowFailed::kNotEnough);
}

void PlayAreaBase::failJar(int howFail) {
  stopJar();
  pourCountLabel->setVisible(false);
  teachAgainIfNew();
  HowFail = howFail;
  scheduleOnce(&PlayAreaBase::callLevelFail, 1.0f);
}

void PlayAreaBase::stopJar() {
  // A running dial stops where it is and never completes the jar.
  progressBar->stopAllActions();
  unschedule(&PlayAreaBase::FishTouchMethod);
  unschedule(&PlayAreaBase::NotEnoughMethod);
  unschedule(&PlayAreaBase::CollisionMethod);
}

void PlayAreaBase::callLevelFail() {
  // What the game-over popup tells the player: how many fish this jar took.
  FailedJarFish = fishCount;
  buzz(kFailBuzzMs);
  shapeCacheSlot()->removeAllShapes();
  routeFailure();
}

void PlayAreaBase::buzz(int milliseconds) {
  // The sound switch silences the game's feedback, the buzz with it.
  if (isVocal != 0) engine::Director::instance().deviceFeedback().vibrate(milliseconds);
}
