// How a time-attack jar ends and how the run goes on: the marker check and the 8-second dial of
// a filled jar, the overfill and not-enough checks, the clock, and where each leads.
//
// A jar fails once: the first failed check stops the other check, the marker check and the
// dial. The end of the run (a failed jar or the clock at 0) stops everything that could still
// end the jar a second time, so the game-over screen opens once and a jar whose dial was
// filling when the time ran out does not count.

#include "app/GameGlobals.h"
#include "app/SceneSwitch.h"
#include "engine/director.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "gameplay/PlayAreaParts.h"
#include "gameplay/PlayArea_TIme.h"

namespace {

constexpr int kMarkers = 3;

}  // namespace

void PlayArea_TIme::CollisionMethod() {
  // Silent, unlike level mode: a reached marker only changes its picture (the full dial chimes
  // in both modes).
  playarea::forEachCoveredMarker(fish, fishCount, fillMarkers, [this](engine::Sprite* marker) {
    if (playarea::markReached(marker, fillMarkers) != kMarkers) return;
    // The tick that reached the third marker still finishes its loops; reached ones are skipped.
    unschedule(&PlayArea_TIme::CollisionMethod);
    playarea::fillDial(
        progressBar, tickSprite, [this] { LevelCompleted(); }, [this] { showNextJar(); });
  });
}

void PlayArea_TIme::FishTouchMethod() {
  if (playarea::anyFishOnStrips(fish, fishCount, {rightFloorZone, leftFloorZone}))
    failJar(HowFailed::kOverfill);
}

void PlayArea_TIme::NotEnoughMethod() {
  if (fillMarkers[0]->getTag() > 2) return;
  failJar(HowFailed::kNotEnough);
}

void PlayArea_TIme::failJar(int howFail) {
  stopJar();
  HowFail = howFail;
  scheduleOnce(&PlayArea_TIme::callLevelFail, 1.0f);
}

void PlayArea_TIme::stopJar() {
  // A running dial stops where it is and never completes the jar.
  progressBar->stopAllActions();
  unschedule(&PlayArea_TIme::FishTouchMethod);
  unschedule(&PlayArea_TIme::NotEnoughMethod);
  unschedule(&PlayArea_TIme::CollisionMethod);
}

void PlayArea_TIme::ReduceProgress() {
  --ProgressTime;
  // Whole per cents, truncated: 199 and 198 both show 99.
  timeBar->setPercentage(static_cast<float>(ProgressTime / 2));
  if (ProgressTime > 0) return;
  // Out of time: the run ends in this tick, without the second's wait of a failed jar. A jar
  // that has already failed keeps its own reason.
  if (!isScheduled(&PlayArea_TIme::callLevelFail)) HowFail = HowFailed::kTimeUp;
  callLevelFail();
}

void PlayArea_TIme::LevelCompleted() {
  ++LevelCounter;
  playarea::unlockNextJar();
  CurrentScore = puffedCount;
  ++HowMuchJarFill;
  // Counted for good: a fish that falls off while the win is shown fails nothing; the clock
  // runs on, and running out now ends the run with this jar counted.
  unschedule(&PlayArea_TIme::FishTouchMethod);
  unschedule(&PlayArea_TIme::NotEnoughMethod);
}

void PlayArea_TIme::showNextJar() {
  shapeCache2->removeAllShapes();
  // The clock goes on in the next jar: ProgressTime carries over as it is.
  scenes::replace(scenes::Screen::kTimeAttack);
}

void PlayArea_TIme::callLevelFail() {
  stopJar();
  unschedule(&PlayArea_TIme::ReduceProgress);
  unschedule(&PlayArea_TIme::callLevelFail);
  shapeCache2->removeAllShapes();
  scenes::replace(scenes::Screen::kGameOverTime);
}
