// Frames of the radial and bar progress displays at 25, 50 and 100 %.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "offscreen_fixture.h"

namespace sdl_test {
namespace {

constexpr float kCx = 384;
constexpr float kCy = 512;
constexpr float kSide = 400;

// A design point at `radius` from the centre, `clockDegrees` clockwise from 12 o'clock.
engine::Vec2 onClock(float clockDegrees, float radius) {
  const float a = clockDegrees * std::numbers::pi_v<float> / 180.0f;
  return {kCx + radius * std::sin(a), kCy + radius * std::cos(a)};
}

// A design point at fractions (fx, fy) across the picture from its lower-left corner.
engine::Vec2 across(float fx, float fy) {
  return {kCx - kSide / 2 + fx * kSide, kCy - kSide / 2 + fy * kSide};
}

struct Case {
  std::string name;
  engine::ProgressType type;
  engine::Vec2 midpoint;
  engine::Vec2 rate;
  float percent;
  std::vector<engine::Vec2> lit;
  std::vector<engine::Vec2> dark;
};

// Keeps the parameter's bytes out of the test listing.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ProgressFrameTest : public OffscreenFrameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ProgressFrameTest, ShowsExactlyItsShare) {
  const Case& c = GetParam();
  addPicture("dial.png", static_cast<int>(kSide), static_cast<int>(kSide), kWhite);
  auto scene = engine::Scene::create();
  auto timer = engine::ProgressTimer::create(engine::Sprite::create("dial.png"));
  timer->setType(c.type);
  timer->setMidpoint(c.midpoint);
  timer->setBarChangeRate(c.rate);
  timer->setPercentage(c.percent);
  timer->setPosition(kCx, kCy);
  scene->addChild(std::move(timer));
  harness_->run(std::move(scene));
  harness_->frames(1);
  for (engine::Vec2 p : c.lit) {
    EXPECT_TRUE(near(atDesign(p.x, p.y), kWhite)) << "should be lit: " << p.x << "," << p.y;
  }
  for (engine::Vec2 p : c.dark) {
    EXPECT_TRUE(near(atDesign(p.x, p.y), kBlack)) << "should be dark: " << p.x << "," << p.y;
  }
}

const engine::Vec2 kMid{0.5f, 0.5f};
const engine::ProgressType kRadial = engine::ProgressType::kRadial;
const engine::ProgressType kBar = engine::ProgressType::kBar;

INSTANTIATE_TEST_SUITE_P(
    Displays, ProgressFrameTest,
    ::testing::Values(
        // The sweep starts at 12 o'clock and goes clockwise.
        Case{"Radial25",
             kRadial,
             kMid,
             {1, 1},
             25,
             {onClock(10, 120), onClock(45, 120), onClock(80, 120)},
             {onClock(100, 120), onClock(180, 120), onClock(270, 120), onClock(350, 120)}},
        Case{"Radial50",
             kRadial,
             kMid,
             {1, 1},
             50,
             {onClock(10, 120), onClock(100, 120), onClock(170, 120)},
             {onClock(190, 120), onClock(270, 120), onClock(350, 120)}},
        Case{"Radial100",
             kRadial,
             kMid,
             {1, 1},
             100,
             {onClock(10, 120), onClock(135, 120), onClock(225, 120), onClock(350, 120),
              across(0.03f, 0.03f), across(0.97f, 0.97f)},
             {}},
        // A bar from the left edge growing to the right, full height throughout.
        Case{"BarFromLeft25",
             kBar,
             {0, 0.5f},
             {1, 0},
             25,
             {across(0.05f, 0.5f), across(0.2f, 0.05f), across(0.2f, 0.95f)},
             {across(0.3f, 0.5f), across(0.9f, 0.5f)}},
        Case{"BarFromLeft50",
             kBar,
             {0, 0.5f},
             {1, 0},
             50,
             {across(0.45f, 0.5f)},
             {across(0.55f, 0.5f)}},
        Case{"BarFromLeft100",
             kBar,
             {0, 0.5f},
             {1, 0},
             100,
             {across(0.05f, 0.5f), across(0.95f, 0.5f)},
             {}},
        // From the midpoint outwards on both axes: 50 % shows the middle half of each axis.
        Case{"BarFromCentre50",
             kBar,
             kMid,
             {1, 1},
             50,
             {across(0.5f, 0.5f), across(0.3f, 0.3f), across(0.7f, 0.7f)},
             {across(0.2f, 0.5f), across(0.8f, 0.5f), across(0.5f, 0.2f), across(0.5f, 0.8f)}},
        // From the bottom upwards.
        Case{"BarFromBottom25",
             kBar,
             {0.5f, 0},
             {0, 1},
             25,
             {across(0.5f, 0.2f), across(0.05f, 0.1f)},
             {across(0.5f, 0.3f)}}),
    [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
}  // namespace sdl_test
