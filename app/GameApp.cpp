/*
 * Brings the game up and carries it through pauses. Launching fills in the saved defaults, readies
 * ads and push, sets up the view and the scale globals, starts the looping music and last of all
 * hands the first scene to the director. The background and foreground handlers mirror each other:
 * what one stops, the other has to restart.
 */
#include "app/GameApp.h"

#include "app/GameGlobals.h"
#include "engine/ads_plugin.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/push_plugin.h"
#include "engine/settings_store.h"
#include "engine/view.h"
#include "screens/Splace_Screen.h"

namespace {

constexpr engine::Size kDesignResolution{768, 1024};
constexpr float kMusicVolume = 0.2f;

// Once per installation (or after the store was cleared): the saved keys every screen expects.
void writeFirstLaunchDefaults(engine::SettingsStore& store) {
  // A store that already has the flag keeps its scores and unlocks. It also means that a default
  // added below reaches new stores only.
  if (store.getBool(SavedKey::kFirstTimeLaunch)) return;
  store.setBool(SavedKey::kFirstTimeLaunch, true);
  store.flush();
  store.setInt(SavedKey::kWhichJarCome, 1);
  store.flush();
  store.setInt(SavedKey::kBestScore, 0);
  store.flush();
  store.setInt(SavedKey::kFishUnlock, 0);
  store.flush();
  store.setBool(SavedKey::kFirstOpenShop, false);
  store.flush();
  store.setBool(SavedKey::kFirstIndication, false);
  store.flush();
  store.setInt(SavedKey::kWhichFishSelected, 1);
  store.flush();
}

}  // namespace

GameApp::~GameApp() = default;

bool GameApp::finishLaunching() {
  engine::Director& director = engine::Director::instance();
  writeFirstLaunchDefaults(director.settings());

  engine::AdsPlugin& ads = engine::adsPlugin();
  ads.init();
  ads.cache("rewarded");

  engine::PushPlugin& push = engine::pushPlugin();
  push.init();
  push.setSubscription(true);
  push.idsAvailable();
  push.enableInAppAlertNotification(true);

  // The engine's view always exists; a view that nobody named yet is a fresh one.
  engine::View& view = director.view();
  if (view.getViewName().empty()) view.setViewName("Quillmoor");

  // Set before the first scene is built, so code run by createScene reads 0.75 here and not the
  // 1.0 that GameGlobals starts with.
  isIphon5 = true;
  Scale_XY = 0.75f;

  view.setDesignResolutionSize(kDesignResolution.width, kDesignResolution.height,
                               engine::ResolutionPolicy::kExactFit);

  director.audio().playBackgroundMusic("PufferFishBGMusic.mp3", true);
  director.audio().setBackgroundMusicVolume(kMusicVolume);

  director.setDisplayStats(false);
  // The division is done in float and then widened, so the interval is about 0.0166666675 s,
  // slightly more than 1/60.
  director.setAnimationInterval(static_cast<double>(1.0f / 60.0f));
  director.runWithScene(Splace_Screen::createScene());
  return true;
}

void GameApp::enterBackground() {
  engine::Director& director = engine::Director::instance();
  director.stopAnimation();
  director.audio().pauseBackgroundMusic();
  director.audio().pauseAllEffects();
}

void GameApp::enterForeground() {
  engine::Director& director = engine::Director::instance();
  director.startAnimation();
  director.audio().resumeBackgroundMusic();
  director.audio().resumeAllEffects();
}

void GameApp::setDrawingContextAttributes(engine::DrawingContextAttributes& attributes) {
  attributes = {8, 8, 8, 8, 24, 8};
}
