/*
 * Lays a background and a second picture over it, choosing files and scales by the window's
 * proportions, and moves on to the main menu after two seconds. init does all the set-up: it
 * builds the sprites, fits the layer, books Goto_MainScreen once and ends with the input
 * dispatcher switched off.
 */
#include "screens/Splace_Screen.h"

#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"

std::unique_ptr<engine::Scene> Splace_Screen::createScene() {
  return ScreenLayer::buildScene<Splace_Screen>(engine::Scene::create());
}

bool Splace_Screen::init() {
  const engine::Size win = layout::windowSize();
  // A square window counts as portrait, since the width has to be strictly greater.
  const bool landscape = win.width > win.height;

  auto background =
      engine::Sprite::create(landscape ? "SpaceScreenLandscape.png" : "QB_SpaceScreenPortrait.png");
  background->setPosition(layout::centre());
  layout::setNormalScale(background.get());
  splashBackground = addChild(std::move(background));

  // In landscape both sprites use the same file; only this one is narrowed to 0.8 of the width. In
  // portrait the files differ and the height is reduced instead.
  auto picture =
      engine::Sprite::create(landscape ? "SpaceScreenLandscape.png" : "SpaceScreenPortrait.png");
  if (landscape) {
    picture->setScale(0.8f * ScaleX(), ScaleY());
  } else {
    picture->setScale(ScaleX(), 0.8f * ScaleY());
  }
  picture->setPosition(layout::centre());
  splashPicture = addChild(std::move(picture));

  // The splash squeezes itself whatever isIphon5 says.
  if (landscape) {
    layout::applyTallScreenFitHorizontal(this, splashBackground);
  } else {
    layout::applyTallScreenFit(this, splashBackground);
  }

  scheduleOnce(&Splace_Screen::Goto_MainScreen, 2.0f);
  registerTouchListener();
  // Stays locked through the splash; the menu's Touch_Enable lifts it.
  engine::Director::instance().dispatcher().setEnabled(false);
  return true;
}

void Splace_Screen::onKeyReleased(engine::KeyCode /*code*/) {}

void Splace_Screen::Goto_MainScreen() {
  scenes::replace(scenes::Screen::kMainMenu, engine::Transition::none());
}
