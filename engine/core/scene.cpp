#include "engine/scene.h"

#include "engine/director.h"
#include "engine/node_body.h"

namespace engine {

Scene::Scene() {
  setContentSize(Director::instance().getWinSize());
  setAnchorPoint({0.5f, 0.5f});
  setPositionIsLowerLeft(true);
}

Scene::~Scene() {
  // Nodes with bodies must leave the world before the world goes.
  destroyChildrenNow();
}

std::unique_ptr<Scene> Scene::create() { return std::make_unique<Scene>(); }

void Scene::setWorld(std::unique_ptr<SceneWorld> world) { world_ = std::move(world); }

void Scene::onExit() {
  leavingStage_ = true;
  Node::onExit();
  leavingStage_ = false;
}

}  // namespace engine
