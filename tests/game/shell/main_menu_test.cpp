// The main menu as the launch brings it up: entry animations, input timings, the settings tray,
// the music and sound switches, the mode buttons, the shop button and the back key.

#include <cmath>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/java_bridge.h"
#include "engine/recording_audio_engine.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayArea_TIme.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

using engine::Director;
using engine::Vec2;
using shell_test::ShellTest;

// Every test launches the game, waits through the splash for the menu, and then taps or presses
// back at chosen game times. Times are counted from the moment the menu was found, which the
// fixture stores and until() measures against. Results are read from the menu's own sprites, the
// game's globals, the recorded audio and the recorded Java calls. Because the entry animations and
// input locks run on game time, a test has to advance past them before its next tap can count.
class MainMenuTest : public ShellTest {
 protected:
  MainMenuTest() {
    // Registered before the launch so that the back key's call finds a method. It does nothing,
    // and the tests count the recorded calls instead.
    Director::instance().javaBridge().registerStaticMethod(
        AppActivityClassName, "exitpopup", "()V", [](auto) -> engine::JavaValue { return {}; });
    startQuillmoor()->finishLaunching();
    EXPECT_TRUE(waitFor<Main_Screen>(2.1));
    // A failed wait above does not stop the constructor, so this can be null. The pointer does not
    // own the menu, which lives with its scene.
    menu = h.findFirst<Main_Screen>();
    builtAt = h.gameTime();
  }

  /// Runs until `seconds` after the menu was built.
  void until(double seconds) {
    while (h.gameTime() < builtAt + seconds - 1e-9) h.frames(1);
  }
  // Counts over the whole life of the bridge's record, so tests compare running totals: 0, then 1,
  // then 2.
  std::size_t exitPrompts() const {
    std::size_t n = 0;
    for (const auto& c : Director::instance().javaBridge().calls())
      n += c.method.name == "exitpopup" ? 1u : 0u;
    return n;
  }
  std::size_t taps() { return h.audio().countEffects("tap button.mp3"); }
  // One fixed point serves for both opening and closing the tray.
  void tapTab() { h.tap({736, 133}); }

  Main_Screen* menu = nullptr;
  double builtAt = 0;
};

TEST_F(MainMenuTest, BuildsEveryPictureWithTheButtonScaleAndRegistersTheAdsListener) {
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menuBackground->getScaleY(), 1.0f);
  for (const engine::Sprite* s :
       {menu->questButton, menu->timerButton, menu->titleSprite, menu->settingsPanel,
        menu->settingsButton, menu->musicButton, menu->soundButton, menu->shopButton}) {
    SCOPED_TRACE(s->getFileName());
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 0.75f);
  }
  EXPECT_EQ(menu->musicButton->getFileName(), "MS_Music_on.png");
  EXPECT_EQ(menu->soundButton->getFileName(), "MS_Sound_on.png");
  // The count is cumulative: one from the launch's menu, and a second once another menu is built
  // below.
  EXPECT_EQ(ads.count(engine::AdsCallKind::kSetListener), 1u);

  h.run(Main_Screen::createScene());
  EXPECT_EQ(ads.count(engine::AdsCallKind::kSetListener), 2u);
}

TEST_F(MainMenuTest, TitleAndModeButtonsSlideInAfterHalfASecond) {
  struct Case {
    engine::Sprite* sprite;
    Vec2 start;
    Vec2 end;
  };
  // LEVELS comes in from the left and the timer from the right, each at a constant height, while
  // the title drops from 1200 to 818.
  const Case cases[] = {{menu->questButton, {-384, 512}, {384, 512}},
                        {menu->timerButton, {1152, 380}, {384, 380}},
                        {menu->titleSprite, {381, 1200}, {381, 818}}};
  for (const Case& c : cases) EXPECT_EQ(c.sprite->getPosition(), c.start);
  until(0.5);
  // Half a second is still the starting position. With a slide of up to one second the end is due
  // at 1.5, and the two extra frames below absorb frame rounding.
  for (const Case& c : cases) EXPECT_EQ(c.sprite->getPosition(), c.start);
  until(1.0);
  for (const Case& c : cases) EXPECT_NE(c.sprite->getPosition(), c.start);
  until(1.5 + 2.0 / 60);
  for (const Case& c : cases) {
    EXPECT_NEAR(c.sprite->getPositionX(), c.end.x, 1e-3);
    EXPECT_NEAR(c.sprite->getPositionY(), c.end.y, 1e-3);
  }
}

