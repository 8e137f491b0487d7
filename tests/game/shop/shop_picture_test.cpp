// The shop as the player sees it, drawn by the offscreen renderer: on opening, scrolled to the
// bottom of the grid, and with the loading overlay over it; the grid centred, one video badge a
// locked cell, the title never drawn over, and the last row ending the scroll. The frames are
// saved under the build folder's shots/ for a look by eye.

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/offscreen_target.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "screens/ShopScreen.h"
#include "shop_fixture.h"

namespace shop_test {
namespace {

int brightness(engine::Color4B c) { return c.r + c.g + c.b; }

// The coral of the video badge (palette coral, 245, 115, 97).
bool isBadgeColour(engine::Color4B c) {
  return c.r > 215 && c.g > 85 && c.g < 145 && c.b > 65 && c.b < 130;
}

// Separate blobs of badge colour of at least 20 pixels inside `box` (window pixels, y up).
int badgesIn(const engine::sdl::OffscreenTarget& target, engine::Rect box) {
  const int x0 = static_cast<int>(box.minX());
  const int y0 = target.height() - static_cast<int>(box.maxY());
  const int w = static_cast<int>(box.size.width);
  const int hgt = static_cast<int>(box.size.height);
  std::vector<char> seen(static_cast<std::size_t>(w * hgt), 0);
  const auto badge = [&](int x, int y) { return isBadgeColour(target.pixel(x0 + x, y0 + y)); };
  int blobs = 0;
  for (int start = 0; start < w * hgt; ++start) {
    if (seen[start] || !badge(start % w, start / w)) continue;
    int size = 0;
    std::vector<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      ++size;
      const int x = at % w, y = at / w;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& [nx, ny] : next) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= hgt) continue;
        const int i = ny * w + nx;
        if (!seen[i] && badge(nx, ny)) {
          seen[i] = 1;
          todo.push_back(i);
        }
      }
    }
    if (size >= 20) ++blobs;
  }
  return blobs;
}

// A frame's pixels inside `box` (window pixels, y up).
std::vector<engine::Color4B> pixelsIn(const engine::sdl::OffscreenTarget& target,
                                      engine::Rect box) {
  std::vector<engine::Color4B> out;
  for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
    for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
      out.push_back(target.pixel(x, target.height() - 1 - y));
    }
  }
  return out;
}

TEST_F(ShopTest, PicturesOfTheGridTheSelectionAndTheLoadingOverlay) {
  const std::filesystem::path shots = QUILL_SHOP_SHOTS;
  std::filesystem::create_directories(shots);
  engine::sdl::OffscreenTarget target = engine::sdl::OffscreenTarget::make(768, 1024).value();
  h.setRenderer(&target.renderer());
  openShop();
  until(1.05);

  // The middle of fish 2's cell, counted from the top-left corner of the frame.
  const engine::Vec2 fish2 = centreOf(shop->frameButtons[2]);
  const auto pixelAtFish2 = [&] {
    return target.pixel(static_cast<int>(fish2.x), 1024 - static_cast<int>(fish2.y));
  };
  ASSERT_TRUE(h.saveFrame(shots / "shop_opened.png"));
  const engine::Color4B plain = pixelAtFish2();

  tapNode(shop->fishButtons[2]);
  h.frames(1);
  ASSERT_TRUE(h.saveFrame(shots / "shop_fish2_chosen.png"));

  shop->fishScroll->setScrollOffset(shop->fishScroll->getMaxScrollOffset());
  h.frames(1);
  ASSERT_TRUE(h.saveFrame(shots / "shop_scrolled_to_bottom.png"));
  shop->fishScroll->setScrollOffset(0);

  tapNode(shop->fishButtons[4]);
  h.seconds(0.25);
  ASSERT_TRUE(h.saveFrame(shots / "shop_waiting_for_video.png"));
  // The backdrop lies over the grid at 180 of 255.
  EXPECT_LT(brightness(pixelAtFish2()), brightness(plain));
  h.setRenderer(nullptr);
}

// The leaf green of the selection's check badge.
bool isCheckColour(engine::Color4B c) {
  return c.g > 170 && c.r > 80 && c.r < 140 && c.b > 60 && c.b < 120;
}

