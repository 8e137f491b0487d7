// The two pulsing rings and the bouncing arrow.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hint_fixture.h"

namespace {

using hint_test::HintOverlayTest;
using Vec2 = engine::Vec2;

using MarkTest = HintOverlayTest;

TEST_F(MarkTest, RingsPulseAboutTheMeanScaleWhateverTheirOwnScale) {
  struct Ring {
    std::string name;
    std::function<void(Vec2, float, int)> pulse;
    engine::Sprite* sprite;
    // In the fixture's window the first ring starts at 1.5 by 4/3 and the second at 0, so neither
    // begins at the mean scale that the pulse works about.
    float builtScaleX, builtScaleY;  // as the overlay built it
  };
  Hand_Indication* overlay = hint;
  const std::vector<Ring> rings{
      {"first", [overlay](Vec2 p, float d, int n) { overlay->Round1Indi1(p, d, n); },
       overlay->ringSprite1, ScaleX(), ScaleY()},
      {"second", [overlay](Vec2 p, float d, int n) { overlay->Round1Indi2(p, d, n); },
       overlay->ringSprite2, 0.0f, 0.0f},
  };
  // S() is (1.5 + 4/3) / 2, about 1.417, which gives a `big` of about 1.558 and a `small` of
  // 1.275. The products are taken in double and narrowed once, because the ring's last scale is
  // compared with `small` exactly.
  const double s = S();
  const auto big = static_cast<float>(s * 1.1);
  const auto small = static_cast<float>(s * 0.9);
  for (const Ring& r : rings) {
    SCOPED_TRACE(r.name);
    engine::Sprite* ring = r.sprite;
    ASSERT_FLOAT_EQ(ring->getScaleX(), r.builtScaleX);
    ASSERT_FLOAT_EQ(ring->getScaleY(), r.builtScaleY);
    const Vec2 pos{400, 250};
    r.pulse(pos, 0.3f, 2);
    EXPECT_EQ(ring->getPosition(), pos);
    EXPECT_EQ(ring->getOpacity(), 0);
    EXPECT_FLOAT_EQ(ring->getScaleX(), r.builtScaleX);

    // Frame by frame until it is parked: transparent and unscaled through the wait, then in
    // place, growing to `big` and shrinking to `small` twice.
    const double t0 = h.gameTime();
    float peak = 0, trough = 1e9f;
    // The 5 s limit ends the loop for a ring that never parks; the parked check after it then
    // fails instead of the test hanging.
    while (!parked(ring) && h.gameTime() - t0 < 5) {
      h.frames(1);
      const double t = h.gameTime() - t0;
      // Parking moves the ring and makes it transparent, so that frame must not reach the checks
      // below.
      if (parked(ring)) break;
      EXPECT_EQ(ring->getPosition(), pos);
      if (t < 0.28) {
        EXPECT_EQ(ring->getOpacity(), 0);
        EXPECT_FLOAT_EQ(ring->getScaleX(), r.builtScaleX);
      }
      // The ring comes up between 0.3 s and 0.4 s; the checks leave 0.02 s free on each side of
      // that.
      if (t > 0.42) {
        EXPECT_EQ(ring->getOpacity(), 255);
      }
      // The trough is taken only from here on: the second ring grows from 0, which would otherwise
      // count as the smallest scale.
      if (t > 0.82) {  // past the first growth both axes follow the mean scale alone
        EXPECT_EQ(ring->getScaleX(), ring->getScaleY());
        trough = std::min(trough, ring->getScaleX());
      }
      peak = std::max(peak, ring->getScaleX());
    }
    EXPECT_NEAR(h.gameTime() - t0, 0.3 + 0.1 + 2 * 0.8, 0.05);
    EXPECT_TRUE(parked(ring));
    EXPECT_FLOAT_EQ(peak, big);
    EXPECT_FLOAT_EQ(trough, small);
    EXPECT_EQ(ring->getScaleX(), small);  // parked at the scale the last pulse left
    EXPECT_EQ(ring->getScaleY(), small);
  }
}

TEST_F(MarkTest, ArrowBouncesInPlaceFiveWindowPointsHigh) {
  engine::Sprite* arrow = hint->arrowSprite;
  const Vec2 pos{700, 300};
  hint->Arrow(pos, 15, 0.5f, 0.8f, 3);
  EXPECT_EQ(arrow->getPosition(), pos);
  EXPECT_FLOAT_EQ(arrow->getRotation(), 15.0f);
  EXPECT_FLOAT_EQ(arrow->getScaleX(), S() * 0.8f);
  EXPECT_FLOAT_EQ(arrow->getScaleY(), S() * 0.8f);
  EXPECT_EQ(arrow->getOpacity(), 0);

  const double t0 = h.gameTime();
  float highest = pos.y;
  while (!parked(arrow) && h.gameTime() - t0 < 5) {
    h.frames(1);
    if (parked(arrow)) break;
    const double t = h.gameTime() - t0;
    if (t < 0.48) {
      EXPECT_EQ(arrow->getOpacity(), 0) << t;
    }
    if (t > 0.52) {
      EXPECT_EQ(arrow->getOpacity(), 255) << t;
    }
    EXPECT_EQ(arrow->getPositionX(), pos.x);
    EXPECT_GE(arrow->getPositionY(), pos.y - 0.01f);
    EXPECT_LE(arrow->getPositionY(), pos.y + 5.01f);
    highest = std::max(highest, arrow->getPositionY());
  }
  EXPECT_NEAR(h.gameTime() - t0, 0.5 + 3 * 0.5, 0.05);
  // A bounce scaled with the arrow would rise 5 x 1.417 x 0.8, about 5.67 points, and break the
  // upper bound of 5.01; one scaled by 0.8 alone would rise 4 and miss this one.
  EXPECT_GT(highest, pos.y + 4.5f);  // unscaled height, though the arrow is drawn at 0.8 S
}

TEST_F(MarkTest, ArrowRestartedMidBounceReplacesTheOldOneAndHides) {
  engine::Sprite* arrow = hint->arrowSprite;
  hint->Arrow({700, 300}, 0, 0.0f, 1.0f, -1);
  h.seconds(0.6);
  ASSERT_EQ(arrow->getOpacity(), 255);
  const Vec2 pos{100, 800};
  // This run would end by itself after 0.5 + 0.5 s. ArrowHide comes at 0.6 s, while the arrow is
  // still bouncing, so the parking checked below is the work of that call.
  hint->Arrow(pos, 0, 0.5f, 1.0f, 1);
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 1u);
  h.seconds(0.4);  // waiting at the new place, not shown yet
  EXPECT_EQ(arrow->getPosition(), pos);
  EXPECT_EQ(arrow->getOpacity(), 0);
  h.seconds(0.2);
  EXPECT_EQ(arrow->getOpacity(), 255);
  hint->ArrowHide();
  EXPECT_TRUE(parked(arrow));
  EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
}

}  // namespace