TEST_F(MainMenuTest, TapsWorkFromOneSecond) {
  until(0.95);
  tapTab();
  EXPECT_FALSE(menu->settingsOpen);
  // An early tap must leave no trace at all, not even its sound.
  EXPECT_EQ(taps(), 0u);
  until(1.0);
  tapTab();
  EXPECT_TRUE(menu->settingsOpen);
}

TEST_F(MainMenuTest, BackKeyWorksFromTwoSecondsWhateverTheTray) {
  until(1.9);
  // Taps already work at this point, so this shows that the back key has its own, later start.
  h.pressBack();
  EXPECT_EQ(exitPrompts(), 0u);
  until(2.0);
  h.pressBack();
  EXPECT_EQ(exitPrompts(), 1u);
  tapTab();
  h.seconds(1.5);  // the tab's input lock
  ASSERT_TRUE(menu->settingsOpen);
  h.pressBack();
  EXPECT_EQ(exitPrompts(), 2u);
}

TEST_F(MainMenuTest, TwoTapsOnTheTabWithinOneAndAHalfSecondsToggleOnce) {
  until(1.2);
  tapTab();
  const double tappedAt = h.gameTime();
  // The lock is in force as soon as the tap ends, with no frame needed in between.
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled());
  EXPECT_EQ(taps(), 1u);
  h.seconds(1.0);
  tapTab();
  EXPECT_TRUE(menu->settingsOpen);
  // The tap at 1.0 second falls inside the lock, so neither the tray nor the sound count changes.
  EXPECT_EQ(taps(), 1u);

  while (h.gameTime() < tappedAt + 1.5 - 1e-9) h.frames(1);
  EXPECT_TRUE(Director::instance().dispatcher().isEnabled());
  // Taken just as the lock ends, this tap must act and close the tray.
  tapTab();
  EXPECT_FALSE(menu->settingsOpen);
}

