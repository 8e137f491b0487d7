// The hand's other hints: the caption that goes with the two-way slide, the one-way slide, the
// blink that replaces a running slide, the hand that is only placed, and hints that repeat
// until they are hidden.

#include <functional>
#include <string>
#include <vector>

#include "engine/label.h"
#include "hint_fixture.h"

namespace {

using hint_test::HintOverlayTest;
using Vec2 = engine::Vec2;

class HandHintTest : public HintOverlayTest {
 protected:
  /// Advances to `t` seconds after the overlay was built.
  void at(double t) { h.seconds(t - (h.gameTime() - start)); }
  double start = h.gameTime();
};

TEST_F(HandHintTest, TheCaptionShowsWithTheTwoWaySlideAndGoesWithTheHand) {
  engine::Label* caption = hint->captionLabel;
  EXPECT_TRUE(parked(caption));
  // A slide of two rounds that ends by itself, and one hidden part-way.
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    start = h.gameTime();
    hint->TowWayMove({100, 300}, {500, 300}, 0, 0.5f, 1.0f, 2);
    hint->ShowCaption("Pour!", {300, 150}, 0.5f);
    EXPECT_EQ(caption->getString(), "Pour!");
    at(0.45);
    EXPECT_EQ(caption->getOpacity(), 0);
    EXPECT_EQ(hint->handSprite->getOpacity(), 0);
    at(0.55);
    EXPECT_EQ(caption->getOpacity(), 255);
    EXPECT_EQ(hint->handSprite->getOpacity(), 255);
    EXPECT_EQ(caption->getPosition(), Vec2(300, 150));
    at(2.0);
    EXPECT_EQ(caption->getPosition(), Vec2(300, 150));  // it stays while the hand slides
    if (hidden) hint->HideHand();
    at(4.6);  // 0.5 + 2 rounds of 2 s
    EXPECT_TRUE(parked(hint->handSprite));
    EXPECT_TRUE(parked(caption));
    EXPECT_EQ(caption->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(HandHintTest, OneWaySlideShowsSlidesFadesAndStartsOverEachRound) {
  engine::Sprite* hand = hint->handSprite;
  const Vec2 from{100, 200}, to{400, 200};
  hint->OneWayMove(from, to, 30, 0.5f, 1.0f, 2.0f, 2);
  EXPECT_EQ(hand->getPosition(), from);
  EXPECT_FLOAT_EQ(hand->getRotation(), 30.0f);
  EXPECT_FLOAT_EQ(hand->getScaleX(), S() * 2.0f);
  EXPECT_FLOAT_EQ(hand->getScaleY(), S() * 2.0f);
  EXPECT_EQ(hand->getOpacity(), 0);

  at(0.4);  // still waiting, transparent where it was placed
  EXPECT_EQ(hand->getOpacity(), 0);
  EXPECT_EQ(hand->getPosition(), from);
  at(0.75);  // shown and a quarter of the way along
  EXPECT_EQ(hand->getOpacity(), 255);
  EXPECT_NEAR(hand->getPositionX(), 175, 10);
  at(1.75);  // arrived, fading out over 0.5 s
  EXPECT_EQ(hand->getPosition(), to);
  EXPECT_GT(hand->getOpacity(), 60);
  EXPECT_LT(hand->getOpacity(), 200);
  at(2.25);  // second round: back at the start, shown again
  EXPECT_EQ(hand->getOpacity(), 255);
  EXPECT_NEAR(hand->getPositionX(), 175, 10);
  at(3.55);  // 0.5 + 2 x (1.0 + 0.5)
  EXPECT_TRUE(parked(hand));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HandHintTest, OneWaySlideAndPlacingRunAlongsideARunningSlide) {
  engine::Sprite* hand = hint->handSprite;
  hint->TowWayMove({100, 100}, {500, 100}, 0, 0.0f, 1.0f, -1);
  at(0.5);
  hint->TowMove({50, 60}, {0, 0}, {0, 0}, 90, 3.0f, 1.2f, 5);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
  hint->OneWayMove({100, 300}, {100, 600}, 0, 0.0f, 1.0f, 1.0f, 1);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 2u);
  at(2.2);  // the one-way slide is over, the two-way one goes on
  EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
  const float x = hand->getPositionX();
  at(2.4);
  EXPECT_NE(hand->getPositionX(), x);
}

TEST_F(HandHintTest, PlacingOnlySetsTheHandAndLeavesItTransparent) {
  engine::Sprite* hand = hint->handSprite;
  hint->TowMove({50, 60}, {300, 300}, {600, 60}, 90, 0.0f, 1.2f, -1);
  for (double t : {0.0, 3.0}) {
    at(t);
    EXPECT_EQ(hand->getPosition(), Vec2(50, 60));
    EXPECT_FLOAT_EQ(hand->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(hand->getScaleX(), S() * 1.2f);
    EXPECT_EQ(hand->getOpacity(), 0);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(HandHintTest, BlinkReplacesTheSlideAndBlinksInPlace) {
  engine::Sprite* hand = hint->handSprite;
  hint->TowWayMove({100, 100}, {500, 100}, 0, 0.0f, 1.0f, -1);
  at(0.5);
  ASSERT_EQ(hand->getOpacity(), 255);

  const Vec2 pos{300, 400};
  hint->Blink(pos, 45, 0.5f, 1.5f, 2);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
  EXPECT_FLOAT_EQ(hand->getRotation(), 45.0f);
  EXPECT_FLOAT_EQ(hand->getScaleY(), S() * 1.5f);
  // The slide left the hand shown; the blink still starts from nothing.
  EXPECT_EQ(hand->getOpacity(), 0);

  // Opacity at points of the two rounds (seconds after the blink began) and the bounds it must
  // lie in; the hand never leaves `pos` until it is parked.
  struct Step {
    double t;
    int low, high;
  };
  const std::vector<Step> steps{{0.4, 0, 0},  {0.75, 60, 200}, {1.0, 240, 255}, {1.25, 60, 200},
                                {1.5, 0, 15}, {1.75, 60, 200}, {2.25, 60, 200}};
  for (const Step& s : steps) {
    SCOPED_TRACE("t = " + std::to_string(s.t));
    at(0.5 + s.t);
    EXPECT_EQ(hand->getPosition(), pos);
    EXPECT_GE(hand->getOpacity(), s.low);
    EXPECT_LE(hand->getOpacity(), s.high);
  }
  at(0.5 + 2.55);  // 0.5 + 2 x 1.0
  EXPECT_TRUE(parked(hand));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HandHintTest, MinusOneRepeatsRunsUntilTheHintIsHidden) {
  struct Case {
    std::string name;
    std::function<void()> startIt, hideIt;
    engine::Sprite* Hand_Indication::*sprite;
  };
  Hand_Indication* o = hint;
  const Vec2 p{300, 300};
  const std::vector<Case> cases{
      {"OneWayMove",
       [=] {
         o->OneWayMove(p, {500, 300}, 0, 0.1f, 0.7f, 1, -1);
       },
       [=] { o->HideHand(); }, &Hand_Indication::handSprite},
      {"Blink", [=] { o->Blink(p, 0, 0.1f, 1, -1); }, [=] { o->HideHand(); },
       &Hand_Indication::handSprite},
      {"Round1Indi1", [=] { o->Round1Indi1(p, 0.1f, -1); }, [=] { o->HideRound1(); },
       &Hand_Indication::ringSprite1},
      {"Round1Indi2", [=] { o->Round1Indi2(p, 0.1f, -1); }, [=] { o->HideRound2(); },
       &Hand_Indication::ringSprite2},
      {"Arrow", [=] { o->Arrow(p, 0, 0.1f, 1, -1); }, [=] { o->ArrowHide(); },
       &Hand_Indication::arrowSprite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Sprite* s = hint->*c.sprite;
    c.startIt();
    h.seconds(20);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
    EXPECT_NE(s->getPosition(), Hand_Indication::kParked);
    c.hideIt();
    EXPECT_TRUE(parked(s));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    h.seconds(2);
    EXPECT_TRUE(parked(s));
  }
}

}  // namespace
