#include "screens/Main_Screen.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "bridge/ObjClass.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace {

constexpr float kMusicVolume = 0.2f;
// Not quite 0: the effects keep playing, only out of earshot.
constexpr float kSilentEffectsVolume = 0.00001f;
constexpr float kTrayLockSeconds = 1.5f;
constexpr float kTrayMoveSeconds = 0.5f;
constexpr float kTrayClosedX = 900.0f;  // design units, right of the 768-wide screen
constexpr float kTrayY = 130.0f;

engine::Director& director() { return engine::Director::instance(); }

}  // namespace

std::unique_ptr<engine::Scene> Main_Screen::createScene() {
  return ScreenLayer::buildScene<Main_Screen>(engine::Scene::create());
}

bool Main_Screen::init() {
  const engine::Size win = layout::windowSize();

  auto background = engine::Sprite::create("MS_BG.png");
  background->setPosition(layout::centre());
  layout::setNormalScale(background.get());
  menuBackground = addChild(std::move(background));

  questButton = addButton("MS_Btn_Quest.png", {-384.0f, win.height / 2});
  slideIn(questButton, layout::centre());
  timerButton = addButton("MS_Btn_Timer.png", layout::design(1152, 380));
  slideIn(timerButton, {win.width / 2, 380 * ScaleY()});
  titleSprite = addButton("MS_Title.png", layout::design(381, 1200));
  slideIn(titleSprite, layout::design(381, 818));

  settingsPanel = addButton("MS_SettingBG.png", layout::design(736, 133));
  settingsButton = addButton("MS_SettingBtn.png", {730.0f, 135 * ScaleY()});

  musicButton = addButton("MS_Music_on.png", layout::design(kTrayClosedX, kTrayY));
  if (isMusic == 0) musicButton->setTexture("MS_Music_off.png");
  soundButton = addButton("MS_Sound_on.png", layout::design(kTrayClosedX, kTrayY));
  if (isVocal == 0) soundButton->setTexture("MS_Sound-off.png");
  shopButton = addButton("MS_Puffer.png", layout::design(kTrayClosedX, kTrayY));

  ObjClass::ShowBannerAds();
  finishInputSetup();
  return true;
}

engine::Sprite* Main_Screen::addButton(const char* picture, engine::Vec2 position) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setPosition(position);
  layout::setButtonScale(sprite.get());
  return addChild(std::move(sprite));
}

void Main_Screen::slideIn(engine::Sprite* sprite, engine::Vec2 target) {
  using namespace engine::actions;
  sprite->runAction(sequence(delay(0.5f), easeBackOut(moveTo(1.0f, target))));
}

void Main_Screen::onTouchEnded(engine::Touch& touch) {
  storeTouchPoint(touch);
  const float buttonScaleY = ScaleY() * Scale_XY;

  // Mode buttons.
  if (isHit(questButton)) {
    Tap_Sound();
    CurrentScore = 0;
    Tap_Sound();
    Touch_Disable();
    pressPulse(questButton, 0.1f, ScaleX(), buttonScaleY, [this] { ReplacePlayArea(); });
  } else if (isHit(timerButton)) {
    Tap_Sound();
    ProgressTime = kTimeAttackSeconds;
    HowMuchJarFill = 0;
    CurrentScore = 0;
    Tap_Sound();
    Touch_Disable();
    pressPulse(timerButton, 0.1f, ScaleX(), buttonScaleY, [this] { ReplacePlayArea2(); });
  }

  // Settings tab and tray, whether or not a mode button was hit.
  if (isHit(settingsPanel)) {
    Tap_Sound();
    Touch_Disable();
    // Covers the longest tray move (1.0 s delay + 0.5 s), so the tray cannot be toggled again
    // while it moves.
    scheduleOnce(&ScreenLayer::Touch_Enable, kTrayLockSeconds);
    toggleTray();
  } else if (isHit(musicButton)) {
    Tap_Sound();
    toggleMusic();
    Tap_Sound();
  } else if (isHit(soundButton)) {
    Tap_Sound();
    toggleSound();
    // Heard at the volume now in force.
    Tap_Sound();
  } else if (isHit(shopButton)) {
    Tap_Sound();
    // Locked like the mode buttons, so that no other tap acts during the pulse (and no second
    // pulse waits under the shop to open it again); the shop's own Touch_Enable lifts it.
    Touch_Disable();
    pressPulse(shopButton, 0.2f, ScaleX(), buttonScaleY, [this] { openShop(); });
  }
}

void Main_Screen::toggleTray() {
  using namespace engine::actions;
  struct Move {
    engine::Sprite* button;
    float openDelay;
    float openX;
    float closeDelay;
  };
  // The shop stands beside the sound switch with the switches' own gap (at 315 it stood apart,
  // a wide gap away, over the sand's edge).
  const Move moves[] = {{musicButton, 0.2f, 642.0f, 1.0f},
                        {soundButton, 0.4f, 558.0f, 0.8f},
                        {shopButton, 1.0f, 466.0f, 0.2f}};
  settingsOpen = !settingsOpen;
  for (const Move& m : moves) {
    const float wait = settingsOpen ? m.openDelay : m.closeDelay;
    const float x = settingsOpen ? m.openX : kTrayClosedX;
    m.button->runAction(
        sequence(delay(wait), easeBackOut(moveTo(kTrayMoveSeconds, layout::design(x, kTrayY)))));
  }
}

void Main_Screen::toggleMusic() {
  // A volume of 0, not a pause: the music keeps running silently.
  if (isMusic != 0) {
    isMusic = 0;
    musicButton->setTexture("MS_Music_off.png");
    director().audio().setBackgroundMusicVolume(0.0f);
  } else {
    isMusic = 1;
    musicButton->setTexture("MS_Music_on.png");
    director().audio().setBackgroundMusicVolume(kMusicVolume);
  }
}

void Main_Screen::toggleSound() {
  if (isVocal != 0) {
    isVocal = 0;
    soundButton->setTexture("MS_Sound-off.png");
    director().audio().setEffectsVolume(kSilentEffectsVolume);
  } else {
    isVocal = 1;
    soundButton->setTexture("MS_Sound_on.png");
    director().audio().setEffectsVolume(1.0f);
  }
}

void Main_Screen::openShop() {
  // Pushed, so the menu is still here when the shop pops itself.
  scenes::push(scenes::Screen::kShop, engine::Transition::fade(0.5f));
}

void Main_Screen::onKeyReleased(engine::KeyCode code) {
  if (code == engine::KeyCode::kBack) ObjClass::exitGame();
}

void Main_Screen::ReplacePlayArea() { scenes::replace(scenes::Screen::kLevel); }

void Main_Screen::ReplacePlayArea2() { scenes::replace(scenes::Screen::kTimeAttack); }
