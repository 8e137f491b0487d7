// The one file that knows every screen.

#include "app/SceneSwitch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AssetWait.h"
#include "app/GameGlobals.h"
#include "app/ScreenParts.h"
#include "engine/settings_store.h"
#include "gameplay/JarLayout.h"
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
  return Main_Screen::createScene();
}

engine::Director& director() { return engine::Director::instance(); }

// What a screen waits for where the assets stream in: one file of each pack it draws from
// (web/asset_packs.txt; a pack lands whole), and the jars it may draw. The splash and the menu
// come with the first frame.
std::vector<std::string> awaitedFiles(Screen screen) {
  constexpr const char* kPlayPack = "PA_BG.png";
  switch (screen) {
    case Screen::kSplash:
    case Screen::kMainMenu:
      return {};
    case Screen::kLevel:
    case Screen::kTimeAttack: {
      std::vector<std::string> files{kPlayPack};
      // The saved count may run past the last jar (it keeps growing with wins).
      const int unlocked =
          std::min(director().settings().getInt(SavedKey::kWhichJarCome), jars::kLastJar);
      for (int jar = 1; jar <= unlocked; ++jar)
        files.push_back(screen::format("Fish_Jar_%d.png", jar));
      return files;
    }
    case Screen::kGameOver:
    case Screen::kGameOverTime:
      return {kPlayPack};
    case Screen::kShop:
      return {kPlayPack, "Shop_BG.png"};
  }
  return {};
}

}  // namespace

void run(Screen screen) { director().runWithScene(build(screen)); }

void replace(Screen screen, engine::Transition transition) {
  assets::moveWhenArrived(awaitedFiles(screen), [screen, transition] {
    director().replaceScene(build(screen), transition);
  });
}

void push(Screen screen, engine::Transition transition) {
  assets::moveWhenArrived(awaitedFiles(screen), [screen, transition] {
    director().pushScene(build(screen), transition);
  });
}

void layVideoOfferOver(engine::Node* playArea) { playArea->addChild(VideoPopup::create(), 50); }

}  // namespace scenes
