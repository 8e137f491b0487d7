// Pouring 150 small fish along a jar's spawn line, as a finger sweeping back and forth would,
// leaves every fish inside the jar and every cap on its mouth.

#include <cmath>

#include <gtest/gtest.h>

#include "jar_shape.h"
#include "jar_world.h"

namespace {

using assetgen::Pt;

using JarPour = ::testing::TestWithParam<int>;

TEST_P(JarPour, AllFishStayInsideAndTheCapsStayPut) {
  const int n = GetParam();
  const assetgen::JarShape jar = assetgen::buildJar(n);
  const assetgen::JarLayout& row = jar.layout;
  assettest::JarWorld world(n);
  // The finger sweeps 40 units past both ends at 500 units per second; the spawn gate lets one
  // fish through every third frame; the spawn point is clamped to the line.
  const double from = row.spawnMinX - 40;
  const double to = row.spawnMaxX + 40;
  double finger = from;
  double direction = 1;
  int frame = 0;
  while (world.fish().size() < 150) {
    finger += direction * 500.0 / 60;
    if (finger > to || finger < from) direction = -direction;
    if (frame % 3 == 0) {
      const double x = std::clamp(finger, row.spawnMinX, row.spawnMaxX);
      world.spawnSmallFish({x, row.spawnY});
    }
    world.step();
    ++frame;
  }
  for (int settle = 0; settle < 120; ++settle) world.step();

  int outside = 0;
  for (const engine::Node* fish : world.fish()) {
    const engine::Vec2 p = fish->getPosition();
    if (!assetgen::insidePolygon({p.x, p.y}, jar.interior)) ++outside;
  }
  EXPECT_EQ(outside, 0);
  for (std::size_t i = 0; i < jar.caps.size(); ++i) {
    const engine::Vec2 p = world.cap(i)->getPosition();
    EXPECT_NEAR(p.x, jar.caps[i].position.x, 3) << jar.caps[i].name;
    EXPECT_NEAR(p.y, jar.caps[i].position.y, 3) << jar.caps[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryJar, JarPour, ::testing::Range(1, assetgen::kJarCount + 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "jar" + std::to_string(p.param);
                         });

}  // namespace
