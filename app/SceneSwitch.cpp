// The one file that knows every screen.

#include "app/SceneSwitch.h"

#include "gameplay/PlayArea.h"
#include "gameplay/PlayArea_TIme.h"
#include "screens/GameOver.h"
#include "screens/GameOver_Time.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "screens/Splace_Screen.h"
#include "screens/VideoPopup.h"

namespace scenes {

namespace {

// There is no default label, so a compiler that checks enum switches can point out a Screen value
// without a case.
std::unique_ptr<engine::Scene> build(Screen screen) {
  switch (screen) {
    case Screen::kSplash:
      return Splace_Screen::createScene();
    case Screen::kMainMenu:
      return Main_Screen::createScene();
    case Screen::kLevel:
      return PlayArea::createScene();
    case Screen::kTimeAttack:
      return PlayArea_TIme::createScene();
    case Screen::kGameOver:
      return GameOver::createScene();
    case Screen::kGameOverTime:
      return GameOver_Time::createScene();
    case Screen::kShop:
      return ShopScreen::createScene();
  }
  // Reached only by a value that matches no case, such as an integer cast to Screen; the main menu
  // then takes its place.
  return Main_Screen::createScene();
}

engine::Director& director() { return engine::Director::instance(); }

}  // namespace

void run(Screen screen) { director().runWithScene(build(screen)); }

void replace(Screen screen, engine::Transition transition) {
  // build finishes before replaceScene is entered, so the new scene is made before the director
  // starts the change.
  director().replaceScene(build(screen), transition);
}

void push(Screen screen, engine::Transition transition) {
  director().pushScene(build(screen), transition);
}

// playArea is dereferenced at once and must not be null. The popup becomes its child, not a scene
// of the director.
void layVideoOfferOver(engine::Node* playArea) { playArea->addChild(VideoPopup::create(), 50); }

}  // namespace scenes
