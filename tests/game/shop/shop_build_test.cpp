// Building the shop: the unlock defaults it writes, the grid it lays out, where the selection
// mark goes, and leaving by the back button or the back key once the first second is over.

#include <string>
#include <vector>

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
using engine::Vec2;

// openShop() returns only after one frame has run, so all the defaults have to be in the store by
// the time the shop is first shown. Nothing is tapped here; opening alone writes them.
TEST_F(ShopTest, FirstOpeningLocksFish4To30AndOpens1To3) {
  openShop();
  engine::SettingsStore& s = h.settings();
  EXPECT_TRUE(s.getBool("FirstOpenShop"));
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    // A key that was never written also reads as false, so the value alone can't tell a lock that
    // was saved from one that is missing. has() makes that distinction.
    ASSERT_TRUE(s.has(openKey(n)));
    EXPECT_EQ(s.getBool(openKey(n)), n <= 3);
  }
  // Flushed: a store reading the file afresh sees the same.
  engine::SettingsStore reread(s.file());
  EXPECT_TRUE(reread.getBool("FirstOpenShop"));
  EXPECT_TRUE(reread.getBool(openKey(3)));
  EXPECT_TRUE(reread.has(openKey(30)));
}

// With FirstOpenShop already set, the pass that locks 4 to 30 must not run again, or fish 7 would
// be lost. Fish 1 to 3 are set open whatever the store holds.
TEST_F(ShopTest, LaterOpeningsNeverLockAFishAndAlwaysReopen1To3) {
  engine::SettingsStore& s = h.settings();
  s.setBool("FirstOpenShop", true);
  s.setBool(openKey(2), false);  // tampered with
  s.setBool(openKey(7), true);   // earned by a video
  s.flush();
  openShop();
  EXPECT_TRUE(s.getBool(openKey(2)));
  EXPECT_TRUE(s.getBool(openKey(7)));
  EXPECT_FALSE(s.has(openKey(8)));  // not rewritten: it simply reads as locked
  // The pictures must agree with the keys as they stand after the reopening: fish 2 was saved as
  // locked, yet gets the plain picture and frame.
  EXPECT_EQ(shop->fishButtons[2]->getNormalImage()->getFileName(), "SS_FishScroll_2.png");
  EXPECT_EQ(shop->frameButtons[7]->getNormalImage()->getFileName(), "ScrollButton.png");
}

TEST_F(ShopTest, CellsShowTheOpenOrTheLockedLookAndCarryTheirFishNumber) {
  // Set before opening, because a first opening would write false over fish 12's key.
  h.settings().setBool("FirstOpenShop", true);
  h.settings().setBool(openKey(12), true);
  openShop();
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const bool open = n <= 3 || n == 12;
    const std::string fish = "SS_FishScroll_" + std::to_string(n) + ".png";
    const std::string locked = "SS_FishScroll_Ads_" + std::to_string(n) + ".png";
    EXPECT_EQ(shop->fishButtons[n]->getNormalImage()->getFileName(), open ? fish : locked);
    EXPECT_EQ(shop->frameButtons[n]->getNormalImage()->getFileName(),
              open ? "ScrollButton.png" : "ScrollButtonAds.png");
    // The overlay carries the open picture even on a locked cell and is merely hidden there.
    EXPECT_EQ(shop->fishOverlays[n]->getNormalImage()->getFileName(), fish);
    EXPECT_EQ(shop->fishOverlays[n]->isVisible(), open);
    // The three buttons of a cell share one tag, parent and scale, so they scroll as one and each
    // can tell which fish it stands for. The 0.75 squeezes a 240 high frame to 180 on screen.
    for (engine::ui::Button* cell :
         {shop->fishButtons[n], shop->frameButtons[n], shop->fishOverlays[n]}) {
      EXPECT_EQ(cell->getTag(), n);
      EXPECT_EQ(cell->getParent(), shop->fishScroll->getInnerContainer());
      EXPECT_FLOAT_EQ(cell->getScaleX(), 1.0f);
      EXPECT_FLOAT_EQ(cell->getScaleY(), 0.75f);
    }
  }
}

TEST_F(ShopTest, TheGridHasThreeColumnsOfTenRowsInContentAsHighAsTheRows) {
  openShop();
  engine::ui::ScrollView* scroll = shop->fishScroll;
  EXPECT_EQ(shop->rowCount, 10);
  EXPECT_EQ(shop->frameButtons[1]->getContentSize(), engine::Size(200, 240));
  // Three frames and two gaps of 30 wide, centred in the window.
  EXPECT_EQ(scroll->getContentSize(), engine::Size(660, 850));
  EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(660, 10 * 240 + 100));
  // x is (768 - 660) / 2 = 54. With a height of 850 from y = 40, the visible area ends at 890.
  EXPECT_EQ(scroll->getPosition(), Vec2(54, 40));
  EXPECT_FLOAT_EQ(scroll->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(scroll->getScaleY(), 1.0f);
  EXPECT_EQ(scroll->getDirection(), engine::ui::ScrollDirection::kVertical);
  EXPECT_TRUE(scroll->isBounceEnabled());
  EXPECT_TRUE(scroll->isScrollBarEnabled());
  EXPECT_EQ(scroll->getScrollBarOpacity(), 0);
  EXPECT_FLOAT_EQ(scroll->getScrollOffset(), 0.0f);  // the top row in view

  // Row 1 starts at half a frame in; every later row two units further left.
  const float top = 10 * 240;
  // Fish n sits in row (n - 1) / 3 and column (n - 1) % 3, counted from 0. Columns are 230 apart
  // (200 plus the gap of 30) and rows 250. Fish 28 is row 9, column 0: y = 2400 - 9 * 250 = 150.
  // Its x is 98, as in row 2, so the shift of two units doesn't add up from row to row.
  const std::vector<std::pair<int, Vec2>> cells = {
      {1, {100, top}},       {2, {330, top}},       {3, {560, top}},        {4, {98, top - 250}},
      {5, {328, top - 250}}, {6, {558, top - 250}}, {28, {98, top - 2250}}, {30, {558, top - 2250}},
  };
  for (const auto& [n, at] : cells) {
    SCOPED_TRACE(n);
    EXPECT_EQ(shop->fishButtons[n]->getPosition(), at);
    EXPECT_EQ(shop->frameButtons[n]->getPosition(), at);
    EXPECT_EQ(shop->fishOverlays[n]->getPosition(), at);
  }
}