TEST_F(MainMenuTest, TrayButtonsMoveAfterTheirDelaysAndSettleInHalfASecond) {
  struct Move {
    // A pointer to member lets the tables name a button apart from any menu object; it is resolved
    // with menu->* when used.
    engine::Sprite* Main_Screen::*button;
    double delay;
    float x;
  };
  // Rows must be in order of delay, because the clock only moves forward. Each wait stops at the
  // first frame within 1.5 frames of the delay: for 0.2 that is past 0.175, so frame 11 at 0.183,
  // just before the button may move.
  auto check = [&](const Move(&moves)[3], float from) {
    const double t0 = h.gameTime();  // the frame the tap ended in
    for (const Move& m : moves) {
      engine::Sprite* b = menu->*m.button;
      while (h.gameTime() < t0 + m.delay - 1.5 / 60) h.frames(1);
      EXPECT_FLOAT_EQ(b->getPositionX(), from) << b->getFileName();
    }
    while (h.gameTime() < t0 + 1.5 + 1e-9) h.frames(1);
    // The longest delay is 1.0 and the move takes 0.5, so everything has settled at 1.5.
    for (const Move& m : moves) {
      engine::Sprite* b = menu->*m.button;
      EXPECT_NEAR(b->getPositionX(), m.x, 1e-3) << b->getFileName();
      EXPECT_NEAR(b->getPositionY(), 130.0f, 1e-3) << b->getFileName();
    }
  };
  until(1.2);
  tapTab();
  const Move open[] = {{&Main_Screen::musicButton, 0.2, 642},
                       {&Main_Screen::soundButton, 0.4, 558},
                       {&Main_Screen::shopButton, 1.0, 466}};
  check(open, 900);
  // Open, the tray's three buttons stand the same gap apart (give or take a few units).
  const auto gap = [](const engine::Node* left, const engine::Node* right) {
    return right->getBoundingBox().minX() - left->getBoundingBox().maxX();
  };
  EXPECT_NEAR(gap(menu->shopButton, menu->soundButton), gap(menu->soundButton, menu->musicButton),
              4.0f);
  // check() ran 1.5 seconds past the opening tap, which is also the length of the tab's lock, so
  // this tap is accepted.
  tapTab();
  // Closing reverses the order: the shop button leaves first and the music button last.
  const Move close[] = {{&Main_Screen::shopButton, 0.2, 900},
                        {&Main_Screen::soundButton, 0.8, 900},
                        {&Main_Screen::musicButton, 1.0, 900}};
  // Each button leaves from where the opening left it, after its own delay.
  const double t0 = h.gameTime();
  for (const Move& m : close) {
    engine::Sprite* b = menu->*m.button;
    const float at = b->getPositionX();
    while (h.gameTime() < t0 + m.delay - 1.5 / 60) h.frames(1);
    EXPECT_FLOAT_EQ(b->getPositionX(), at) << b->getFileName();
    // The wait stopped about one frame before the delay, so three frames carry the button clearly
    // past its start.
    h.frames(3);
    EXPECT_GT(b->getPositionX(), at) << b->getFileName();
  }
  h.seconds(1.5);
  for (const Move& m : close) EXPECT_NEAR((menu->*m.button)->getPositionX(), 900.0f, 1e-3);
}

TEST_F(MainMenuTest, SwitchesSetTheVolumesAndTheirPictures) {
  until(1.2);
  tapTab();
  // The tap at 1.2 needs 1.5 seconds for both the moves and the lock. By 3.0 the buttons stand
  // still and take taps.
  until(3.0);
  struct Switch {
    engine::Sprite* button;
    // A pointer to the global, so the value is read afresh after each tap.
    const int* value;
    const char* offPicture;
    const char* onPicture;
    engine::AudioEventKind volumeEvent;
    float offVolume;
    float onVolume;
  };
  const Switch switches[] = {{menu->musicButton, &isMusic, "MS_Music_off.png", "MS_Music_on.png",
                              engine::AudioEventKind::MusicVolume, 0.0f, 0.2f},
                             {menu->soundButton, &isVocal, "MS_Sound-off.png", "MS_Sound_on.png",
                              engine::AudioEventKind::EffectsVolume, 0.00001f, 1.0f}};
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.onPicture);
    for (int expected : {0, 1}) {
      // Cleared before each tap so that the three entries checked below belong to that tap alone.
      h.audio().clearLog();
      tapNode(s.button);
      EXPECT_EQ(*s.value, expected);
      EXPECT_EQ(s.button->getFileName(), expected ? s.onPicture : s.offPicture);
      // Tap sound, new volume, tap sound again: the second one at the volume now in force.
      const auto& log = h.audio().log();
      ASSERT_EQ(log.size(), 3u);
      EXPECT_EQ(log[0].kind, engine::AudioEventKind::PlayEffect);
      EXPECT_EQ(log[1].kind, s.volumeEvent);
      // Sounds off is a tiny volume of 0.00001, unlike music, which goes to exactly 0.
      EXPECT_FLOAT_EQ(log[1].volume, expected ? s.onVolume : s.offVolume);
      EXPECT_EQ(log[2].kind, engine::AudioEventKind::PlayEffect);
    }
  }
  // Music off is a volume of 0, never a pause.
  EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
}

