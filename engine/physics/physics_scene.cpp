/*
 * Builds scenes that carry a physics world, and finds the physics world or body behind a scene or
 * node. The lookups give null for a null argument, for nothing attached and for an attached object
 * of another type.
 */
#include "engine/physics_scene.h"

#include "engine/node.h"
#include "engine/physics_body.h"
#include "engine/scene.h"

namespace engine {

std::unique_ptr<Scene> createPhysicsScene(Vec2 gravity) {
  auto scene = Scene::create();
  auto world = std::make_unique<PhysicsWorld>();
  world->setGravity(gravity);
  scene->setWorld(std::move(world));
  return scene;
}

PhysicsWorld* physicsWorldOf(const Scene* scene) {
  return scene ? dynamic_cast<PhysicsWorld*>(scene->getWorld()) : nullptr;
}

PhysicsWorld* physicsWorldOf(const Node* node) {
  return node ? physicsWorldOf(node->getScene()) : nullptr;
}

PhysicsBody* physicsBodyOf(const Node* node) {
  return node ? dynamic_cast<PhysicsBody*>(node->getBody()) : nullptr;
}

}  // namespace engine
