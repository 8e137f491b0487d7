// Button: the stages of a touch reported to its callback, the pictures it shows, and which
// touches it claims.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/ui_button.h"
#include "widget_scene.h"

namespace ui_test {
namespace {

using engine::Vec2;
using engine::ui::Button;
using Type = engine::ui::TouchEventType;

class ButtonTest : public WidgetTest {
 protected:
  // The holder stays at the origin, so the button's position of 300, 400 is also the point the
  // tests touch.
  ButtonTest() {
    holder = layer->addChild(engine::Node::create());
    button = holder->addChild(recordingButton());
    button->setPosition(300, 400);
    h.frames(1);
  }

  // These pointers own nothing; tests that take the button out of the tree do not use it
  // afterwards.
  engine::Node* holder = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonTest, TakesItsSizeFromTheNormalPictureAndShowsThePressedOneWhileHeld) {
  EXPECT_EQ(button->getContentSize(), engine::Size(200, 240));
  EXPECT_EQ(shownPicture(button), kNormal);

  // The 200 by 240 box is centred on 300, 400, so it spans x 200 to 400 and y 280 to 520; 390, 290
  // lies 10 units inside two edges.
  h.touchDown({300 + 90, 400 - 110});  // near a corner
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_EQ(shownPicture(button), kPressed);
  h.touchMove({300 + 150, 400});  // slid off: the normal picture, the touch still held
  EXPECT_EQ(shownPicture(button), kNormal);
  h.touchMove({300, 400});
  EXPECT_EQ(shownPicture(button), kPressed);
  h.touchUp({300, 400});

  // The move that slid off is reported like the one that came back, and the lift counts as kEnded
  // because it happens over the button.
  EXPECT_EQ(events, (std::vector<Type>{Type::kBegan, Type::kMoved, Type::kMoved, Type::kEnded}));
  EXPECT_EQ(shownPicture(button), kNormal);
  EXPECT_EQ(touchesBehind, 0);  // a claimed touch is swallowed
}

// The lift at y 600 is 80 units past the edge at 520; where the finger leaves decides between
// kEnded and kCanceled.
TEST_F(ButtonTest, LiftedOffTheButtonIsCanceledNotEnded) {
  h.drag({{300, 400}, {300, 600}});
  EXPECT_EQ(events, (std::vector<Type>{Type::kBegan, Type::kMoved, Type::kCanceled}));
  EXPECT_FALSE(button->isTracking());
}

struct Refusal {
  const char* name;
  std::function<void(Button*, engine::Node*)> arrange;
  Vec2 touch;
};

TEST_F(ButtonTest, LeavesTheTouchToWhatIsBehindWhenItCannotTakeIt) {
  // At half scale the right edge is at 350, so x 360 misses though it would hit at full size.
  // Moving the parent by 500 puts the button at x 800, away from the touch.
  const std::vector<Refusal> cases = {
      {"outside its box", [](Button*, engine::Node*) {}, {300 + 101, 400}},
      {"outside its scaled box",
       [](Button* b, engine::Node*) { b->setScale(0.5f); },
       {300 + 60, 400}},
      {"moved with its parent",
       [](Button*, engine::Node* p) { p->setPosition(500, 0); },
       {300, 400}},
      {"disabled", [](Button* b, engine::Node*) { b->setEnabled(false); }, {300, 400}},
      {"hidden", [](Button* b, engine::Node*) { b->setVisible(false); }, {300, 400}},
      {"in a hidden parent", [](Button*, engine::Node* p) { p->setVisible(false); }, {300, 400}},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one button, so each starts by undoing the earlier changes; a button left
    // hidden or disabled would let later cases pass for the wrong reason.
    button->setScale(1.0f);
    button->setEnabled(true);
    button->setVisible(true);
    holder->setVisible(true);
    holder->setPosition(0, 0);
    c.arrange(button, holder);
    events.clear();
    touchesBehind = 0;
    h.tap(c.touch);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(touchesBehind, 1);
  }
}

TEST_F(ButtonTest, ShowsItsDisabledPictureAndIsCanceledWhenDisabledWhileHeld) {
  h.touchDown({300, 400});
  button->setEnabled(false);
  EXPECT_EQ(shownPicture(button), kDisabled);
  h.touchUp({300, 400});
  // Disabling and lifting together must yield a single kCanceled and no kEnded.
  EXPECT_EQ(events, (std::vector<Type>{Type::kBegan, Type::kCanceled}));

  button->setEnabled(true);
  EXPECT_EQ(shownPicture(button), kNormal);
}

TEST_F(ButtonTest, MissingPressedAndDisabledPicturesFallBackToTheNormalOne) {
  // Covers two ways to lack a picture: an empty name for pressed, and a name with no file for
  // disabled.
  auto* plain = layer->addChild(Button::create(kNormal, "", "no_such_picture.png"));
  plain->setPosition(600, 800);
  h.touchDown({600, 800});
  EXPECT_EQ(shownPicture(plain), kNormal);
  h.touchUp({600, 800});
  plain->setEnabled(false);
  EXPECT_EQ(shownPicture(plain), kNormal);
}

TEST_F(ButtonTest, MayRemoveItselfFromItsOwnCallback) {
  int ended = 0;
  button->addTouchEventListener([&](Button* sender, Type type) {
    if (type != Type::kEnded) return;
    ++ended;
    // Removal comes last, after the count, so the callback does not use the button once it has
    // left the tree.
    sender->removeFromParent();
  });
  h.tap({300, 400});
  h.frames(2);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(holder->getChildren().empty());
}

TEST_F(ButtonTest, LeavingTheSceneWhileHeldCancelsTheTouch) {
  h.touchDown({300, 400});
  button->removeFromParent();
  // The lift after the removal must add neither a kEnded nor a second kCanceled.
  h.touchUp({300, 400});
  EXPECT_EQ(events, (std::vector<Type>{Type::kBegan, Type::kCanceled}));
}

}  // namespace
}  // namespace ui_test
