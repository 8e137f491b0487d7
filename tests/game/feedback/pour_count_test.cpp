// The live count of a pour, in both modes: the number of fish poured so far, shown in the
// status bar from the first fish until the jar is decided.

#include <string>

#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/sprite.h"
#include "mode.h"

namespace {

template <class Area>
using PourCountTest = ModeTest<Area>;
TYPED_TEST_SUITE(PourCountTest, BothModes, ModeName);

// `node`'s bounding box in window points.
engine::Rect windowBox(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Vec2 low = node->getParent()->convertToWorldSpace({box.minX(), box.minY()});
  const engine::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TYPED_TEST(PourCountTest, CountsTheFishPouredFromTheFirstUntilTheJarIsDecided) {
  auto* a = this->start();
  this->waitForInput();
  engine::Label* count = a->pourCountLabel;
  ASSERT_NE(count, nullptr);
  EXPECT_FALSE(count->isVisible());

  const float mid = (a->jarPlace.spawnMinX + a->jarPlace.spawnMaxX) / 2;
  this->h.touchDown(this->onSpawnLine(mid));
  this->h.frames(3);
  EXPECT_FALSE(count->isVisible());  // a finger that has not moved has poured nothing
  for (int poured : {1, 9, 23}) {
    this->pourTo(poured, mid);
    this->h.frames(1);
    ASSERT_EQ(a->fishCount, poured);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->getString(), std::to_string(poured));
  }
  this->h.touchUp(this->onSpawnLine(mid));

  // Through the drop and the puffing the count stays as it was.
  this->waitForChecks();
  EXPECT_TRUE(count->isVisible());
  EXPECT_EQ(count->getString(), "23");

  // In the window, whole, clear of the dial and the high score.
  const engine::Rect box = windowBox(count);
  EXPECT_GE(box.minX(), 0);
  EXPECT_LE(box.maxX(), 768);
  EXPECT_LE(box.maxY(), 1024);
  for (const engine::Node* other : {static_cast<const engine::Node*>(a->progressBg),
                                    static_cast<const engine::Node*>(a->highScoreTitle),
                                    static_cast<const engine::Node*>(a->bestScoreLabel)}) {
    EXPECT_FALSE(box.intersectsRect(windowBox(other)));
  }

  // 23 fish do not fill jar 1: once that is decided, the count goes.
  ASSERT_TRUE(this->h.advanceUntil([] { return HowFail != 0; }, 6.0));
  EXPECT_FALSE(count->isVisible());
}

}  // namespace
