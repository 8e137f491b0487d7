// The way in from the main menu: its shop button pushes the shop through a fade, and leaving
// the shop shows the same menu again, where it was.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "shop_fixture.h"

namespace shop_test {
namespace {

using engine::Director;

TEST_F(ShopTest, TheMenusShopButtonPushesTheShopAndBackReturnsToThatMenu) {
  h.run(Main_Screen::createScene());
  auto* menu = h.findFirst<Main_Screen>();
  ASSERT_NE(menu, nullptr);
  h.seconds(1.2);
  h.tap({736, 133});  // the settings tab slides the tray out
  h.seconds(1.8);
  ASSERT_TRUE(menu->settingsOpen);
  tapNode(menu->shopButton);
  ASSERT_TRUE(h.advanceUntil([&] { return runningShop() != nullptr; }, 1.0));
  EXPECT_TRUE(Director::instance().isInTransition());
  EXPECT_EQ(Director::instance().sceneStackSize(), 2u);

  shop = runningShop();
  openedAt = h.gameTime();
  until(1.05);
  tapNode(shop->backButton);
  EXPECT_EQ(h.findFirst<Main_Screen>(), menu);
  EXPECT_TRUE(menu->settingsOpen);  // the menu kept its state
  EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
}

}  // namespace
}  // namespace shop_test
