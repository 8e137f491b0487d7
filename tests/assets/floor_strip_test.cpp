// A fish that leaves the table lands where the floor strips are and stays there, so the overfill
// check (every 0.5 s) sees it whatever the phase of its timer; a fish on the table never touches
// a strip.

#include <gtest/gtest.h>

#include "jar_world.h"
#include "sizes.h"

namespace {

using assetgen::Pt;

struct Box {
  double minX, maxX, minY, maxY;
  bool intersects(const Box& o) const {
    return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
  }
};

// The strips as the play areas place "PA_Dummy.png": at (150, 50) anchored right and at
// (600, 50) anchored left, `widthScale` times as wide as the picture.
std::vector<Box> strips(double widthScale) {
  const double w = assetgen::kStripWidth * widthScale;
  const double h = assetgen::kStripHeight / 2.0;
  const double y = assetgen::kStripCentreY;
  return {{assetgen::kTableLeft - w, assetgen::kTableLeft, y - h, y + h},
          {assetgen::kTableRight, assetgen::kTableRight + w, y - h, y + h}};
}

Box puffBox(const engine::Node* fish) {
  const engine::Vec2 p = fish->getPosition();
  return {p.x - 25, p.x + 25, p.y - 25, p.y + 25};
}

bool onAStrip(const engine::Node* fish, double widthScale) {
  for (const Box& s : strips(widthScale)) {
    if (puffBox(fish).intersects(s)) return true;
  }
  return false;
}

using FloorStrips = ::testing::Test;

TEST_F(FloorStrips, AFishFallingOffEitherEdgeIsSeenByEveryCheckPhase) {
  const struct {
    const char* what;
    Pt start, velocity;
  } drops[] = {
      {"rolls off the left edge", {170, 161}, {-120, 0}},
      {"rolls off the right edge", {580, 161}, {120, 0}},
      {"thrown hard to the left from a rim", {200, 820}, {-260, 150}},
      {"thrown hard to the right from a rim", {560, 820}, {260, 150}},
      {"dropped straight past the left edge", {120, 900}, {0, -400}},
      {"dropped straight past the right edge", {640, 900}, {0, -400}},
  };
  for (double widthScale : {5.0, 4.0}) {  // level mode, time attack
    for (const auto& d : drops) {
      SCOPED_TRACE(std::string(d.what) + (widthScale == 5 ? " (levels)" : " (time attack)"));
      assettest::JarWorld world(0);
      const engine::Node* fish = world.dropFish(d.start, d.velocity, assetgen::kPufferRadius);
      std::vector<bool> seen(30, false);  // by the phase of the 30-frame check timer
      for (int frame = 0; frame < 60 * 8; ++frame) {
        world.step();
        if (onAStrip(fish, widthScale)) seen[static_cast<std::size_t>(frame % 30)] = true;
      }
      for (std::size_t phase = 0; phase < seen.size(); ++phase) {
        EXPECT_TRUE(seen[phase]) << "a check at phase " << phase << " never sees the fish";
      }
      EXPECT_TRUE(onAStrip(fish, widthScale)) << "the fish does not stay on the floor";
    }
  }
}

TEST_F(FloorStrips, AFishRestingOnTheTableTouchesNoStrip) {
  assettest::JarWorld world(0);
  const engine::Node* fish = world.dropFish({384, 200}, {0, 0}, assetgen::kPufferRadius);
  for (int frame = 0; frame < 240; ++frame) {
    world.step();
    EXPECT_FALSE(onAStrip(fish, 5)) << "frame " << frame;
  }
}

}  // namespace
