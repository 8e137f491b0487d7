// The player's part of a time-attack jar: the two buttons, the silent pour along the spawn line
// (one fish per 0.04 s), the drop, the back key, and the fish the pour makes and puffs up.

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/physics_shape_cache.h"
#include "engine/sprite.h"
#include "gameplay/PlayAreaParts.h"
#include "gameplay/PlayArea_TIme.h"
#include "hints/Hand_Indication.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

void goToMainMenu() { scenes::replace(scenes::Screen::kMainMenu); }

void playButtonSound() { director().audio().playEffect("drop1 (2).mp3", false, 1.0f, 0.0f, 1.0f); }

}  // namespace

bool PlayArea_TIme::onTouchBegan(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (isHit(backButton)) {
    playButtonSound();
    shapeCache2->removeAllShapes();
    pressPulse(backButton, 0.1f, ScaleX(), ScaleY(), goToMainMenu);
  } else if (isHit(fishButton)) {
    playButtonSound();
    // Pushed without a transition: the jar and its clock stand still under the shop.
    pressPulse(fishButton, 0.1f, ScaleX(), ScaleY(), [] { scenes::push(scenes::Screen::kShop); });
  }
  // Any first touch, a button or not, starts the jar.
  if (!isPouring) {
    _hndTPA->HideHand();
    isPouring = true;
    unschedule(&PlayArea_TIme::CollisionMethod);
    schedule(&PlayArea_TIme::CollisionMethod, 0.1f);
  }
  return true;
}

void PlayArea_TIme::onTouchMoved(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (fishCount >= kMostFish || spawnLocked) return;
  spawnLocked = true;
  scheduleOnce(&PlayArea_TIme::MethodOn, 0.04f);
  // The spawn runs at the next timer pass, from wherever the spawn point is by then.
  scheduleOnce(&PlayArea_TIme::callFishSpawn, 0.0f);
  playarea::moveSpawnPoint(spawnPoint, touchPoint.x, spawnY, spawnMinX, spawnMaxX);
}

void PlayArea_TIme::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  // Too few fish: the pour is not over, the next touch goes on with it.
  if (fishCount < kFewestFish || !isPouring) return;
  dropPour();
}

void PlayArea_TIme::dropPour() {
  isPouring = false;
  // No touch and no key reaches any screen for the rest of the jar.
  Touch_Disable();
  schedule(&PlayArea_TIme::PufferTextureChange, 0.03f);
  // Already visible in time attack; kept so the drop reads as level mode's.
  playarea::revealMarkersLater(fillMarkers);
}

void PlayArea_TIme::MethodOn() { spawnLocked = false; }

void PlayArea_TIme::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  // Unlike the back button, the back key leaves the shape cache as it is.
  goToMainMenu();
  setKeyboardEnabled(false);
}

void PlayArea_TIme::callFishSpawn() { SpawnFish("Small_Fish", spawnPoint->getPosition()); }

void PlayArea_TIme::SpawnFish(std::string name, engine::Vec2 position) {
  const int n = ++fishCount;
  fish[n] = playarea::spawnSmallFish(this, jarSprite, name, position);
}

void PlayArea_TIme::PufferTextureChange() {
  if (puffedCount < fishCount) {
    const int k = ++puffedCount;
    playarea::puffUp(this, jarSprite, fish[k], k < fishCount ? fish[k + 1] : nullptr);
    return;
  }
  scheduleOnce(&PlayArea_TIme::NotEnoughMethod, 5.0f);
  schedule(&PlayArea_TIme::FishTouchMethod, 0.5f);
  unschedule(&PlayArea_TIme::PufferTextureChange);
}
