// Picking a fish: a tap on an open fish moves the mark and saves the choice; a drag across the
// grid, or the mouse wheel over it, only scrolls it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/debug_log.h"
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

using engine::Vec2;

class ShopSelectTest : public ShopTest {
 protected:
  ShopSelectTest() {
    h.settings().setBool("FirstOpenShop", true);
    h.settings().setBool(openKey(20), true);
    h.settings().flush();
    openShop();
    until(1.05);
  }
  std::vector<engine::Sprite*> marks() {
    std::vector<engine::Sprite*> found;
    for (auto* s : h.findAll<engine::Sprite>())
      if (s->getFileName() == "ScrollButtonSelected.png") found.push_back(s);
    return found;
  }
};

TEST_F(ShopSelectTest, ATapOnAnOpenFishChoosesItMovesTheMarkAndSavesTheChoice) {
  engine::ScopedLogCapture log;
  const std::vector<std::pair<int, engine::ui::Button*>> taps = {
      {2, shop->fishOverlays[2]},  // whichever of the cell's pictures the finger lands on
      {3, shop->fishOverlays[3]},
      {20, shop->fishOverlays[20]},
      {1, shop->fishOverlays[1]},
  };
  std::size_t sounds = 0;
  for (const auto& [fish, cell] : taps) {
    SCOPED_TRACE(fish);
    bringIntoView(fish);
    engine::Sprite* old = shop->selectionMarker;
    tapNode(cell);
    EXPECT_EQ(whichFishSelect, fish);
    EXPECT_EQ(h.settings().getInt("WhichFishSelected"), fish);
    EXPECT_EQ(shop->selectionMarker->getParent(), shop->frameButtons[fish]);
    EXPECT_EQ(this->taps(), ++sounds);
    h.frames(1);  // the old mark has removed itself by now
    EXPECT_EQ(marks(), std::vector<engine::Sprite*>{shop->selectionMarker});
    EXPECT_NE(shop->selectionMarker, old);
  }
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 0u);
  std::size_t lines = 0;
  for (const auto& line : log.lines()) lines += line.message == "Button clicked ENDED";
  EXPECT_EQ(lines, taps.size());

  // The choice outlives the process: a store that reads the file afresh has it.
  engine::SettingsStore reread(h.settings().file());
  EXPECT_EQ(reread.getInt("WhichFishSelected"), 1);
}

TEST_F(ShopSelectTest, TappingTheChosenFishAgainKeepsOneMark) {
  tapNode(shop->frameButtons[1]);
  tapNode(shop->fishButtons[1]);
  h.frames(1);
  EXPECT_EQ(marks().size(), 1u);
  EXPECT_EQ(marks().front()->getParent(), shop->frameButtons[1]);
}

TEST_F(ShopSelectTest, DraggingAcrossTheGridScrollsItWithoutChoosingOrUnlocking) {
  // Starting on an open fish and on a locked one.
  for (int fish : {2, 5}) {
    SCOPED_TRACE(fish);
    shop->fishScroll->setScrollOffset(0);
    const Vec2 start = centreOf(shop->frameButtons[fish]);
    std::vector<Vec2> path;
    for (int i = 0; i <= 20; ++i) path.push_back(start + Vec2(0, 15.0f * static_cast<float>(i)));
    h.drag(path);
    EXPECT_FLOAT_EQ(shop->fishScroll->getScrollOffset(), 300.0f);
  }
  EXPECT_EQ(whichFishSelect, 1);
  EXPECT_EQ(h.settings().getInt("WhichFishSelected"), 0);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow), 0u);
  EXPECT_FALSE(shop->loadingMenu->isVisible());
  EXPECT_EQ(taps(), 0u);
}

TEST_F(ShopSelectTest, TheWheelOverTheGridScrollsItAndStopsAtItsEnds) {
  engine::ui::ScrollView* grid = shop->fishScroll;
  const float step = engine::ui::ScrollView::kWheelStep;
  const float bottom = grid->getMaxScrollOffset();
  const Vec2 overGrid{400, 500};
  struct Case {
    Vec2 pointer;
    float notches;  // positive: away from the player, towards the top
    float offsetAfter;
  };
  const Case cases[] = {
      {overGrid, -1, step},              // one notch down the list
      {overGrid, -0.25f, step * 1.25f},  // a touchpad's fraction
      {{45, 940}, -3, step * 1.25f},     // over the back button, not the grid
      {overGrid, 5, 0},                  // stops at the top, no bounce
      {overGrid, -100, bottom},          // and at the bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notches);
    h.scroll(c.pointer, c.notches);
    EXPECT_FLOAT_EQ(grid->getScrollOffset(), c.offsetAfter);
    EXPECT_FALSE(grid->isBouncing());
  }
  EXPECT_EQ(whichFishSelect, 1);
  EXPECT_EQ(taps(), 0u);
}

TEST_F(ShopSelectTest, TheGridSpringsBackWhenDraggedPastItsTop) {
  h.drag({{400, 500}, {400, 450}, {400, 350}, {400, 250}});
  EXPECT_LT(shop->fishScroll->getScrollOffset(), 0.0f);
  h.seconds(engine::ui::ScrollView::kBounceSeconds + 0.05);
  EXPECT_FLOAT_EQ(shop->fishScroll->getScrollOffset(), 0.0f);
}

TEST_F(ShopSelectTest, CellsScrolledOutOfTheVisibleAreaCannotBeTapped) {
  // Scrolled to the bottom, the top row lies above the visible area (y > 890).
  shop->fishScroll->setScrollOffset(shop->fishScroll->getMaxScrollOffset());
  const Vec2 fish2 = centreOf(shop->frameButtons[2]);
  ASSERT_GT(fish2.y, 890.0f);
  h.tap(fish2);
  EXPECT_EQ(whichFishSelect, 1);
  EXPECT_EQ(taps(), 0u);
}

}  // namespace
}  // namespace shop_test
