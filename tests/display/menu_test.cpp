/*
 * Drives a menu through simulated touches and checks which button acts, which picture shows, and
 * whether the touch goes on to a listener behind it. SetUp builds the scene and hands it to the
 * harness, after which the tests act through raw pointers into that tree. Button callbacks and the
 * listener add to shared counters, so a touch shows up as a change in one of them.
 */
#include "engine/menu.h"

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace display_test {
namespace {

using namespace engine;

// A screen with a touch listener of its own behind a menu of two 100 x 50 buttons.
class MenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    writePng("btn.png", 100, 50);
    writePng("btn_pressed.png", 90, 45);
    auto scene = Scene::create();
    layer = scene->addChild(Layer::create());
    auto behind = std::make_unique<TouchListener>();
    // Returning true claims the touch, so layerTouches counts the touches that the menu let
    // through.
    behind->onTouchBegan = [this](Touch&) {
      ++layerTouches;
      return true;
    };
    Director::instance().dispatcher().addTouchListener(std::move(behind), layer);

    auto watchItem =
        MenuItemImage::create("btn.png", "btn_pressed.png", [this](MenuItem*) { ++watched; });
    watchItem->setPosition(380, 497);
    watch = watchItem.get();
    // The lambda reads the member cancel when the button is tapped, not now, so it may be assigned
    // a few lines further down.
    auto cancelItem = MenuItemImage::create("btn.png", "btn.png", [this](MenuItem* item) {
      EXPECT_EQ(item, cancel);
      ++cancelled;
    });
    cancelItem->setPosition(380, 380);
    cancel = cancelItem.get();
    menu = layer->addChild(Menu::create(std::move(watchItem), std::move(cancelItem)));
    harness->run(std::move(scene));
  }

  Layer* layer = nullptr;
  Menu* menu = nullptr;
  MenuItemImage* watch = nullptr;
  MenuItemImage* cancel = nullptr;
  int layerTouches = 0, watched = 0, cancelled = 0;
};

TEST_F(MenuTest, ATapOnAnItemRunsItsActionAndNothingBehindHearsIt) {
  EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
  // The button is centred on (380, 497) and spans x 330 to 430 and y 472 to 522, so (425, 477) is
  // 5 inside both edges.
  harness->tap({380 + 45, 497 - 20});  // near the item's corner
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(cancelled, 0);
  harness->tap({380, 380});
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(layerTouches, 0);
}

TEST_F(MenuTest, TouchesThatMissEveryItemReachTheLayersBehind) {
  harness->tap({380, 440});  // between the two buttons
  harness->tap({100, 100});
  EXPECT_EQ(layerTouches, 2);
  EXPECT_EQ(watched + cancelled, 0);
}

TEST_F(MenuTest, PressedPictureWhileHeldAndNoActionWhenReleasedOutside) {
  harness->touchDown({380, 497});
  EXPECT_TRUE(watch->isSelected());
  EXPECT_TRUE(watch->getSelectedImage()->isVisible());
  EXPECT_FALSE(watch->getNormalImage()->isVisible());

  // Leaving the button drops the pressed look and returning restores it, but the release decides:
  // let go outside, the action does not run.
  harness->touchMove({600, 700});
  EXPECT_FALSE(watch->isSelected());
  EXPECT_TRUE(watch->getNormalImage()->isVisible());
  harness->touchMove({385, 500});
  EXPECT_TRUE(watch->isSelected());
  harness->touchMove({600, 700});
  harness->touchUp({600, 700});
  EXPECT_EQ(watched, 0);
  EXPECT_FALSE(watch->getSelectedImage()->isVisible());

  // Released over another item: still not that item's tap.
  harness->touchDown({380, 497});
  harness->touchUp({380, 380});
  EXPECT_EQ(watched + cancelled, 0);
  EXPECT_EQ(layerTouches, 0);
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsLetTouchesThrough) {
  const struct {
    const char* name;
    std::function<void(bool)> set;  // true: take touches again
  } blockers[] = {
      {"item disabled", [this](bool on) { watch->setEnabled(on); }},
      {"item hidden", [this](bool on) { watch->setVisible(on); }},
      {"menu disabled", [this](bool on) { menu->setEnabled(on); }},
      {"menu hidden", [this](bool on) { menu->setVisible(on); }},
      {"ancestor hidden", [this](bool on) { layer->setVisible(on); }},
  };
  // Each blocker is undone before the next, so a case starts from a working menu. In the last case
  // the hidden layer's own listener still hears the tap.
  for (const auto& blocker : blockers) {
    SCOPED_TRACE(blocker.name);
    layerTouches = watched = 0;
    blocker.set(false);
    harness->tap({380, 497});
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(layerTouches, 1);
    blocker.set(true);
    harness->tap({380, 497});
    EXPECT_EQ(watched, 1);
  }
}

TEST_F(MenuTest, AMenuAtTheCentreTakesTouchesOnAnItemLeftAtItsOrigin) {
  auto backdrop = MenuItemImage::create("btn.png", "btn.png");
  backdrop->setOpacity(180);
  Menu* dim = layer->addChild(Menu::create(std::move(backdrop)), 5);
  dim->setPosition(384, 512);
  harness->frames(1);

  // The backdrop spans x 334 to 434 and y 487 to 537. This tap is inside it but above the watch
  // button, whose top is 522, so only the backdrop can have stopped it. The next tap, at x 435, is
  // past both.
  harness->tap({384 + 49, 512 + 24});
  EXPECT_EQ(layerTouches, 0);  // taken by the backdrop, which has no action
  harness->tap({384 + 51, 512});
  EXPECT_EQ(layerTouches, 1);
}

TEST_F(MenuTest, AnItemRemovedWhileHeldIsForgotten) {
  harness->touchDown({380, 497});
  // The pointer watch is not used after this. The later tap on cancel shows that the interrupted
  // touch does not leave the menu stuck.
  menu->removeChild(watch);
  harness->touchUp({380, 497});
  EXPECT_EQ(watched, 0);
  harness->tap({380, 380});
  EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace display_test
