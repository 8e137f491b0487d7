#pragma once
// Scenes with a physics world, and the short ways from a scene or a node to its physics.

#include <memory>

#include "engine/geometry.h"
#include "engine/physics_world.h"

namespace engine {

class Node;
class PhysicsBody;
class Scene;

/// A scene that owns a PhysicsWorld with `gravity` (window units per second squared).
std::unique_ptr<Scene> createPhysicsScene(Vec2 gravity = PhysicsWorld::kDefaultGravity);
/// The physics world of `scene`; nullptr for a null or plain scene.
PhysicsWorld* physicsWorldOf(const Scene* scene);
/// The physics world of the scene `node` is in; nullptr when there is none.
PhysicsWorld* physicsWorldOf(const Node* node);
/// The node's body as a PhysicsBody; nullptr for a null node or a node without one.
PhysicsBody* physicsBodyOf(const Node* node);

}  // namespace engine
