// The rewarded-video offer on every fourth failed level: when it comes, its first second, the
// request and the flag handshake through the services bridge, the give-up, what a watched
// video grants (the failed level again, LevelCounter unchanged), declining and the back key.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/recording_audio_engine.h"
#include "engine/sprite.h"
#include "engine/standins/desktop_ads.h"
#include "gameplay/PlayArea.h"
#include "screens/GameOver.h"
#include "screens/Main_Screen.h"
#include "screens/VideoPopup.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

using engine::Director;
using engine::Vec2;
using shell_test::ShellTest;

constexpr int kFailedLevel = 6;

/// Brings the game up as a player would: launch, splash, the menu (which registers the ads
/// listener), then a level.
void launchToLevel(engine::testing::Harness& h) {
  h.launch(startQuillmoor());
  h.advanceUntil([&] { return h.findFirst<Main_Screen>() != nullptr; }, 2.1);
  h.run(PlayArea::createScene());
}

TEST(VideoOfferRoute, FourthAndEighthFailuresOfferTheVideoTheOthersResetTheLevel) {
  engine::testing::Harness h;
  resetGameGlobals();
  launchToLevel(h);
  for (int failure = 1; failure <= 8; ++failure) {
    SCOPED_TRACE(failure);
    h.run(PlayArea::createScene());
    LevelCounter = kFailedLevel;
    ASSERT_TRUE(shell_test::pourTooFewAndFail(h));
    const bool offered = failure % 4 == 0;
    EXPECT_EQ(h.findFirst<VideoPopup>() != nullptr, offered);
    EXPECT_EQ(LevelCounter, offered ? kFailedLevel : 1);
    if (offered) {
      EXPECT_NE(h.findFirst<PlayArea>(), nullptr);  // laid over the level
    }
  }
}

TEST(VideoOfferRoute, AtLevelOneTheFourthFailureGoesToGameOverAndStillCounts) {
  // At level 1 the video would keep what a replay gives anyway.
  struct Case {
    int level;
    bool offered;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.level);
    engine::testing::Harness h;
    resetGameGlobals();
    launchToLevel(h);
    LevelFailedCounter = 3;
    LevelCounter = c.level;
    ASSERT_TRUE(shell_test::pourTooFewAndFail(h));
    EXPECT_EQ(LevelFailedCounter, 4);
    EXPECT_EQ(h.findFirst<VideoPopup>() != nullptr, c.offered);
    if (!c.offered) {
      EXPECT_TRUE(h.advanceUntil([&] { return h.findFirst<GameOver>() != nullptr; }, 1.0));
      EXPECT_EQ(LevelCounter, 1);
    }
  }
}

class VideoOfferTest : public ShellTest {
 protected:
  VideoOfferTest() {
    launchToLevel(h);
    LevelFailedCounter = 3;
    LevelCounter = kFailedLevel;
    EXPECT_TRUE(shell_test::pourTooFewAndFail(h));
    popup = h.findFirst<VideoPopup>();
    level = h.findFirst<PlayArea>();
    addedAt = h.gameTime();
    listener = ads.listener();
  }

  void until(double secondsAfterAdded) {
    while (h.gameTime() < addedAt + secondsAfterAdded - 1e-9) h.frames(1);
  }
  /// Taps the watch button and waits out its press pulse: the request is made.
  void requestVideo() {
    tapNode(popup->watchButton);
    h.seconds(0.2);
  }
  bool loadingShown() const { return popup->loadingMenu->isVisible(); }
  bool stillOffering() { return h.findFirst<VideoPopup>() == popup && loadingShown() == false; }
  bool secondChanceGiven() {
    auto* now = h.findFirst<PlayArea>();
    return now && now != level && h.findFirst<VideoPopup>() == nullptr;
  }

  VideoPopup* popup = nullptr;
  PlayArea* level = nullptr;
  engine::AdsListener* listener = nullptr;
  double addedAt = 0;
};

TEST_F(VideoOfferTest, SlidesInOverTheLevelAndIgnoresInputForItsFirstSecond) {
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 50);
  EXPECT_FLOAT_EQ(popup->popupLayer->getPositionY(), 1200.0f);
  EXPECT_FLOAT_EQ(popup->popupLayer->getScaleX(), 0.75f);
  EXPECT_FALSE(popup->loadingMenu->isVisible());
  EXPECT_FALSE(popup->loadingSpinner->isVisible());

  until(0.5);
  EXPECT_NEAR(popup->popupLayer->getPositionY(), 0.0f, 1e-3);
  tapNode(popup->watchButton);
  h.pressBack();
  tapNode(popup->cancelButton);
  h.seconds(0.3);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 0u);
  EXPECT_EQ(h.findFirst<VideoPopup>(), popup);
  EXPECT_EQ(LevelCounter, kFailedLevel);
}

