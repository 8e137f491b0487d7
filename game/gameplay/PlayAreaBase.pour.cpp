// The player's part of a jar: the two buttons, the pour along the spawn line (one fish per
// 0.04 s), the drop, and the back key.

#include "gameplay/PlayAreaBase.h"

#include <cstdint>

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/physics_shape_cache.h"
#include "engine/sprite.h"

namespace {

void playButtonSound() {
  engine::Director::instance().audio().playEffect("drop1 (2).mp3", false, 1.0f, 0.0f, 1.0f);
}

void goToMainMenu() { scenes::replace(scenes::Screen::kMainMenu); }

// How the two buttons look once they take no taps: faded into the status bar and the table.
constexpr std::uint8_t kInactiveOpacity = 110;

}  // namespace

bool PlayAreaBase::onTouchBegan(engine::Touch& touch) {
  storeTouchPoint(touch);
  // After the drop nothing acts here, even when a screen pushed over and popped again has
  // turned the input back on.
  if (isDropped) return false;
  if (isHit(backButton)) {
    playButtonSound();
    shapeCacheSlot()->removeAllShapes();
    pressPulse(backButton, 0.1f, ScaleX(), ScaleY(), [this] {
      if (!isDropped) goToMainMenu();
    });
  } else if (isHit(fishButton)) {
    playButtonSound();
    // Pushed without a transition: the jar (and its clock) stand still under the shop.
    pressPulse(fishButton, 0.1f, ScaleX(), ScaleY(), [this] {
      if (!isDropped) scenes::push(scenes::Screen::kShop);
    });
  }
  // Any first touch, a button or not, starts the jar.
  if (!isPouring) {
    hideFirstPlayHint();
    isPouring = true;
    unschedule(&PlayAreaBase::CollisionMethod);
    schedule(&PlayAreaBase::CollisionMethod, 0.1f);
  }
  return true;
}

void PlayAreaBase::onTouchMoved(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (isDropped || fishCount >= kMostFish || spawnLocked) return;
  pourSound();
  spawnLocked = true;
  scheduleOnce(&PlayAreaBase::MethodOn, 0.04f);
  // Runs at the next timer pass and spawns wherever the spawn point is by then.
  scheduleOnce(&PlayAreaBase::callFishSpawn, 0.0f);
  // Under the finger's x on the spawn line, kept within its two ends.
  spawnPoint->setPosition(touchPoint.x, jarPlace.spawnY);
  if (spawnPoint->getPositionX() >= jarPlace.spawnMaxX) {
    spawnPoint->setPositionX(jarPlace.spawnMaxX);
  } else if (spawnPoint->getPositionX() <= jarPlace.spawnMinX) {
    spawnPoint->setPositionX(jarPlace.spawnMinX);
  }
}

void PlayAreaBase::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (isDropped) return;
  stopPourSound();
  // Too few fish: the pour is not over, the next touch goes on with it.
  if (fishCount < kFewestFish || !isPouring) return;
  dropPour();
}

void PlayAreaBase::dropPour() {
  isPouring = false;
  isDropped = true;
  // No touch and no key reaches any screen for the rest of the jar, and the buttons say so.
  // Turning the input off mutes the contact listeners too: level mode's rotation lock
  // (PlayArea::onContactBegin) holds only for the fish that touched the jar during the pour, and
  // the jar table was made with the game as it is.
  Touch_Disable();
  backButton->setOpacity(kInactiveOpacity);
  fishButton->setOpacity(kInactiveOpacity);
  schedule(&PlayAreaBase::PufferTextureChange, 0.03f);
  // Each marker shows 0.5 s from now (already shown where the mode shows them from the start).
  namespace act = engine::actions;
  for (engine::Sprite* marker : fillMarkers) {
    marker->runAction(act::sequence(act::delay(0.5f), act::show()));
  }
}

void PlayAreaBase::MethodOn() { spawnLocked = false; }

void PlayAreaBase::onKeyReleased(engine::KeyCode code) {
  if (isDropped || code != engine::KeyCode::kBack) return;
  // Unlike the back button, the back key leaves the shape cache as it is.
  goToMainMenu();
  setKeyboardEnabled(false);
}
