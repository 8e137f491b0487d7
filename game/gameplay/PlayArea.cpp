// Level mode's own part of a play area.

#include "gameplay/PlayArea.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/physics_body.h"
#include "engine/physics_contact.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape.h"

namespace {

engine::AudioEngine& audio() { return engine::Director::instance().audio(); }

}  // namespace

PlayArea::PlayArea()
    // A won level is celebrated for 1.75 s before the next one comes.
    : PlayAreaBase({.self = scenes::Screen::kLevel,
                    .floorStripWidth = 5.0f,
                    .markersShownAtStart = false,
                    .winShowSeconds = 1.75f}) {}

std::unique_ptr<engine::Scene> PlayArea::createScene() {
  return ScreenLayer::buildScene<PlayArea>(engine::createPhysicsScene({0.0f, -300.0f}));
}

Hand_Indication*& PlayArea::hintSlot() { return _hndPA; }

engine::PhysicsShapeCache*& PlayArea::shapeCacheSlot() { return shapeCache; }

void PlayArea::addStatusLabel() {
  levelLabel = screen::addLabel(this, screen::format("Level : %d", LevelCounter), 25,
                                layout::design(kStatusLeftX, kStatusY), kTitleColour);
}

void PlayArea::addContactListener() {
  auto listener = std::make_unique<engine::ContactListener>();
  listener->onContactBegin = [this](engine::PhysicsContact& c) { return onContactBegin(c); };
  engine::Director::instance().dispatcher().addContactListener(std::move(listener), this);
}

bool PlayArea::onContactBegin(engine::PhysicsContact& contact) {
  engine::PhysicsBody* first = contact.getShapeA()->getBody();
  engine::PhysicsBody* second = contact.getShapeB()->getBody();
  if (second->getCollisionBitmask() == kJarMask) first->setRotationEnable(false);
  return true;
}

void PlayArea::pourSound() {
  if (soundLocked) return;
  soundLocked = true;
  audio().playEffect("put_in_fridge.mp3", false, 1.0f, 0.0f, 1.0f);
  scheduleOnce(&PlayArea::SoundMethod, 1.0f);
}

void PlayArea::SoundMethod() { soundLocked = false; }

void PlayArea::stopPourSound() { audio().stopAllEffects(); }

void PlayArea::markerChime() {
  audio().stopAllEffects();
  audio().playEffect("Effect_star.mp3", false, 1.0f, 0.0f, 1.0f);
}

void PlayArea::routeFailure() {
  ++LevelFailedCounter;
  // Every fourth failure offers a rewarded video over the level, which stays as it is; at level
  // 1 the video would keep exactly what a replay gives for free, so that failure (still counted)
  // goes to the game-over screen like the others.
  if (LevelFailedCounter % 4 != 0 || LevelCounter <= 1) {
    LevelCounter = 1;
    scenes::replace(scenes::Screen::kGameOver);
    return;
  }
  scenes::layVideoOfferOver(this);
}
