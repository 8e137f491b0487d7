// The shop as the player sees it, drawn by the offscreen renderer: on opening, scrolled to the
// bottom of the grid, and with the loading overlay over it. The frames are saved under the
// build folder's shots/ for a look by eye.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/backends/offscreen_target.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "screens/ShopScreen.h"
#include "shop_fixture.h"

namespace shop_test {
namespace {

int brightness(engine::Color4B c) { return c.r + c.g + c.b; }

TEST_F(ShopTest, PicturesOfTheGridTheSelectionAndTheLoadingOverlay) {
  const std::filesystem::path shots = QUILL_SHOP_SHOTS;
  std::filesystem::create_directories(shots);
  engine::sdl::OffscreenTarget target(768, 1024);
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

}  // namespace
}  // namespace shop_test
