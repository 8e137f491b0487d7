// The learner's eyes on the real game, and the learner itself: what it can read on the screen
// decides everything it does, so a text it misreads or a hidden text it reads changes every
// figure it reports.

#include "learner.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/label.h"
#include "level_fixture.h"
#include "screen_reading.h"
#include "screens/GameOver.h"

namespace {

using autoplay::Hint;

TEST(ScreenWords, NumbersAndWaysOfTheTextsThePlayerSees) {
  struct Case {
    const char* text;
    Hint hint;
    std::optional<int> number;
    bool plain;
  };
  const Case cases[] = {
      {"NOT ENOUGH", Hint::kMore, std::nullopt, false},
      {"OVERFILL", Hint::kLess, std::nullopt, false},
      {"48 fish: pour longer", Hint::kMore, 48, false},
      {"70 fish: lift sooner", Hint::kLess, 70, false},
      {"Level : 12", Hint::kNone, 12, false},
      {"Drag to pour, lift to drop: fill to the marks", Hint::kNone, std::nullopt, false},
      {"57", Hint::kNone, 57, true},
      {"007", Hint::kNone, 7, true},
      {"", Hint::kNone, std::nullopt, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(autoplay::hintOf(c.text), c.hint) << c.text;
    EXPECT_EQ(autoplay::firstNumber(c.text), c.number) << c.text;
    EXPECT_EQ(autoplay::isPlainNumber(c.text), c.plain) << c.text;
  }
}

class LearnerEyes : public LevelTest {
 protected:
  bool shows(const std::string& text) const {
    const auto screen = autoplay::readScreen(h);
    return std::any_of(screen.begin(), screen.end(),
                       [&](const autoplay::ShownText& s) { return s.text == text; });
  }
};

TEST_F(LearnerEyes, ReadsTheLevelButNotWhatIsHidden) {
  PlayArea* level = startLevel();
  EXPECT_EQ(autoplay::shownLevel(autoplay::readScreen(h)), 1);
  // Hidden through a parent, or faded out: not on the screen.
  level->levelLabel->getParent()->setVisible(false);
  EXPECT_EQ(autoplay::shownLevel(autoplay::readScreen(h)), std::nullopt);
  level->levelLabel->getParent()->setVisible(true);
  level->levelLabel->setOpacity(0);
  EXPECT_EQ(autoplay::shownLevel(autoplay::readScreen(h)), std::nullopt);
}

TEST_F(LearnerEyes, ReadsWhichWayTheGameOverScreenPoints) {
  // A short pour and a spill, played through; the screen that follows says which way to go.
  const std::pair<int, Hint> cases[] = {{20, Hint::kMore}, {140, Hint::kLess}};
  for (const auto& [count, hint] : cases) {
    startLevel();
    bot.playLevel(count);
    ASSERT_TRUE(waitFor<GameOver>(5.0)) << count;
    h.seconds(1.0);
    const auto screen = autoplay::readScreen(h);
    EXPECT_TRUE(std::any_of(screen.begin(), screen.end(), [&](const autoplay::ShownText& s) {
      return autoplay::hintOf(s.text) == hint;
    })) << count;
  }
}

TEST(Learner, PlaysTheSameWayForTheSameSeed) {
  autoplay::LearnerOptions options;
  options.seed = 4;
  options.levels = 2;
  const autoplay::LearnerRun first = autoplay::runLearner(options);
  const autoplay::LearnerRun again = autoplay::runLearner(options);
  EXPECT_GT(first.tries, 0);
  EXPECT_EQ(first.tries, again.tries);
  EXPECT_EQ(first.deadPours, again.deadPours);
  EXPECT_EQ(first.levelTries, again.levelTries);
  EXPECT_EQ(first.winTries, again.winTries);
}

}  // namespace
