#include "gameplay/PlayArea.h"

std::unique_ptr<engine::Scene> PlayArea::createScene() {
  return ScreenLayer::buildScene<PlayArea>(engine::Scene::create());
}

bool PlayArea::init() {
  finishInputSetup();
  return true;
}
