/*
 * Shows a background and one line of text, then leaves for the main menu on a touch release or the
 * back key. Both ways out share one method, which turns input off before the fade.
 */
#include "screens/TimeAttackPlaceholder.h"

#include "app/LayoutScale.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/Main_Screen.h"

std::unique_ptr<engine::Scene> TimeAttackPlaceholder::createScene() {
  return ScreenLayer::buildScene<TimeAttackPlaceholder>(engine::Scene::create());
}

bool TimeAttackPlaceholder::init() {
  auto background = engine::Sprite::create("MS_BG.png");
  background->setPosition(layout::centre());
  // Scaled before the move below, which hands the sprite over and leaves this pointer empty.
  layout::setNormalScale(background.get());
  addChild(std::move(background));

  auto note = engine::Label::create("Time attack is on its way", "COUTURE-BLD.ttf", 40, true);
  note->setPosition(layout::centre());
  layout::setNormalScale(note.get());
  addChild(std::move(note));

  finishInputSetup();
  return true;
}

void TimeAttackPlaceholder::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  backToMenu();
}

void TimeAttackPlaceholder::onKeyReleased(engine::KeyCode code) {
  if (code == engine::KeyCode::kBack) backToMenu();
}

void TimeAttackPlaceholder::backToMenu() {
  // Comes first so that another tap or back press cannot start a second replacement during the 0.5
  // s fade.
  Touch_Disable();
  engine::Director::instance().replaceScene(Main_Screen::createScene(),
                                            engine::Transition::fade(0.5f));
}
