/*
 * Checks which part of a picture a progress timer draws, by measuring the captured triangles. The
 * timer is placed so that vertex positions equal picture pixels; trianglesOf draws it and verifies
 * the picture coordinates, then area gives the share shown and expectInside its location. Both
 * measures are needed, since the right amount could be drawn in the wrong place. Expected shapes
 * are written in unit coordinates, from 0 to 1 across the picture, with y pointing up.
 */
#include "engine/progress_timer.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>

#include "capture_renderer.h"
#include "display_fixture.h"
#include "engine/sprite.h"

namespace display_test {
namespace {

using engine::ProgressTimer;
using engine::ProgressType;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

// Not square, so that a mix-up of the axes shows.
constexpr float kWidth = 200, kHeight = 100;

class ProgressTimerTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    writePng("dial.png", static_cast<int>(kWidth), static_cast<int>(kHeight));
  }

  // A timer whose node space is the world, so vertices read as picture pixels.
  std::unique_ptr<ProgressTimer> timer(ProgressType type, float percentage, Vec2 midpoint) {
    auto t = ProgressTimer::create(Sprite::create("dial.png"));
    t->setAnchorPoint({0, 0});
    t->setType(type);
    t->setMidpoint(midpoint);
    t->setPercentage(percentage);
    return t;
  }
};

// The drawn triangles; checks that each vertex's picture coordinates match where it lies.
std::vector<engine::Vertex> trianglesOf(ProgressTimer& t) {
  const auto calls = drawn(t);
  // An empty result is passed on without a failure, so callers must check for it; expectInside
  // would accept an empty list.
  if (calls.empty()) return {};
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].picture, t.getSprite()->getPicture().get());
  for (const auto& v : calls[0].vertices) {
    EXPECT_NEAR(v.uv.x, v.position.x / kWidth, 1e-5f);
    // Picture coordinates start at the top row while positions start at the bottom, hence the 1 -
    // y / height.
    EXPECT_NEAR(v.uv.y, 1.0f - v.position.y / kHeight, 1e-5f);
  }
  return calls[0].vertices;
}

