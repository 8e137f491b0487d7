// ScrollView: where the content starts, dragging it, the ends with and without bounce, which
// touches it claims, and how a press on a button inside it becomes a scroll.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "widget_scene.h"

namespace ui_test {
namespace {

using engine::Vec2;
using engine::ui::ScrollView;
using Type = engine::ui::TouchEventType;

// A 400 x 300 window onto 1000 units of content, its lower-left corner at (100, 100).
class ScrollViewTest : public WidgetTest {
 protected:
  ScrollViewTest() {
    auto made = ScrollView::create();
    made->setPosition(100, 100);
    made->setContentSize({400, 300});
    made->setInnerContainerSize({400, 1000});
    view = layer->addChild(std::move(made));
    h.frames(1);
  }

  /// A vertical drag from y0 to y1 at x = 300 in steps of `step` units.
  void dragY(float y0, float y1, float step = 20.0f) {
    std::vector<Vec2> path;
    const float dir = y1 > y0 ? 1.0f : -1.0f;
    for (float y = y0; dir * (y1 - y) > 0; y += dir * step) path.push_back({300, y});
    path.push_back({300, y1});
    h.drag(path);
  }

  ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, StartsScrolledToTheTopAndKeepsTheTopWhenTheContentGrows) {
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 0.0f);
  EXPECT_FLOAT_EQ(view->getMaxScrollOffset(), 700.0f);
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), 300.0f - 1000.0f);
  view->setInnerContainerSize({400, 2000});
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), 300.0f - 2000.0f);
  view->setInnerContainerSize({400, 100});  // content smaller than the view: pinned at the top
  EXPECT_FLOAT_EQ(view->getMaxScrollOffset(), 0.0f);
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionY(), 200.0f);
}

TEST_F(ScrollViewTest, TheContentFollowsTheFingerOnceItHasMovedPastTheThreshold) {
  h.touchDown({300, 200});
  h.touchMove({300, 200 + ScrollView::kDragThreshold});  // not yet a drag
  EXPECT_FALSE(view->isDragging());
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 0.0f);
  h.touchMove({300, 230});  // a drag: the content catches up with the whole way
  EXPECT_TRUE(view->isDragging());
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 30.0f);
  h.touchMove({300, 380});
  h.touchMove({300, 330});
  h.touchUp({300, 330});
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 130.0f);
  EXPECT_FALSE(view->isDragging());
  EXPECT_EQ(touchesBehind, 0);
  h.seconds(1.0);  // inside the range: it stays
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 130.0f);
}

TEST_F(ScrollViewTest, AScaledViewScrollsInItsOwnUnits) {
  view->setScale(0.5f);  // about its lower-left corner: the area is now (100,100) to (300,250)
  dragY(120, 220);
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 200.0f);
}

struct PastAnEnd {
  const char* name;
  float startOffset;
  float dragBy;  // world units, + is upwards
  bool bounce;
  float whileHeld;
  float settled;
};

TEST_F(ScrollViewTest, PastAnEndItSpringsBackWithBounceAndStopsWithout) {
  const std::vector<PastAnEnd> cases = {
      {"top, bounce", 0, -100, true, -50, 0},
      {"bottom, bounce", 650, 150, true, 650 + 50 + 50, 700},
      {"top, no bounce", 0, -100, false, 0, 0},
      {"bottom, no bounce", 650, 150, false, 700, 700},
  };
  for (const PastAnEnd& c : cases) {
    SCOPED_TRACE(c.name);
    view->setBounceEnabled(c.bounce);
    view->setScrollOffset(c.startOffset);
    const float y0 = c.dragBy > 0 ? 120.0f : 380.0f;
    h.touchDown({300, y0});
    for (int i = 1; i <= 10; ++i) h.touchMove({300, y0 + c.dragBy * static_cast<float>(i) / 10});
    EXPECT_NEAR(view->getScrollOffset(), c.whileHeld, 1e-3);
    h.touchUp({300, y0 + c.dragBy});
    EXPECT_EQ(view->isBouncing(), c.whileHeld != c.settled);
    h.seconds(ScrollView::kBounceSeconds / 2);
    if (c.whileHeld != c.settled) {  // on its way, not there yet
      EXPECT_GT(std::abs(view->getScrollOffset() - c.whileHeld), 1.0f);
      EXPECT_GT(std::abs(view->getScrollOffset() - c.settled), 1.0f);
    }
    h.seconds(ScrollView::kBounceSeconds / 2 + 0.05);
    EXPECT_FLOAT_EQ(view->getScrollOffset(), c.settled);
    EXPECT_FALSE(view->isBouncing());
  }
}

