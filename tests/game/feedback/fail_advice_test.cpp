// A game-over popup says how many fish the lost jar took and which way to go, in both modes:
// "pour longer" when it was not enough, "lift sooner" when a fish spilled, and in time attack
// that the clock ran out; and it sounds the lost jar as it opens.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/recording_audio_engine.h"
#include "mode.h"

namespace {

template <class Area>
using FailAdviceTest = ModeTest<Area>;
TYPED_TEST_SUITE(FailAdviceTest, BothModes, ModeName);

struct Loss {
  int fish;   ///< fish poured into jar 1
  bool lift;  ///< false: the finger stays down until the clock runs out
  const char* says;
};

TYPED_TEST(FailAdviceTest, ThePopupSaysTheCountAndWhichWayToGo) {
  std::vector<Loss> losses = {{20, true, "20 fish: pour longer"},
                              {140, true, "140 fish: lift sooner"}};
  if constexpr (std::is_same_v<TypeParam, PlayArea_TIme>) {
    losses.push_back({15, false, "15 fish: out of time"});
  }
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.says);
    // The time-up case starts with a few seconds on the clock.
    if (!loss.lift) ProgressTime = 6;
    auto* a = this->start();
    this->waitForInput();
    const float mid = (a->jarPlace.spawnMinX + a->jarPlace.spawnMaxX) / 2;
    const engine::Vec2 finger = this->onSpawnLine(mid);
    this->h.touchDown(finger);
    this->pourTo(loss.fish, mid);
    if (loss.lift) this->h.touchUp(finger);
    const std::size_t soundsBefore = this->h.audio().countEffects("jar_lost.mp3");
    ASSERT_TRUE(this->h.advanceUntil([this] { return this->area() == nullptr; }, 30.0));
    // The lost jar sounds once, as its popup opens.
    EXPECT_EQ(this->h.audio().countEffects("jar_lost.mp3"), soundsBefore + 1);
    auto* popup = this->popup(1.0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->adviceLabel, nullptr);
    EXPECT_EQ(popup->adviceLabel->getString(), loss.says);
    EXPECT_TRUE(popup->adviceLabel->isVisible());
    if (!loss.lift) this->h.touchUp(finger);
  }
}

}  // namespace
