// The fish of a level: small fish spawned on soft springs to the jar while the player pours,
// then puffed up one by one, in spawn order, into puffer fish of the chosen skin.

#include <cstdio>

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "engine/physics_body.h"
#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_material.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"

namespace {

// Body radii in window units (not scaled): the tall-screen radii are the ones the game runs with.
float smallRadius() { return isIphon5 ? 10.0f : 20.0f; }
float pufferRadius() { return isIphon5 ? 25.0f : 75.0f; }

constexpr float kSpringStiffness = 1.0f;
constexpr float kSpringDamping = 20.0f;
const engine::PhysicsMaterial kFishMaterial{0.1f, 0.5f, 0.5f};

std::unique_ptr<engine::PhysicsBody> fishBody(float radius) {
  return engine::PhysicsBody::createCircle(radius, kFishMaterial);
}

}  // namespace

void PlayArea::callFishSpawn() { SpawnFish("Small_Fish", spawnPoint->getPosition()); }

void PlayArea::SpawnFish(std::string name, engine::Vec2 position) {
  const int n = ++fishCount;
  auto sprite = engine::Sprite::create(name + ".png");
  sprite->setBody(fishBody(smallRadius()));
  sprite->setPosition(position);
  sprite->setScale(0.4f * ScaleX(), 0.4f * ScaleY());
  fish[n] = addChild(std::move(sprite), 0);
  engine::physicsWorldOf(this)->addJoint(makeJarSpring(fish[n]));
}

void PlayArea::PufferTextureChange() {
  if (puffedCount < fishCount) {
    const int k = ++puffedCount;
    engine::Sprite* puffer = fish[k];
    char picture[32];
    std::snprintf(picture, sizeof picture, "Puffer_Fish_%d.png", whichFishSelect);
    puffer->setTexture(picture);
    // The old body goes, and with it the spawn-time spring and the link the last step made.
    puffer->setBody(fishBody(pufferRadius()));
    puffer->setLocalZOrder(1);
    engine::PhysicsWorld* world = engine::physicsWorldOf(this);
    engine::PhysicsJoint* spring = makeJarSpring(puffer);
    if (k < fishCount) {
      // Held to the next, still small fish until that one puffs, and twice as firmly to the jar.
      world->addJoint(engine::PhysicsJointDistance::create(
          engine::physicsBodyOf(puffer), engine::physicsBodyOf(fish[k + 1]), {}, {}));
      world->addJoint(makeJarSpring(puffer));
    }
    world->addJoint(spring);
    return;
  }
  scheduleOnce(&PlayArea::NotEnoughMethod, 5.0f);
  schedule(&PlayArea::FishTouchMethod, 0.5f);
  unschedule(&PlayArea::PufferTextureChange);
}

engine::PhysicsJoint* PlayArea::makeJarSpring(engine::Sprite* fishSprite) {
  // Anchored at the middles of both bodies; its rest length is the distance between them now.
  return engine::PhysicsJointSpring::create(engine::physicsBodyOf(jarSprite),
                                            engine::physicsBodyOf(fishSprite), {}, {},
                                            kSpringStiffness, kSpringDamping);
}