void expectInside(const std::vector<engine::Vertex>& triangles, const Rect& unitBox) {
  for (const auto& v : triangles) {
    EXPECT_GE(v.position.x / kWidth, unitBox.minX() - 1e-5f);
    EXPECT_LE(v.position.x / kWidth, unitBox.maxX() + 1e-5f);
    EXPECT_GE(v.position.y / kHeight, unitBox.minY() - 1e-5f);
    EXPECT_LE(v.position.y / kHeight, unitBox.maxY() + 1e-5f);
  }
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock) {
  struct Case {
    const char* name;
    float percentage;
    Vec2 midpoint;
    bool reverse;
    float shownShare;  // of the picture's area
    Rect within;       // in unit coordinates
  };
  // A tenth of a turn is 36 degrees. From the lower-left corner that ray meets the top edge at x =
  // tan 36, about 0.727, which leaves a triangle of area 0.727 / 2 = 0.363. The angle is measured
  // in unit coordinates, not pixels: on this 200 x 100 picture a pixel angle would meet the edge
  // at half that x.
  const float tan36 = std::tan(36.0f * std::numbers::pi_v<float> / 180.0f);
  const Case cases[] = {
      {"an eighth: the triangle up to the top-right corner",
       12.5f,
       {0.5f, 0.5f},
       false,
       0.125f,
       {0.5f, 0.5f, 0.5f, 0.5f}},
      {"a quarter is exactly the upper-right quadrant",
       25,
       {0.5f, 0.5f},
       false,
       0.25f,
       {0.5f, 0.5f, 0.5f, 0.5f}},
      {"a half is the right half", 50, {0.5f, 0.5f}, false, 0.5f, {0.5f, 0, 0.5f, 1}},
      {"three quarters", 75, {0.5f, 0.5f}, false, 0.75f, {0, 0, 1, 1}},
      {"full", 100, {0.5f, 0.5f}, false, 1.0f, {0, 0, 1, 1}},
      {"reversed, a quarter is the upper-left quadrant",
       25,
       {0.5f, 0.5f},
       true,
       0.25f,
       {0, 0.5f, 0.5f, 0.5f}},
      {"off-centre midpoint",
       25,
       {0.25f, 0.75f},
       false,
       0.75f * 0.25f,
       {0.25f, 0.75f, 0.75f, 0.25f}},
      {"midpoint in a corner: a quarter turn already covers it all",
       50,
       {0, 0},
       false,
       1.0f,
       {0, 0, 1, 1}},
      {"midpoint in a corner, a tenth", 10, {0, 0}, false, tan36 / 2, {0, 0, tan36, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = timer(ProgressType::kRadial, c.percentage, c.midpoint);
    t->setReverseDirection(c.reverse);
    const auto triangles = trianglesOf(*t);
    ASSERT_FALSE(triangles.empty());
    // Dividing by the pixel area turns the result into a share. For the off-centre midpoint a
    // quarter turn uncovers a rectangle of 0.75 by 0.25, so 0.1875 of the picture and not a
    // quarter.
    EXPECT_NEAR(area(triangles) / (kWidth * kHeight), c.shownShare, 1e-4f);
    expectInside(triangles, c.within);
  }
}

TEST_F(ProgressTimerTest, ShowsNothingAtZeroAndClampsThePercentage) {
  auto t = timer(ProgressType::kRadial, 0, {0.5f, 0.5f});
  EXPECT_TRUE(drawn(*t).empty());
  EXPECT_EQ(t->getContentSize(), engine::Size(kWidth, kHeight));

  // NaN needs a case of its own: comparisons with it are false, so an ordinary clamp would let it
  // through.
  for (auto [given, kept] :
       {std::pair{-5.0f, 0.0f}, {150.0f, 100.0f}, {NAN, 0.0f}, {42.0f, 42.0f}}) {
    t->setPercentage(given);
    EXPECT_EQ(t->getPercentage(), kept) << given;
  }
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongTheChangingAxes) {
  struct Case {
    const char* name;
    Vec2 midpoint;
    Vec2 rate;
    float percentage;
    Rect shown;  // in unit coordinates
  };
  // An axis with rate 1 shows the percentage of its length, spread around the midpoint: at 50
  // percent from 0.5 it covers 0.25 to 0.75, and from 1 at 25 percent it covers 0.75 to 1. An axis
  // with rate 0 is shown in full, wherever the midpoint is. With both rates at 1, 50 percent shows
  // a quarter of the area.
  const Case cases[] = {
      {"left to right", {0, 0.5f}, {1, 0}, 50, {0, 0, 0.5f, 1}},
      {"from the centre both ways", {0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
      {"right to left", {1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
      {"bottom to top", {0, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},
      {"both axes from the centre", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
      {"full", {0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = timer(ProgressType::kBar, c.percentage, c.midpoint);
    t->setBarChangeRate(c.rate);
    const auto triangles = trianglesOf(*t);
    // A bar is one rectangle, so two triangles, whatever the percentage above zero.
    ASSERT_EQ(triangles.size(), 6u);
    EXPECT_NEAR(area(triangles), c.shown.size.width * c.shown.size.height * kWidth * kHeight,
                1e-2f);
    expectInside(triangles, c.shown);
  }

  auto empty = timer(ProgressType::kBar, 0, {0, 0});
  empty->setBarChangeRate({1, 0});
  EXPECT_TRUE(drawn(*empty).empty());
}

TEST_F(ProgressTimerTest, PlacedLikeASpriteAndTintedLikeOne) {
  auto t = ProgressTimer::create(Sprite::create("dial.png"));
  t->setPercentage(100);
  t->setPosition(387, 933);
  // The tint is set on the inner sprite and the opacity on the timer; the drawn colour has to
  // combine the two.
  t->getSprite()->setColor({255, 0, 0});
  t->setOpacity(51);
  const auto calls = drawn(*t);
  ASSERT_EQ(calls.size(), 1u);
  float minX = 1e9f, minY = 1e9f;
  for (const auto& v : calls[0].vertices) {
    minX = std::min(minX, v.position.x);
    minY = std::min(minY, v.position.y);
    EXPECT_EQ(v.color, (engine::Color4B{255, 0, 0, 51}));
  }
  // The anchor is left at its default here, so the picture is centred on the position and its
  // lower-left corner is at (287, 883).
  EXPECT_FLOAT_EQ(minX, 387 - kWidth / 2);
  EXPECT_FLOAT_EQ(minY, 933 - kHeight / 2);

  // With a missing picture, or no sprite at all, even a full timer draws nothing.
  auto blank = ProgressTimer::create(Sprite::create("missing.png"));
  blank->setPercentage(100);
  EXPECT_TRUE(drawn(*blank).empty());
  EXPECT_TRUE(drawn(*ProgressTimer::create(nullptr)).empty());
}

}  // namespace
}  // namespace display_test
