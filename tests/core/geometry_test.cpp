/*
 * Checks the edge rules of rectangles and that affine transforms rotate clockwise and can be
 * undone.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsIntersectsAndUnion) {
  const Rect r(10, 20, 30, 40);
  // The rectangle spans x 10 to 40 and y 20 to 60. Points on its edges count as inside, while two
  // rectangles must share some area to intersect.
  EXPECT_TRUE(r.containsPoint({10, 20}));
  EXPECT_TRUE(r.containsPoint({40, 60}));
  EXPECT_FALSE(r.containsPoint({40.01f, 30}));
  EXPECT_TRUE(r.intersectsRect(Rect(39, 59, 5, 5)));
  EXPECT_FALSE(r.intersectsRect(Rect(40, 20, 5, 5))) << "sharing an edge is not overlapping";
  EXPECT_FALSE(r.intersectsRect(Rect(0, 0, 5, 5)));
  EXPECT_EQ(r.unionWith(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
}

TEST(AffineTransform, ClockwiseRotationAndInverse) {
  const AffineTransform rot = AffineTransform::rotationClockwise(90);
  const Vec2 p = rot.apply({1, 0});
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, -1, 1e-6) << "clockwise in a y-up space turns +x towards -y";
  const AffineTransform t =
      AffineTransform::translation({5, 7}).concat(rot).concat(AffineTransform::scaling(2, 3));
  // Applying the transform and then its inverse must give back the starting point.
  const Vec2 q = t.inverted().apply(t.apply({3, -4}));
  EXPECT_NEAR(q.x, 3, 1e-5);
  EXPECT_NEAR(q.y, -4, 1e-5);
}

}  // namespace
}  // namespace engine
