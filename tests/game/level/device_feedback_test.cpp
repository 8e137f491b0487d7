// What a phone does around a level: the screen is kept on while a play area runs (also while
// the next jar replaces a won one) and let go in the menu; a jar won or lost buzzes briefly,
// and not at all with the sound switch off.

#include "engine/device_feedback.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"
#include "screens/Main_Screen.h"

namespace {

class DeviceFeedbackTest : public LevelTest {
 protected:
  // A fresh recording for each case, so that it sees only what comes after.
  engine::RecordingDeviceFeedback& record() {
    auto feedback = std::make_unique<engine::RecordingDeviceFeedback>();
    engine::RecordingDeviceFeedback& kept = *feedback;
    engine::Director::instance().setDeviceFeedback(std::move(feedback));
    return kept;
  }

  // Plays the level to its end: a win (dial full, next jar) or a failure by not enough.
  void playTo(bool win) {
    PlayArea* a = startLevel();
    waitForInput();
    if (win) {
      pour(20);
      waitForChecks();
      holdOnMarkers();
      ASSERT_TRUE(h.advanceUntil([this, a] { return area() != nullptr && area() != a; }, 10));
    } else {
      pour(10);
      ASSERT_TRUE(h.advanceUntil([this, a] { return area() != a; }, 15));
    }
  }
};

TEST_F(DeviceFeedbackTest, TheScreenStaysOnFromTheFirstJarThroughTheNextAndIsLetGoInTheMenu) {
  engine::RecordingDeviceFeedback& feedback = record();
  playTo(true);
  EXPECT_TRUE(feedback.isScreenKeptOn()) << "the next jar came, the screen stayed on";
  h.seconds(2.1);  // the back key is taken 2 s after the jar is built
  h.pressBack();
  ASSERT_TRUE(waitFor<Main_Screen>(2));
  h.seconds(1);
  EXPECT_FALSE(feedback.isScreenKeptOn());
}

TEST_F(DeviceFeedbackTest, AJarWonOrLostBuzzesOnceUnlessTheSoundIsOff) {
  const struct {
    bool win;
    int soundSwitch;
    std::vector<int> buzzes;
  } cases[] = {{true, 1, {60}}, {false, 1, {180}}, {true, 0, {}}, {false, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.win ? "won" : "lost") << ", sound " << c.soundSwitch);
    isVocal = c.soundSwitch;
    engine::RecordingDeviceFeedback& feedback = record();
    playTo(c.win);
    EXPECT_EQ(feedback.vibrations(), c.buzzes);
  }
}

}  // namespace
