// Every jar a level can draw can be won: the winning range that docs/jars.md gives for it holds
// in the game, at one count inside the range and at one count on either side.

#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/JarLayout.h"
#include "jar_run.h"

namespace autoplay {
// Outcomes print by name in a failure.
void PrintTo(Outcome outcome, std::ostream* out) { *out << outcomeName(outcome); }
}  // namespace autoplay

namespace {

struct Range {
  int first = 0;
  int last = 0;
};

// The "Winning range" column of the table, by jar.
const std::map<int, Range>& documentedRanges() {
  static const std::map<int, Range> ranges = [] {
    std::map<int, Range> out;
    std::ifstream in(QUILL_JARS_TABLE);
    for (std::string line; std::getline(in, line);) {
      int jar = 0;
      Range r;
      if (std::sscanf(line.c_str(), "| %d | %d to %d |", &jar, &r.first, &r.last) == 3) {
        out[jar] = r;
      }
    }
    return out;
  }();
  return ranges;
}

std::vector<int> drawableJars() {
  std::vector<int> out;
  for (int jar = 1; jar <= jars::kLastJar; ++jar) {
    if (jars::hasRow(jar)) out.push_back(jar);
  }
  return out;
}

// What to do when the game and the table part: a change to the jars, the caps, the physics or
// the pour that was meant needs a new table; one that was not is a fault the table caught.
constexpr const char* kStale =
    "docs/jars.md no longer matches the game. If the change was meant, regenerate the table "
    "with scripts/jars.sh (it replays every jar with every pour) and commit it.";

class JarSolvability : public ::testing::TestWithParam<int> {};

TEST_P(JarSolvability, WinningRangeHoldsInsideAndEndsOnBothSides) {
  const int jar = GetParam();
  const auto it = documentedRanges().find(jar);
  ASSERT_NE(it, documentedRanges().end())
      << "docs/jars.md gives jar " << jar << " no range. " << kStale;
  const Range r = it->second;
  ASSERT_GE(r.last - r.first + 1, 3) << "fewer than three winning counts";

  const auto outcome = [jar](int count) { return autoplay::playJar(jar, count).outcome; };
  EXPECT_EQ(outcome((r.first + r.last) / 2), autoplay::Outcome::kWon) << kStale;
  if (r.first > 10) {
    EXPECT_EQ(outcome(r.first - 1), autoplay::Outcome::kNotEnough) << kStale;
  }
  if (r.last < 150) {
    EXPECT_EQ(outcome(r.last + 1), autoplay::Outcome::kOverfill) << kStale;
  }
}

INSTANTIATE_TEST_SUITE_P(DrawableJars, JarSolvability, ::testing::ValuesIn(drawableJars()),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Jar" + std::to_string(p.param);
                         });

}  // namespace
