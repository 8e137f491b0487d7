/*
 * Builds a screen that draws nothing itself and only sets up input.
 */
#include "screens/GameOver.h"

std::unique_ptr<engine::Scene> GameOver::createScene() {
  return ScreenLayer::buildScene<GameOver>(engine::Scene::create());
}

bool GameOver::init() {
  finishInputSetup();
  return true;
}
