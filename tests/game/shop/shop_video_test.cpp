// Unlocking a fish by rewarded video: the request, the overlay that takes every touch while a
// video is awaited, a video closed early, one watched through, no answer at all, and leaving
// while waiting.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "screens/ShopScreen.h"
#include "shop_fixture.h"

namespace shop_test {
namespace {

using engine::Director;

constexpr int kLocked = 5;

class ShopVideoTest : public ShopTest {
 protected:
  ShopVideoTest() {
    openShop();
    until(1.05);
  }
  /// Taps locked fish kLocked: the request is made in that frame.
  void requestVideo() {
    tapNode(shop->fishButtons[kLocked]);
    requestedAt = h.gameTime();
  }
  bool loadingShown() const {
    return shop->loadingMenu->isVisible() && shop->loadingSpinner->isVisible();
  }
  bool loadingHidden() const {
    return !shop->loadingMenu->isVisible() && !shop->loadingSpinner->isVisible();
  }
  bool fishOpen() { return h.settings().getBool(openKey(kLocked)); }
  double requestedAt = 0;
};

TEST_F(ShopVideoTest, ATapOnALockedFishAsksForTheVideoAndShowsTheOverlay) {
  isVideoRunning = true;  // a stale reward from an earlier video
  requestVideo();
  EXPECT_EQ(shop->pendingFish, kLocked);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow, "rewarded"), 1u);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(taps(), 0u);
  EXPECT_EQ(whichFishSelect, 1);
  // The stale reward was cleared before asking: nothing is granted while waiting.
  h.seconds(2.0);
  EXPECT_TRUE(loadingShown());
  EXPECT_FALSE(fishOpen());
  EXPECT_EQ(runningShop(), shop);
}

TEST_F(ShopVideoTest, WhileWaitingTheOverlayTakesEveryTouchButTheBackKeyWorks) {
  requestVideo();
  tapNode(shop->fishButtons[2]);            // an open fish
  tapNode(shop->fishButtons[kLocked + 1]);  // another locked one
  tapNode(shop->backButton);
  h.drag({{400, 300}, {400, 400}, {400, 600}});
  EXPECT_EQ(whichFishSelect, 1);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 1u);
  EXPECT_EQ(shop->pendingFish, kLocked);
  EXPECT_FLOAT_EQ(shop->fishScroll->getScrollOffset(), 0.0f);
  EXPECT_EQ(runningShop(), shop);

  h.pressBack();
  EXPECT_EQ(Director::instance().getRunningScene(), underneath);
  // The abandoned wait's give-up went with the shop.
  isVideoFlag = 2;
  h.seconds(11.0);
  EXPECT_EQ(isVideoFlag, 2);
}

TEST_F(ShopVideoTest, AVideoClosedEarlyHidesTheOverlayAtTheNextFrameAndLeavesTheFishLocked) {
  requestVideo();
  listener->adViewWillDismissScreen("rewarded");
  listener->adViewDidDismissScreen("rewarded");
  EXPECT_TRUE(loadingShown());
  h.frames(1);
  EXPECT_TRUE(loadingHidden());
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_FALSE(fishOpen());
  EXPECT_EQ(runningShop(), shop);
  // Browsing again: a tap asks again.
  requestVideo();
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow, "rewarded"), 2u);
}

TEST_F(ShopVideoTest, AFailedLoadEndsTheWaitTheSameWay) {
  requestVideo();
  listener->adViewDidFailToReceiveAdWithError("rewarded", "no fill");
  h.frames(1);
  EXPECT_TRUE(loadingHidden());
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_FALSE(fishOpen());
}

