// A win that reads as one, in both modes: at the dial's tick, stars burst from the jar's marks
// with a cheer and a banner over the jar says the count; the next jar comes once the
// celebration is over (longer in level mode; short in time attack, whose clock runs on).

#include <string>

#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/recording_audio_engine.h"
#include "engine/sprite.h"
#include "hints/Hand_Indication.h"
#include "mode.h"

namespace {

template <class Area>
using CelebrationTest = ModeTest<Area>;
TYPED_TEST_SUITE(CelebrationTest, BothModes, ModeName);

TYPED_TEST(CelebrationTest, TheTickBurstsWithACheerAndABannerUntilTheNextJar) {
  const double celebration = std::is_same_v<TypeParam, PlayArea> ? 1.75 : 1.0;
  auto* a = this->start();
  this->waitForInput();
  this->pour(20);
  this->waitForChecks();
  this->holdOnMarkers();
  ASSERT_EQ(a->fillMarkers[0]->getTag(), 3);
  this->h.audio().clearLog();
  EXPECT_EQ(a->winBanner, nullptr);

  ASSERT_TRUE(this->h.advanceUntil([a] { return a->tickSprite->isVisible(); }, 8.5));
  const double won = this->h.gameTime();
  EXPECT_EQ(this->h.audio().countEffects("cheer.mp3"), 1u);
  EXPECT_EQ(this->h.audio().countEffects("Effect_star.mp3"), 1u);
  ASSERT_NE(a->winBanner, nullptr);
  ASSERT_NE(a->winLabel, nullptr);
  EXPECT_EQ(a->winLabel->getString(), "Jar filled! 20 fish");
  EXPECT_FALSE(a->pourCountLabel->isVisible());
  Hand_Indication* overlay = this->h.template findFirst<Hand_Indication>();
  ASSERT_NE(overlay, nullptr);
  engine::ParticleSystem* burst = overlay->phaseParticle;
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->getPosition(), a->fillMarkers[1]->getPosition());

  // Mid-burst: the stars are flying and the banner has sprung to its full size over the jar.
  this->h.seconds(0.4);
  EXPECT_GT(burst->getParticleCount(), 0u);
  EXPECT_TRUE(a->winBanner->isVisible());
  EXPECT_NEAR(a->winBanner->getScaleX(), 1.0, 0.01);
  EXPECT_TRUE(a->winBanner->getBoundingBox().containsPoint(a->jarSprite->getPosition()));
  // Wider than its text, and inside the window.
  const engine::Rect banner = a->winBanner->getBoundingBox();
  EXPECT_GT(banner.size.width, a->winLabel->getContentSize().width);
  EXPECT_GE(banner.minX(), 0);
  EXPECT_LE(banner.maxX(), 768);

  // The next jar follows the celebration, not before.
  ASSERT_TRUE(this->h.advanceUntil([this, a] { return this->area() != a; }, 4.0));
  EXPECT_GE(this->h.gameTime() - won, celebration);
  EXPECT_LE(this->h.gameTime() - won, celebration + 0.6);  // and its fade
}

}  // namespace