TEST_F(ShopTest, BackgroundBackButtonAndTheHiddenLoadingOverlay) {
  openShop();
  EXPECT_EQ(shop->shopBackground->getFileName(), "Shop_BG.png");
  EXPECT_EQ(shop->shopBackground->getPosition(), Vec2(384, 512));
  EXPECT_EQ(shop->backButton->getFileName(), "Shop_BackButton.png");
  EXPECT_EQ(shop->backButton->getPosition(), Vec2(45, 940));
  EXPECT_FLOAT_EQ(shop->backButton->getScaleY(), 0.75f);
  EXPECT_EQ(shop->loadingMenu->getPosition(), Vec2(384, 512));
  EXPECT_EQ(shop->loadingBackdrop->getOpacity(), 180);
  EXPECT_FALSE(shop->loadingMenu->isVisible());
  EXPECT_EQ(shop->loadingSpinner->getPosition(), Vec2(384, 512));
  EXPECT_FALSE(shop->loadingSpinner->isVisible());
  // The spinner turns even while hidden, at a full turn a second: half a second gives 180 degrees,
  // and the tolerance of 6 is a sixtieth of a second's turning.
  const float angle = shop->loadingSpinner->getRotation();
  h.seconds(0.5);
  EXPECT_NEAR(shop->loadingSpinner->getRotation() - angle, 180.0f, 6.0f);
  // Drawn over the grid and the back button, so that it takes their touches.
  const auto& kids = shop->getChildren();
  // A child's index in the shop's list, which stands for its drawing order here: the higher one
  // lies on top.
  const auto place = [&](const engine::Node* n) {
    return std::find(kids.begin(), kids.end(), n) - kids.begin();
  };
  EXPECT_GT(place(shop->loadingMenu), place(shop->fishScroll));
  EXPECT_GT(place(shop->loadingMenu), place(shop->backButton));
}

TEST_F(ShopTest, TheMarkGoesOnTheSavedChoiceFromTheFirstOpeningAfterALaunch) {
  // whichFishSelect is still 1, as after a launch before any play area has been built.
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {3, 3}, {30, 30}, {0, 1}, {31, 1}};
  for (const auto& [saved, marked] : cases) {
    SCOPED_TRACE(saved);
    h.settings().setInt("WhichFishSelected", saved);
    // Reset in every pass, since opening the shop leaves the marked fish's number in this global.
    whichFishSelect = 1;
    openShop();
    ASSERT_NE(shop->selectionMarker, nullptr);
    EXPECT_EQ(shop->selectionMarker->getFileName(), "ScrollButtonSelected.png");
    EXPECT_EQ(shop->selectionMarker->getParent(), shop->frameButtons[marked]);
    // Half of the frame's unscaled 200 by 240, because the mark is placed in its parent's own
    // coordinates.
    EXPECT_EQ(shop->selectionMarker->getPosition(), Vec2(100, 120));
    EXPECT_EQ(whichFishSelect, marked);
    EXPECT_EQ(h.settings().getInt("WhichFishSelected"), saved);  // left as it was
    // Each pass leaves its shop again, so that the next one opens over the plain screen and
    // runningShop() can't find an earlier shop.
    Director::instance().popScene();
    h.frames(1);
  }
}

TEST_F(ShopTest, BackButtonDoesNothingInTheFirstSecondThenPopsTheShopWithoutASound) {
  openShop();
  // Worked out once while the shop exists; the last touch-up needs the point after the shop has
  // been popped.
  const Vec2 back = centreOf(shop->backButton);
  h.tap(back);
  h.pressBack();
  // 0.95 and 1.05 lie close on either side of the one-second limit. Input before it is dropped,
  // not kept for later: the shop is still running after two taps and a key press.
  until(0.95);
  h.tap(back);
  EXPECT_EQ(runningShop(), shop);
  until(1.05);
  h.touchDown(back);  // acts as the finger comes down
  EXPECT_EQ(Director::instance().getRunningScene(), underneath);
  h.touchUp(back);
  EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
  EXPECT_EQ(taps(), 0u);
}

TEST_F(ShopTest, BackKeyPopsTheShopFromTheFirstSecondOn) {
  openShop();
  until(1.05);
  h.pressBack();
  EXPECT_EQ(Director::instance().getRunningScene(), underneath);
  EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
}

TEST_F(ShopTest, TheScreenUnderneathKeepsItsStateWhileTheShopIsOpen) {
  int ticks = 0;
  underneath->schedule([&] { ++ticks; }, 0.1f, engine::TimerKey("underneath"));
  h.seconds(0.5);
  // Read right before the push, so the frame that openShop() runs is covered by the comparison
  // too.
  const int before = ticks;
  openShop();
  until(3.0);
  EXPECT_EQ(ticks, before);  // stood still under the shop
  h.pressBack();
  // Long enough for several 0.1 s intervals; one tick more than before is enough to show that the
  // timer survived and resumed.
  h.seconds(0.5);
  EXPECT_GT(ticks, before);
}

}  // namespace
}  // namespace shop_test