TEST_F(ShopVideoTest, WatchedThroughOpensExactlyThatFishRebuildsTheShopAndKeepsTheChoice) {
  requestVideo();
  listener->reward("rewarded", "coins", 1.0);
  listener->adViewWillDismissScreen("rewarded");
  listener->adViewDidDismissScreen("rewarded");
  h.frames(1);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_TRUE(fishOpen());
  for (int n = 4; n <= 30; ++n) {
    if (n != kLocked) {
      EXPECT_FALSE(h.settings().getBool(openKey(n))) << n;
    }
  }
  engine::SettingsStore reread(h.settings().file());
  EXPECT_TRUE(reread.getBool(openKey(kLocked)));

  h.frames(1);
  ShopScreen* rebuilt = runningShop();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, shop);
  EXPECT_EQ(Director::instance().sceneStackSize(), 2u);  // in the old shop's place
  EXPECT_EQ(rebuilt->frameButtons[kLocked]->getNormalImage()->getFileName(), "ScrollButton.png");
  EXPECT_TRUE(rebuilt->fishOverlays[kLocked]->isVisible());
  EXPECT_EQ(whichFishSelect, 1);  // opened, not chosen
  EXPECT_EQ(rebuilt->selectionMarker->getParent(), rebuilt->frameButtons[1]);

  // The new shop starts with the input lock; after it, a second tap chooses the fish.
  shop = rebuilt;
  openedAt = h.gameTime();
  tapNode(shop->fishButtons[kLocked]);
  EXPECT_EQ(whichFishSelect, 1);
  until(1.05);
  tapNode(shop->fishButtons[kLocked]);
  EXPECT_EQ(whichFishSelect, kLocked);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 1u);

  // And leaving goes back to the screen that opened the shop, not to the old shop.
  h.pressBack();
  EXPECT_EQ(Director::instance().getRunningScene(), underneath);
}

TEST_F(ShopVideoTest, ARewardGrantedWithADismissalInTheSameFrameIsGrantedOnce) {
  requestVideo();
  listener->reward("rewarded", "coins", 1.0);
  listener->adViewDidDismissScreen("rewarded");
  h.frames(3);
  ShopScreen* rebuilt = runningShop();
  ASSERT_NE(rebuilt, shop);
  EXPECT_EQ(isVideoFlag, 2);  // left for the next request, as the handshake says
  // The new shop polls nothing: no second rebuild.
  h.frames(5);
  EXPECT_EQ(runningShop(), rebuilt);
}

TEST_F(ShopVideoTest, WithNoAnswerTheOverlayGoesTenSecondsAfterTheTap) {
  requestVideo();
  while (h.gameTime() < requestedAt + 9.95) h.frames(1);
  EXPECT_TRUE(loadingShown());
  while (h.gameTime() < requestedAt + 10.02) h.frames(1);
  EXPECT_TRUE(loadingHidden());
  EXPECT_FALSE(fishOpen());
  EXPECT_EQ(isVideoFlag, 0);
  // A reward that turns up after the give-up is not polled any more.
  listener->reward("rewarded", "coins", 1.0);
  h.frames(2);
  EXPECT_FALSE(fishOpen());
  EXPECT_EQ(runningShop(), shop);
}

TEST_F(ShopVideoTest, WhatAnEarlierVideoLeftNeverEndsANewWait) {
  isVideoFlag = 2;
  isVideoRunning = true;
  requestVideo();
  h.frames(3);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(isVideoFlag, 0);
  EXPECT_FALSE(fishOpen());
}

TEST_F(ShopVideoTest, TwoUnlocksInARowBothUnlock) {
  for (int fish : {kLocked, kLocked + 1}) {
    SCOPED_TRACE(fish);
    tapNode(shop->fishButtons[fish]);
    h.frames(2);  // the video plays
    listener->reward("rewarded", "coins", 1.0);
    listener->adViewWillDismissScreen("rewarded");
    listener->adViewDidDismissScreen("rewarded");
    h.frames(2);
    EXPECT_TRUE(h.settings().getBool(openKey(fish)));
    shop = runningShop();
    openedAt = h.gameTime();
    until(1.05);
  }
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 2u);
}

}  // namespace
}  // namespace shop_test
