// The fish of a jar: small fish spawned on soft springs to the jar while the player pours,
// then puffed up one by one, in spawn order, into puffer fish of the chosen skin.

#include "gameplay/PlayAreaBase.h"

#include <memory>
#include <string>

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/label.h"
#include "engine/physics_body.h"
#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_material.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/sprite.h"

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

// `strength` springs in one: two identical springs pull and damp exactly as one of twice the
// stiffness and damping, and one constraint is half the solver's work.
engine::PhysicsJoint* jarSpring(engine::Sprite* jar, engine::Sprite* fishSprite,
                                float strength = 1.0f) {
  // Anchored at the middles of both bodies; its rest length is the distance between them now.
  return engine::PhysicsJointSpring::create(engine::physicsBodyOf(jar),
                                            engine::physicsBodyOf(fishSprite), {}, {},
                                            kSpringStiffness * strength, kSpringDamping * strength);
}

}  // namespace

void PlayAreaBase::callFishSpawn() { SpawnFish("Small_Fish", spawnPoint->getPosition()); }

void PlayAreaBase::SpawnFish(const std::string& name, engine::Vec2 position) {
  if (fishCount >= kMostFish) return;
  const int n = ++fishCount;
  auto sprite = engine::Sprite::create(name + ".png");
  sprite->setBody(fishBody(smallRadius()));
  sprite->setPosition(position);
  sprite->setScale(0.4f * ScaleX(), 0.4f * ScaleY());
  fish[n] = addChild(std::move(sprite), 0);
  engine::physicsWorldOf(this)->addJoint(jarSpring(jarSprite, fish[n]));
  pourCountLabel->setString(std::to_string(n));
  pourCountLabel->setVisible(true);
}

void PlayAreaBase::PufferTextureChange() {
  if (puffedCount >= fishCount) {
    scheduleOnce(&PlayAreaBase::NotEnoughMethod, 5.0f);
    schedule(&PlayAreaBase::FishTouchMethod, 0.5f);
    unschedule(&PlayAreaBase::PufferTextureChange);
    return;
  }
  const int k = ++puffedCount;
  engine::Sprite* puffer = fish[k];
  puffer->setTexture(screen::format("Puffer_Fish_%d.png", whichFishSelect));
  // The old body goes, and with it the spawn-time spring and the link the last step made.
  puffer->setBody(fishBody(pufferRadius()));
  puffer->setLocalZOrder(1);
  engine::PhysicsWorld* world = engine::physicsWorldOf(this);
  const bool held = k < fishCount;
  if (held) {
    // Held to the next, still small fish until that one puffs, and twice as firmly to the jar.
    world->addJoint(engine::PhysicsJointDistance::create(
        engine::physicsBodyOf(puffer), engine::physicsBodyOf(fish[k + 1]), {}, {}));
  }
  world->addJoint(jarSpring(jarSprite, puffer, held ? 2.0f : 1.0f));
}