TEST_F(VideoOfferTest, WatchRequestsTheRewardedVideoAndShowsTheLoadingOverlay) {
  until(1.0);
  isVideoRunning = true;  // a stale reward from earlier
  requestVideo();
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow, "rewarded"), 1u);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_TRUE(popup->loadingMenu->isVisible());
  EXPECT_TRUE(popup->loadingSpinner->isVisible());
  // The stale reward was cleared before asking: nothing is granted while waiting.
  h.seconds(2.0);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(h.findFirst<VideoPopup>(), popup);
}

TEST_F(VideoOfferTest, WatchedToTheEndWithEveryNotificationBeforeTheNextFrameGrantsOnce) {
  until(1.0);
  requestVideo();
  listener->reward("rewarded", "reward", 1.0);
  listener->adViewWillDismissScreen("rewarded");
  listener->adViewDidDismissScreen("rewarded");
  EXPECT_EQ(isVideoFlag, 2);
  h.frames(1);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_EQ(isVideoFlag, 2);  // the reward branch leaves the closure's 2 alone
  EXPECT_FALSE(loadingShown());
  EXPECT_TRUE(secondChanceGiven());
  EXPECT_EQ(LevelCounter, kFailedLevel);
  EXPECT_TRUE(Director::instance().isInTransition());
  // Three reloads: one for the reward, one for each dismissal.
  EXPECT_EQ(ads.count(engine::AdsCallKind::kCache, "rewarded"), 4u);  // with the launch's
}

TEST_F(VideoOfferTest, ADismissalBeforeTheRewardEndsTheWaitWithoutAReward) {
  until(1.0);
  requestVideo();
  const double requestedAt = h.gameTime();
  listener->adViewWillDismissScreen("rewarded");
  h.frames(1);
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_TRUE(stillOffering());
  listener->reward("rewarded", "reward", 1.0);
  h.seconds(1.0);
  EXPECT_TRUE(isVideoRunning);  // nobody polls it any more
  EXPECT_TRUE(stillOffering());
  // The give-up, 10 s after the request, still runs and clears it.
  while (h.gameTime() < requestedAt + 9.9) h.frames(1);
  EXPECT_TRUE(isVideoRunning);
  h.seconds(0.15);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_TRUE(stillOffering());
}

TEST_F(VideoOfferTest, AnEarlyCloseHidesTheOverlayAtTheNextFrameAndKeepsOffering) {
  until(1.0);
  requestVideo();
  h.seconds(1.0);
  listener->adViewWillDismissScreen("rewarded");
  listener->adViewDidDismissScreen("rewarded");
  EXPECT_TRUE(loadingShown());
  h.frames(1);
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_TRUE(stillOffering());
  EXPECT_EQ(LevelCounter, kFailedLevel);
}

TEST_F(VideoOfferTest, ALoadFailureEndsTheWaitAtTheNextFrame) {
  until(1.0);
  requestVideo();
  listener->adViewDidFailToReceiveAdWithError("rewarded", "No fill");
  h.frames(1);
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_TRUE(stillOffering());
}

TEST_F(VideoOfferTest, ASecondChanceAndThenTheNextOfferBothGrant) {
  for (int offer = 1; offer <= 2; ++offer) {
    SCOPED_TRACE(offer);
    until(1.0);
    requestVideo();
    h.frames(3);  // the video plays
    EXPECT_TRUE(loadingShown());
    listener->reward("rewarded", "reward", 1.0);
    listener->adViewWillDismissScreen("rewarded");
    listener->adViewDidDismissScreen("rewarded");
    h.frames(1);
    ASSERT_TRUE(secondChanceGiven());
    EXPECT_EQ(LevelCounter, kFailedLevel);
    if (offer == 2) break;
    // The level again, failed once more on the next offering count (the eighth failure): the
    // closure the granted video left behind must not end the new wait.
    h.seconds(0.6);
    level = h.findFirst<PlayArea>();
    LevelFailedCounter = 7;
    ASSERT_TRUE(shell_test::pourTooFewAndFail(h));
    popup = h.findFirst<VideoPopup>();
    ASSERT_NE(popup, nullptr);
    addedAt = h.gameTime();
  }
}

TEST_F(VideoOfferTest, ADoubleTapOnWatchMakesOneRequestWhoseRewardGrants) {
  until(1.0);
  h.audio().clearLog();
  tapNode(popup->watchButton);
  tapNode(popup->watchButton);  // inside the press pulse
  h.seconds(0.3);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 1u);
  EXPECT_EQ(h.audio().countEffects("tap button.mp3"), 1u);
  EXPECT_TRUE(loadingShown());
  listener->reward("rewarded", "reward", 1.0);
  listener->adViewDidDismissScreen("rewarded");
  h.frames(1);
  EXPECT_TRUE(secondChanceGiven());
}

