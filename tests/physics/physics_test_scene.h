#pragma once
// A running physics scene with one play-area node, the shape every physics test starts from.

#include <functional>
#include <memory>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/node.h"
#include "engine/physics_body.h"
#include "engine/physics_contact.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/scene.h"

namespace engine::testing {

class PhysicsTestScene {
 public:
  explicit PhysicsTestScene(Vec2 gravity = {0.0f, -300.0f}) {
    Director& director = Director::instance();
    director.reset();
    director.runWithScene(createPhysicsScene(gravity));
    scene = director.getRunningScene();
    world = physicsWorldOf(scene);
    layer = scene->addChild(Node::create());
  }
  ~PhysicsTestScene() { Director::instance().reset(); }

  /// A node at `position` on the layer carrying `body`.
  Node* add(std::unique_ptr<PhysicsBody> body, Vec2 position) {
    auto node = Node::create();
    node->setPosition(position);
    node->setBody(std::move(body));
    return layer->addChild(std::move(node));
  }

  /// A static box `width` wide and 20 high whose top edge is at `top`.
  Node* addGround(float top, float width = 1000.0f) {
    auto body = PhysicsBody::createBox({width, 20.0f});
    body->setDynamic(false);
    return add(std::move(body), {0.0f, top - 10.0f});
  }

  /// Registers `onBegin` as the contact-begin listener of the layer.
  void listen(std::function<bool(PhysicsContact&)> onBegin) {
    auto listener = std::make_unique<ContactListener>();
    listener->onContactBegin = std::move(onBegin);
    Director::instance().dispatcher().addContactListener(std::move(listener), layer);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().runFrame();
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  Scene* scene = nullptr;
  PhysicsWorld* world = nullptr;
  Node* layer = nullptr;
};

}  // namespace engine::testing
