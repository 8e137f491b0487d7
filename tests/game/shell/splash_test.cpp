// The splash: its pictures and the tall-screen squeeze, the 2.0 s to the menu without a fade,
// and no input all the while.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/java_bridge.h"
#include "engine/recording_audio_engine.h"
#include "engine/sprite.h"
#include "screens/Main_Screen.h"
#include "screens/Splace_Screen.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

using engine::Director;
using shell_test::ShellTest;

// Launches the game in the constructor, so each test starts at game time zero with the splash on
// screen. `splash` is a borrowed pointer that must not be used once the menu has replaced the
// scene.
class SplashTest : public ShellTest {
 protected:
  SplashTest() {
    startQuillmoor()->finishLaunching();
    splash = h.findFirst<Splace_Screen>();
  }
  Splace_Screen* splash = nullptr;
};

TEST_F(SplashTest, PortraitShowsBothPortraitPicturesSqueezedByTheTallScreenFit) {
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->splashBackground->getFileName(), "QB_SpaceScreenPortrait.png");
  EXPECT_EQ(splash->splashPicture->getFileName(), "SpaceScreenPortrait.png");
  EXPECT_FLOAT_EQ(splash->splashPicture->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(splash->splashPicture->getScaleY(), 0.8f);
  // The splash's 0.78 times this 1.285 is about 1.002, so the two scales almost cancel for the
  // background, while the picture's 0.8 comes to about 0.624.
  EXPECT_FLOAT_EQ(splash->splashBackground->getScaleY(), 1.285f);
  EXPECT_FLOAT_EQ(splash->getPositionY(), 113.0f);
  EXPECT_FLOAT_EQ(splash->getScaleY(), 0.78f);
  EXPECT_FLOAT_EQ(splash->getScaleX(), 1.0f);
}

// The same factors as in portrait, applied to x instead of y. It builds its own harness because
// the fixture always launches the game with its default options.
TEST(SplashLandscape, LandscapeShowsTheLandscapePictureTwiceSqueezedAcross) {
  // Without the launch's design resolution a landscape window stays landscape.
  engine::testing::HarnessOptions o;
  o.window = {1024, 768};
  o.designResolution = false;
  engine::testing::Harness h(o);
  resetGameGlobals();
  h.run(Splace_Screen::createScene());
  auto* splash = h.findFirst<Splace_Screen>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->splashBackground->getFileName(), "SpaceScreenLandscape.png");
  EXPECT_EQ(splash->splashPicture->getFileName(), "SpaceScreenLandscape.png");
  EXPECT_FLOAT_EQ(splash->splashPicture->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(splash->splashPicture->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(splash->splashBackground->getScaleX(), 1.285f);
  EXPECT_FLOAT_EQ(splash->getPositionX(), 113.0f);
  EXPECT_FLOAT_EQ(splash->getScaleX(), 0.78f);
  EXPECT_FLOAT_EQ(splash->getScaleY(), 1.0f);
}

TEST_F(SplashTest, MenuComesExactlyAtTwoSecondsWithoutAFade) {
  // 119 frames of 1/60 s make about 1.983 s, so the splash must still be up; the 120th reaches 2.0
  // s and must bring the menu.
  h.frames(119);
  EXPECT_NE(h.findFirst<Splace_Screen>(), nullptr);
  EXPECT_EQ(h.findFirst<Main_Screen>(), nullptr);
  h.frames(1);
  EXPECT_NEAR(h.gameTime(), 2.0, 1e-6);
  EXPECT_NE(h.findFirst<Main_Screen>(), nullptr);
  EXPECT_EQ(h.findFirst<Splace_Screen>(), nullptr);
  // A fade would still be running in the frame that brought the menu.
  EXPECT_FALSE(Director::instance().isInTransition());
}

TEST_F(SplashTest, TapsAndBackKeyDuringTheSplashAndTheMenusFirstSecondDoNothing) {
  bool exitAsked = false;
  // Registered so that a back key that got through would be noticed: without a handler, the exit
  // call would be skipped silently and the test could not fail on it.
  Director::instance().javaBridge().registerStaticMethod(AppActivityClassName, "exitpopup", "()V",
                                                         [&](auto) -> engine::JavaValue {
                                                           exitAsked = true;
                                                           return {};
                                                         });
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled());
  const engine::Vec2 settingsTab{736, 133};
  // Input is repeated without a pause across the change of scene at 2.0 s. The second bound stays
  // 0.1 s short of the end of the menu's locked second, so the last round of input does not reach
  // the unlocked menu.
  for (double until : {1.9, 2.9}) {  // the splash, then the menu's first second
    while (h.gameTime() < until) {
      h.tap(settingsTab);
      h.pressBack();
    }
  }
  auto* menu = h.findFirst<Main_Screen>();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->settingsOpen);
  EXPECT_FALSE(exitAsked);
  // Checks for the tap sound too, which would reveal a button press that left settingsOpen
  // unchanged.
  EXPECT_EQ(h.audio().countEffects("tap button.mp3"), 0u);
}

}  // namespace