TEST_F(VideoOfferTest, TheLoadingOverlayIsDrawnOverThePanelAndTakesTheButtonsTaps) {
  until(1.0);
  requestVideo();
  std::vector<const engine::Node*> drawn;
  h.forEachNode([&](engine::Node* n) { drawn.push_back(n); });
  const auto place = [&](const engine::Node* n) {
    return std::find(drawn.begin(), drawn.end(), n) - drawn.begin();
  };
  EXPECT_GT(place(popup->loadingMenu), place(popup->popupPanel));
  EXPECT_GT(place(popup->loadingSpinner), place(popup->watchButton));
  tapNode(popup->cancelButton);
  h.seconds(0.5);
  EXPECT_EQ(h.findFirst<VideoPopup>(), popup);
  EXPECT_EQ(LevelCounter, kFailedLevel);
}

TEST_F(VideoOfferTest, GivesUpTenSecondsAfterTheRequestWhenNothingAnswers) {
  until(1.0);
  requestVideo();
  const double requestedAt = h.gameTime();
  while (h.gameTime() < requestedAt + 9.9) h.frames(1);
  EXPECT_TRUE(loadingShown());
  h.seconds(0.15);
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(popup->loadingSpinner->isVisible());
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_FALSE(isVideoRunning);
  // Both buttons still work.
  requestVideo();
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 2u);
  EXPECT_TRUE(loadingShown());
}

TEST_F(VideoOfferTest, DecliningResetsTheLevelAtOnceAndLeavesAfterThePulse) {
  until(1.0);
  tapNode(popup->cancelButton);
  EXPECT_EQ(LevelCounter, 1);
  const double tappedAt = h.gameTime();
  while (h.gameTime() < tappedAt + 0.2 - 1.5 / 60) h.frames(1);
  EXPECT_EQ(h.findFirst<GameOver>(), nullptr);
  EXPECT_FALSE(Director::instance().isInTransition());
  EXPECT_TRUE(waitFor<GameOver>(3.0 / 60));
  EXPECT_TRUE(Director::instance().isInTransition());  // a 0.5 s fade
}

TEST_F(VideoOfferTest, BackKeyLeavesForGameOverKeepingTheLevel) {
  until(1.0);
  h.pressBack();
  EXPECT_TRUE(waitFor<GameOver>(1.0 / 60));
  EXPECT_EQ(LevelCounter, kFailedLevel);
  EXPECT_TRUE(Director::instance().isInTransition());
}

// The same offer against the desktop ads stand-in, the video played through the overlay.
class DesktopVideoOfferTest : public VideoOfferTest {
 protected:
  engine::standins::DesktopAds& install(engine::standins::AdFill fill) {
    engine::standins::DesktopAdsConfig config;
    config.fill = fill;
    config.videoSeconds = 3.0f;
    auto plugin = std::make_unique<engine::standins::DesktopAds>(config);
    auto& ref = *plugin;
    engine::setAdsPlugin(std::move(plugin));
    ref.setListener(listener);
    ref.cache("rewarded");
    return ref;
  }
  void closeVideo(engine::standins::DesktopAds& desktop) {
    h.tap(desktop.closeButton().center());
    desktop.waitUntilDelivered();
  }
};

TEST_F(DesktopVideoOfferTest, WatchingTheSimulatedVideoThroughGivesTheLevelAgain) {
  auto& desktop = install(engine::standins::AdFill::kFills);
  until(1.0);
  requestVideo();
  ASSERT_TRUE(desktop.isShowingVideo());
  h.seconds(3.1);
  closeVideo(desktop);
  h.frames(1);
  EXPECT_TRUE(secondChanceGiven());
  EXPECT_EQ(LevelCounter, kFailedLevel);
}

TEST_F(DesktopVideoOfferTest, ClosingTheSimulatedVideoEarlyGivesNothing) {
  auto& desktop = install(engine::standins::AdFill::kFills);
  until(1.0);
  requestVideo();
  h.seconds(1.0);
  closeVideo(desktop);
  h.frames(1);
  EXPECT_FALSE(desktop.isShowingVideo());
  EXPECT_TRUE(stillOffering());
  // The second dismissal may come from the plug-in's thread after the frame that ended the wait
  // and leave a 2 behind; the next request still waits for its own video.
  requestVideo();
  h.frames(1);
  EXPECT_TRUE(desktop.isShowingVideo());
  EXPECT_TRUE(loadingShown());
}

TEST_F(DesktopVideoOfferTest, NoFillEndsTheWaitAndNeverAnsweringWaitsTenSeconds) {
  {
    auto& desktop = install(engine::standins::AdFill::kNoFill);
    until(1.0);
    requestVideo();
    desktop.waitUntilDelivered();
    h.frames(1);
    EXPECT_FALSE(desktop.isShowingVideo());
    EXPECT_TRUE(stillOffering());
  }
  h.seconds(10.0);  // the first request's give-up
  auto& silent = install(engine::standins::AdFill::kNeverAnswers);
  requestVideo();
  EXPECT_FALSE(silent.isShowingVideo());
  h.seconds(9.8);
  EXPECT_TRUE(loadingShown());
  h.seconds(0.3);
  EXPECT_TRUE(stillOffering());
}

}  // namespace