TEST_F(ScrollViewTest, ClaimsOnlyTouchesThatBeginInsideItsVisibleArea) {
  h.tap({99, 200});
  h.tap({300, 401});
  EXPECT_EQ(touchesBehind, 2);
  h.tap({100, 100});
  h.tap({500, 400});
  EXPECT_EQ(touchesBehind, 2);
  view->setTouchEnabled(false);
  h.tap({300, 200});
  view->setTouchEnabled(true);
  view->setVisible(false);
  h.tap({300, 200});
  EXPECT_EQ(touchesBehind, 4);
}

// A button in the content, at (200, 850) of the inner container: (300, 250) on the window.
class ButtonInScrollTest : public ScrollViewTest {
 protected:
  ButtonInScrollTest() {
    view->setBounceEnabled(true);
    auto made = recordingButton();
    made->setScale(0.5f);  // 100 x 120
    made->setPosition(200, 850);
    button = view->addContent(std::move(made));
    h.frames(1);
  }
  engine::ui::Button* button = nullptr;
};

TEST_F(ButtonInScrollTest, ATapWithASmallWobbleIsATapAndDoesNotScroll) {
  h.touchDown({300, 250});
  h.touchMove({305, 256});
  h.touchUp({305, 256});
  EXPECT_EQ(events, (std::vector<Type>{Type::kBegan, Type::kMoved, Type::kEnded}));
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 0.0f);
  EXPECT_EQ(touchesBehind, 0);
}

TEST_F(ButtonInScrollTest, ADragThatStartsOnTheButtonScrollsAndCancelsTheButton) {
  dragY(250, 380);
  EXPECT_EQ(events.front(), Type::kBegan);
  EXPECT_EQ(events.back(), Type::kCanceled);
  EXPECT_EQ(std::count(events.begin(), events.end(), Type::kCanceled), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), Type::kEnded), 0);
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 130.0f);
  EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonInScrollTest, OfStackedButtonsOnlyTheFrontOneHearsATapOrTheScroll) {
  std::vector<Type> front;
  auto made = engine::ui::Button::create(kNormal);
  made->setScale(0.5f);
  made->setPosition(200, 850);
  made->addTouchEventListener([&](engine::ui::Button*, Type type) { front.push_back(type); });
  view->addContent(std::move(made));
  h.frames(1);
  h.tap({300, 250});
  dragY(250, 380);
  EXPECT_EQ(front.front(), Type::kBegan);
  EXPECT_EQ(std::count(front.begin(), front.end(), Type::kEnded), 1);
  EXPECT_EQ(front.back(), Type::kCanceled);
  EXPECT_TRUE(events.empty());  // the one behind heard nothing
  EXPECT_FLOAT_EQ(view->getScrollOffset(), 130.0f);
}

TEST_F(ButtonInScrollTest, AButtonScrolledOutOfTheVisibleAreaTakesNoTouches) {
  view->setScrollOffset(100.0f);  // the button's centre is now at y = 350, its top at 410
  h.tap({300, 405});              // on the button, but above the visible area
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(touchesBehind, 1);
  h.tap({300, 395});  // on the button, inside the area
  EXPECT_EQ(events.back(), Type::kEnded);
}

}  // namespace
}  // namespace ui_test
