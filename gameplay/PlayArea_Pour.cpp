// The player's part of a level: the two buttons, the pour along the spawn line with its two
// gates (one fish per 0.04 s, one pour sound per second), the drop, and the back key.

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/physics_shape_cache.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayAreaParts.h"
#include "hints/Hand_Indication.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

void playOnce(const char* file) { director().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void goToMainMenu() { scenes::replace(scenes::Screen::kMainMenu); }

}  // namespace

bool PlayArea::onTouchBegan(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (isHit(backButton)) {
    playOnce("drop1 (2).mp3");
    shapeCache->removeAllShapes();
    pressPulse(backButton, 0.1f, ScaleX(), ScaleY(), goToMainMenu);
  } else if (isHit(fishButton)) {
    playOnce("drop1 (2).mp3");
    // Pushed without a transition: the level keeps its state under the shop.
    pressPulse(fishButton, 0.1f, ScaleX(), ScaleY(), [] { scenes::push(scenes::Screen::kShop); });
  }
  // Any first touch, a button or not, starts the level.
  if (!isPouring) {
    _hndPA->HideHand();
    isPouring = true;
    unschedule(&PlayArea::CollisionMethod);
    schedule(&PlayArea::CollisionMethod, 0.1f);
  }
  return true;
}

void PlayArea::onTouchMoved(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (fishCount >= kMostFish || spawnLocked) return;
  if (!soundLocked) {
    soundLocked = true;
    playOnce("put_in_fridge.mp3");
    scheduleOnce(&PlayArea::SoundMethod, 1.0f);
  }
  spawnLocked = true;
  scheduleOnce(&PlayArea::MethodOn, 0.04f);
  // Runs at the next timer pass and spawns wherever the spawn point is by then.
  scheduleOnce(&PlayArea::callFishSpawn, 0.0f);
  playarea::moveSpawnPoint(spawnPoint, touchPoint.x, spawnY, spawnMinX, spawnMaxX);
}

void PlayArea::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  director().audio().stopAllEffects();
  // Too few fish: the pour is not over, the next touch goes on with it.
  if (fishCount < kFewestFish || !isPouring) return;
  dropPour();
}

void PlayArea::dropPour() {
  isPouring = false;
  // No touch and no key reaches any screen for the rest of the level.
  Touch_Disable();
  schedule(&PlayArea::PufferTextureChange, 0.03f);
  playarea::revealMarkersLater(fillMarkers);
}

void PlayArea::MethodOn() { spawnLocked = false; }

void PlayArea::SoundMethod() { soundLocked = false; }

void PlayArea::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  // Unlike the back button, the back key leaves the shape cache as it is.
  goToMainMenu();
  setKeyboardEnabled(false);
}
