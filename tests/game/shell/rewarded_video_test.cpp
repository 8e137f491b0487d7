// Rewarded videos as a player meets them: the game launched through its start hook, the
// desktop ads stand-in answering on its own thread, each video played through its overlay and
// closed with its close button. The video sends the game to the background, so a long video
// closed late still grants, and a granted video never spoils the next one.

#include <memory>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/recording_ads_plugin.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/standins/desktop_ads.h"
#include "engine/testing/harness.h"
#include "engine/ui_button.h"
#include "gameplay/PlayArea.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "screens/VideoPopup.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

using engine::standins::DesktopAds;
using shell_test::centreOf;

constexpr float kVideoSeconds = 15.0f;
constexpr int kFailedLevel = 9;

class RewardedVideoTest : public ::testing::Test {
 protected:
  RewardedVideoTest() {
    resetGameGlobals();
    engine::standins::DesktopAdsConfig config;
    config.videoSeconds = kVideoSeconds;
    config.workerThread = true;
    auto plugin = std::make_unique<DesktopAds>(config);
    ads = plugin.get();
    engine::setAdsPlugin(std::move(plugin));
    EXPECT_TRUE(h.launch(startQuillmoor()));
    EXPECT_TRUE(h.advanceUntil([this] { return h.findFirst<Main_Screen>() != nullptr; }, 2.1));
  }
  ~RewardedVideoTest() override {
    engine::setAdsPlugin(std::make_unique<engine::RecordingAdsPlugin>());
  }

  void tapNode(const engine::Node* node) { h.tap(centreOf(node)); }

  /// Plays the video that is showing to its end, waits `late` seconds more and closes it; then
  /// runs a frame for the screen to see what the plug-in said.
  void watchAndClose(double late) {
    ASSERT_TRUE(ads->isShowingVideo());
    h.seconds(kVideoSeconds + late);
    h.tap(ads->closeButton().center());
    ASSERT_FALSE(ads->isShowingVideo());
    ads->waitUntilDelivered();
    h.frames(1);
  }

  /// From the menu: the settings tab, the shop button in the tray, then the shop's input lock.
  ShopScreen* openShopFromMenu() {
    auto* menu = h.findFirst<Main_Screen>();
    h.seconds(1.1);
    tapNode(menu->settingsPanel);
    h.seconds(1.6);
    tapNode(menu->shopButton);
    h.advanceUntil([this] { return h.findFirst<ShopScreen>() != nullptr; }, 1.0);
    h.seconds(1.1);
    return h.findFirst<ShopScreen>();
  }
  bool fishOpen(int n) { return h.settings().getBool("Fishopen_" + std::to_string(n)); }

  /// A level failed on an offering count: the popup over it, past its first second.
  VideoPopup* failToTheOffer(int failuresBefore) {
    LevelFailedCounter = failuresBefore;
    LevelCounter = kFailedLevel;
    if (!shell_test::pourTooFewAndFail(h)) return nullptr;
    h.seconds(1.05);
    return h.findFirst<VideoPopup>();
  }
  /// True once a new level has replaced `failed` (and its popup).
  bool secondChance(const PlayArea* failed) {
    return h.advanceUntil(
        [&] {
          auto* now = h.findFirst<PlayArea>();
          return now && now != failed && h.findFirst<VideoPopup>() == nullptr;
        },
        1.0);
  }

  engine::testing::Harness h;
  DesktopAds* ads = nullptr;
};

TEST_F(RewardedVideoTest, TwoShopUnlocksInARowBothUnlockHoweverLateTheVideoIsClosed) {
  ShopScreen* shop = openShopFromMenu();
  ASSERT_NE(shop, nullptr);
  for (int fish : {4, 5}) {
    SCOPED_TRACE(fish);
    tapNode(shop->fishButtons[fish]);
    // The game stands still under the video: its music and sounds are paused too.
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(h.audio().isMusicPaused() && h.audio().areEffectsPaused());
    watchAndClose(5.0);
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(fishOpen(fish));
    h.frames(1);
    shop = h.findFirst<ShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->frameButtons[fish]->getNormalImage()->getFileName(), "ScrollButton.png");
    h.seconds(1.1);  // the rebuilt shop's input lock
  }
}

TEST_F(RewardedVideoTest, ASecondChanceAndThenTheNextOfferBothGrant) {
  h.run(PlayArea::createScene());
  for (int failuresBefore : {3, 7}) {
    SCOPED_TRACE(failuresBefore + 1);
    auto* failed = h.findFirst<PlayArea>();
    VideoPopup* popup = failToTheOffer(failuresBefore);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->watchButton);
    h.seconds(0.2);  // the press pulse, then the request
    watchAndClose(5.0);
    EXPECT_TRUE(secondChance(failed));
    EXPECT_EQ(LevelCounter, kFailedLevel);
  }
}

TEST_F(RewardedVideoTest, ADoubleTapOnWatchPlaysOneVideoAndGrantsOnce) {
  h.run(PlayArea::createScene());
  auto* failed = h.findFirst<PlayArea>();
  VideoPopup* popup = failToTheOffer(3);
  ASSERT_NE(popup, nullptr);
  tapNode(popup->watchButton);
  tapNode(popup->watchButton);  // inside the press pulse
  h.seconds(0.2);
  ASSERT_TRUE(ads->isShowingVideo());
  watchAndClose(0.5);
  EXPECT_TRUE(secondChance(failed));
  EXPECT_EQ(LevelCounter, kFailedLevel);
  EXPECT_FALSE(ads->isShowingVideo());  // no second video after the grant
}

}  // namespace