TEST_F(ShopTest, TheSelectedFishsCheckBadgeIsWholeOverItsPicture) {
  engine::sdl::OffscreenTarget target = engine::sdl::OffscreenTarget::make(768, 1024).value();
  h.setRenderer(&target.renderer());
  openShop();
  until(1.05);
  // Around fish 1's frame, the badge's green with the fish pictures drawn and without them.
  const engine::Rect box = shop->frameButtons[1]->getBoundingBox();
  const engine::Vec2 origin =
      shop->fishScroll->getInnerContainer()->convertToWorldSpace(box.origin);
  const engine::Rect around(origin - engine::Vec2(24, 24),
                            {box.size.width + 48, box.size.height + 48});
  const auto green = [&] {
    h.frames(1);
    int n = 0;
    for (engine::Color4B c : pixelsIn(target, around)) n += isCheckColour(c) ? 1 : 0;
    return n;
  };
  const int withPictures = green();
  shop->fishButtons[1]->setVisible(false);
  shop->fishOverlays[1]->setVisible(false);
  const int alone = green();
  EXPECT_GT(alone, 300);
  EXPECT_EQ(withPictures, alone) << "the fish picture hides part of the badge";
  h.setRenderer(nullptr);
}

TEST_F(ShopTest, TheGridIsCentredWithOneBadgeALockedCellAndItsLastRowEndsTheScroll) {
  engine::sdl::OffscreenTarget target = engine::sdl::OffscreenTarget::make(768, 1024).value();
  h.setRenderer(&target.renderer());
  openShop();
  until(1.05);
  engine::ui::ScrollView* grid = shop->fishScroll;

  // The middle column on the window's centre line, the outer columns as far from either edge.
  EXPECT_NEAR(centreOf(shop->frameButtons[2]).x, 384, 1);
  EXPECT_NEAR(centreOf(shop->frameButtons[1]).x + centreOf(shop->frameButtons[3]).x, 768, 2);

  // Fish 1 to 3 open, 4 and on locked: one video badge on a locked cell, none on an open one.
  h.frames(1);
  const auto cellBox = [&](int n) { return shop->frameButtons[n]->getBoundingBox(); };
  const auto onScreen = [&](int n) {
    const engine::Rect box = cellBox(n);
    const engine::Vec2 origin = grid->getInnerContainer()->convertToWorldSpace(box.origin);
    return engine::Rect(origin, box.size);
  };
  EXPECT_EQ(badgesIn(target, onScreen(3)), 0);
  for (int n : {4, 5, 6}) EXPECT_EQ(badgesIn(target, onScreen(n)), 1) << n;

  // The "FISH SHOP" title, above the grid's visible area, looks the same however far the grid
  // is dragged, and the grid scrolls only as far as its last row: by then the rows fill the
  // visible area to within a tenth of its height of its bottom edge.
  const engine::Rect title(150, 910, 468, 84);
  const std::vector<engine::Color4B> titleBefore = pixelsIn(target, title);
  for (int tries = 0; tries < 12 && grid->getScrollOffset() < grid->getMaxScrollOffset(); ++tries) {
    std::vector<engine::Vec2> path;
    for (int i = 0; i <= 25; ++i) path.push_back({384, 60.0f + 24.0f * static_cast<float>(i)});
    // The title is checked while the finger still holds the grid part-way.
    h.drag({path.begin(), path.end() - 12});
    h.frames(1);
    EXPECT_EQ(pixelsIn(target, title), titleBefore) << "dragged " << tries;
    h.drag({path.begin() + 13, path.end()});
    h.seconds(engine::ui::ScrollView::kBounceSeconds + 0.05);
  }
  ASSERT_FLOAT_EQ(grid->getScrollOffset(), grid->getMaxScrollOffset());
  const float lastRowBottom = onScreen(30).minY();
  const float visibleBottom = grid->getPosition().y;
  EXPECT_LT(lastRowBottom - visibleBottom, grid->getContentSize().height / 10);
  h.setRenderer(nullptr);
}

}  // namespace
}  // namespace shop_test
