/*
 * Builds a small physics scene from the shape file and lets a test add fish and advance it frame
 * by frame. The constructor starts the scene, loads the shapes and attaches the table, then the
 * jar and its caps. Fish come later through dropFish, which spawnSmallFish extends with a spring
 * to the jar. The layer takes the nodes over, while the class keeps plain pointers to them. The
 * shape cache is shared and is emptied at both ends of a world's life, so two worlds should not
 * overlap.
 */
#include "jar_world.h"

#include <string>

#include "engine/layer.h"
#include "engine/physics_body.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/physics_world.h"
#include "engine/scene.h"
#include "jar_layout.h"
#include "materials.h"

namespace assettest {

using assetgen::Pt;

namespace {

constexpr std::uint32_t kJarCollisionMask = 2;  // the play area sets these
constexpr std::uint32_t kCapCollisionMask = 1;

engine::testing::HarnessOptions options() {
  engine::testing::HarnessOptions o;
  o.assets = QUILL_TEST_ASSET_DIR;
  return o;
}

}  // namespace

JarWorld::JarWorld(int jar) : harness_(options()) {
  auto scene = engine::createPhysicsScene({0, -300});
  layer_ = scene->addChild(engine::Layer::create());
  harness_.run(std::move(scene));
  engine::PhysicsShapeCache::getInstance()->removeAllShapes();
  engine::PhysicsShapeCache::getInstance()->addShapesWithFile("PufferFish.plist");
  addBody("PA_Table", {384, 0});
  // For 0, `jar_` stays null and `caps_` empty, so spawnSmallFish and cap need a world with a jar.
  if (jar == 0) return;
  const assetgen::JarLayout& row = assetgen::jarLayout(jar);
  jar_ = addBody("Fish_Jar_" + std::to_string(jar), row.centre);
  // This replaces the collision mask that came with the body from the shape file.
  engine::physicsBodyOf(jar_)->setCollisionBitmask(kJarCollisionMask);
  std::vector<std::pair<std::string, Pt>> caps = {{"PA_Cap_" + std::to_string(jar), row.cap}};
  // The row's own cap goes first, so index 0 is that cap and index 1, where present, the second.
  if (const auto second = assetgen::secondCap(jar))
    caps.push_back({assetgen::capName(jar, second->ownPicture), second->position});
  for (const auto& [name, at] : caps) {
    engine::Node* cap = addBody(name, at);
    engine::physicsBodyOf(cap)->setCollisionBitmask(kCapCollisionMask);
    caps_.push_back(cap);
  }
}

JarWorld::~JarWorld() { engine::PhysicsShapeCache::getInstance()->removeAllShapes(); }

engine::Node* JarWorld::addBody(const std::string& name, Pt at) {
  auto node = engine::Node::create();
  engine::PhysicsShapeCache::getInstance()->setBodyOnSprite(name, node.get());
  node->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
  return layer_->addChild(std::move(node));
}

engine::Node* JarWorld::dropFish(Pt at, Pt v, double radius) {
  auto node = engine::Node::create();
  // The material is given in the order density, restitution, friction.
  node->setBody(engine::PhysicsBody::createCircle(
      static_cast<float>(radius),
      {static_cast<float>(assetgen::kFishDensity), static_cast<float>(assetgen::kFishRestitution),
       static_cast<float>(assetgen::kFishFriction)}));
  node->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
  engine::Node* fish = layer_->addChild(std::move(node));
  engine::physicsBodyOf(fish)->setVelocity({static_cast<float>(v.x), static_cast<float>(v.y)});
  fish_.push_back(fish);
  return fish;
}

engine::Node* JarWorld::spawnSmallFish(Pt at) {
  engine::Node* fish = dropFish(at, {0, 0}, 10);
  // The spring needs both bodies, so the fish is dropped at rest first and tied afterwards.
  engine::PhysicsBody* jarBody = engine::physicsBodyOf(jar_);
  engine::PhysicsBody* fishBody = engine::physicsBodyOf(fish);
  engine::PhysicsWorld* world = engine::physicsWorldOf(layer_);
  world->addJoint(engine::PhysicsJointSpring::create(jarBody, fishBody, {}, {}, 1, 20));
  return fish;
}

void JarWorld::step() { harness_.frames(1); }

}  // namespace assettest