TEST_F(MainMenuTest, SwitchStatesSurviveARebuildOfTheMenu) {
  until(1.2);
  tapTab();
  until(3.0);
  tapNode(menu->musicButton);
  tapNode(menu->soundButton);
  // A new menu is built without a launch, so the switch states must come from something that
  // outlives the old menu. The open tray is not carried over.
  h.run(Main_Screen::createScene());
  auto* rebuilt = h.findFirst<Main_Screen>();
  ASSERT_NE(rebuilt, menu);
  EXPECT_EQ(rebuilt->musicButton->getFileName(), "MS_Music_off.png");
  EXPECT_EQ(rebuilt->soundButton->getFileName(), "MS_Sound-off.png");
  EXPECT_FALSE(rebuilt->settingsOpen);
  EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(h.audio().getEffectsVolume(), 0.00001f);
}

TEST_F(MainMenuTest, QuestStartsLevelModeAfterItsPulseAndIgnoresASecondTap) {
  // Starts away from 0 so that the reset is visible.
  CurrentScore = 37;
  // The slide-in is over shortly after 1.5, so the button rests at its final place when tapped.
  until(1.6);
  tapNode(menu->questButton);
  EXPECT_EQ(CurrentScore, 0);
  // One accepted tap plays the tap sound twice. The ignored second tap must leave the count at 2.
  EXPECT_EQ(taps(), 2u);
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled());
  tapNode(menu->questButton);
  EXPECT_EQ(taps(), 2u);
  EXPECT_TRUE(waitFor<PlayArea>(0.2));
  EXPECT_TRUE(Director::instance().isInTransition());
}

TEST_F(MainMenuTest, TimerSetsTheRunUpBeforeTimeAttackStarts) {
  // All three start at values other than those the button sets, so each change can be seen. They
  // are checked before any frame runs, which shows they are ready before the new scene is built.
  ProgressTime = 3;
  HowMuchJarFill = 9;
  CurrentScore = 12;
  until(1.6);
  tapNode(menu->timerButton);
  EXPECT_EQ(ProgressTime, 200);
  EXPECT_EQ(HowMuchJarFill, 0);
  EXPECT_EQ(CurrentScore, 0);
  EXPECT_EQ(taps(), 2u);
  EXPECT_TRUE(waitFor<PlayArea_TIme>(0.2));
}

TEST_F(MainMenuTest, ShopButtonLocksInputForItsPulseSoNothingElseActsNorReplaysAfterTheShop) {
  until(1.2);
  tapTab();
  until(3.0);
  // Taken before the pulse: the button must be smaller 0.2 seconds in and back at this scale by
  // 0.5.
  const float sy = menu->shopButton->getScaleY();
  tapNode(menu->shopButton);
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled());
  tapNode(menu->shopButton);   // a double tap
  tapNode(menu->questButton);  // LEVELS during the pulse
  h.seconds(0.2);
  EXPECT_LT(menu->shopButton->getScaleY(), sy);
  h.seconds(0.3);
  EXPECT_FLOAT_EQ(menu->shopButton->getScaleY(), sy);
  ASSERT_NE(h.findFirst<ShopScreen>(), nullptr);
  EXPECT_EQ(Director::instance().sceneStackSize(), 2u) << "the menu waits under the shop";

  // Closed after its input lock, the shop gives the menu back for good.
  h.seconds(1.6);
  h.pressBack();
  // Gives a tap held back from the pulse time to act. No PlayArea may appear, which shows the
  // LEVELS tap was dropped and not queued.
  h.seconds(1.5);
  EXPECT_EQ(h.findFirst<ShopScreen>(), nullptr);
  EXPECT_EQ(h.findFirst<PlayArea>(), nullptr);
  // The same pointer as before: the waiting menu comes back and is not built anew.
  EXPECT_EQ(h.findFirst<Main_Screen>(), menu);
  EXPECT_TRUE(Director::instance().dispatcher().isEnabled());
}

}  // namespace
