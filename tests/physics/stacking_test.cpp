// The play area's hardest moment for the solver: a jar packed with small fish that puff up one
// by one into discs two and a half times as wide, each on doubled springs. Overlaps are large
// and the whole pile presses on the walls; nothing may be pushed through them.

#include <gtest/gtest.h>

#include "jar_scenario.h"

namespace engine {
namespace {

using testing::JarScenario;
using testing::PhysicsTestScene;

TEST(PhysicsStacking, PuffingAPackedJarPushesNoFishThroughItsWalls) {
  PhysicsTestScene t;
  JarScenario jar(t, 10.0f, 150);
  t.seconds(2.0);
  ASSERT_TRUE(jar.noneThroughTheWalls());
  // One fish every 0.03 s, as the puffing timer does (two frames here).
  for (std::size_t k = 0; k < jar.fish.size(); ++k) {
    jar.puff(k, 25.0f);
    t.frames(2);
    ASSERT_TRUE(jar.noneThroughTheWalls()) << "after puffing fish " << k;
  }
  for (int s = 0; s < 10; ++s) {
    t.seconds(1.0);
    ASSERT_TRUE(jar.noneThroughTheWalls()) << "after " << s + 1 << " s of settling";
  }
  // The springs hold the pile together: it has filled the jar well above its small-fish height.
  float top = 0.0f;
  for (const Node* f : jar.fish) top = std::max(top, f->getPositionY());
  EXPECT_GT(top, 500.0f);
}

}  // namespace
}  // namespace engine
