/*
 * Builds a screen with input set up and no content of its own.
 */
#include "screens/Main_Screen.h"

std::unique_ptr<engine::Scene> Main_Screen::createScene() {
  return ScreenLayer::buildScene<Main_Screen>(engine::Scene::create());
}

bool Main_Screen::init() {
  finishInputSetup();
  return true;
}
