#include "shell/GameApp.h"

#include <type_traits>

#include "app/GameGlobals.h"
#include "app/SceneSwitch.h"
#include "engine/ads_plugin.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/push_plugin.h"
#include "engine/settings_store.h"
#include "engine/view.h"

namespace {

constexpr engine::Size kDesignResolution{768, 1024};
constexpr float kMusicVolume = 0.2f;

template <typename T>
void writeIfAbsent(engine::SettingsStore& store, const char* key, T value) {
  if (store.has(key)) return;
  if constexpr (std::is_same_v<T, bool>) {
    store.setBool(key, value);
  } else {
    store.setInt(key, value);
  }
  store.flush();
}

// The saved keys every screen expects. A key already there is progress, kept whatever the
// first-launch flag says; a missing one is written at every start, whatever the flag says, so a
// first launch cut short (by this build, which writes the flag last, or by an older one, which
// wrote it first) is finished by the next one.
void writeFirstLaunchDefaults(engine::SettingsStore& store) {
  writeIfAbsent(store, SavedKey::kWhichJarCome, 1);
  writeIfAbsent(store, SavedKey::kBestScore, 0);
  writeIfAbsent(store, SavedKey::kFishUnlock, 0);
  writeIfAbsent(store, SavedKey::kFirstOpenShop, false);
  writeIfAbsent(store, SavedKey::kFirstIndication, false);
  writeIfAbsent(store, SavedKey::kWhichFishSelected, 1);
  if (store.getBool(SavedKey::kFirstTimeLaunch)) return;
  store.setBool(SavedKey::kFirstTimeLaunch, true);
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

  isIphon5 = true;
  Scale_XY = 0.75f;

  view.setDesignResolutionSize(kDesignResolution.width, kDesignResolution.height,
                               engine::ResolutionPolicy::kExactFit);

  director.audio().playBackgroundMusic("PufferFishBGMusic.mp3", true);
  director.audio().setBackgroundMusicVolume(kMusicVolume);

  director.setDisplayStats(false);
  director.setAnimationInterval(static_cast<double>(1.0f / 60.0f));
  scenes::run(scenes::Screen::kSplash);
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
