// The canvas's backing scale: sharp while frames keep up, a step lower after each window of
// mostly slow frames, never below 1 and never on stalls.

#include "backing_scale.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// A stretch of shown frames: `count` frames, each `seconds` after the one before.
struct Frames {
  int count;
  double seconds;
};

// `pattern` again and again, `times` over.
std::vector<Frames> repeated(const std::vector<Frames>& pattern, int times) {
  std::vector<Frames> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
  return out;
}

// Feeds the stretches in order; returns the scales stepped to, in order.
std::vector<double> stepsTaken(BackingScale& backing, const std::vector<Frames>& stretches) {
  std::vector<double> steps;
  for (const Frames& f : stretches) {
    for (int i = 0; i < f.count; ++i) {
      if (backing.frameShown(f.seconds)) steps.push_back(backing.scale());
    }
  }
  return steps;
}

TEST(BackingScale, StepsDownOnlyWhileMostFramesOfAWindowAreSlow) {
  const double fast = 1.0 / 60.0;
  const double slow = 1.0 / 21.0;  // a full-resolution canvas on a two-core phone
  const double hidden = 0.5;
  struct Case {
    const char* what;
    double deviceScale;
    std::vector<Frames> frames;
    std::vector<double> steps;
  };
  const Case cases[] = {
      {"frames keep up: stays sharp", 3.0, {{60 * 30, fast}}, {}},
      {"slow for 2 s: one step", 3.0, {{42, slow}, {60 * 30, fast}}, {2.0}},
      {"slow for long: down to 1 and no further", 3.0, {{21 * 30, slow}}, {2.0, 1.5, 1.0}},
      {"a phone at 2.625", 2.625, {{21 * 30, slow}}, {2.0, 1.5, 1.0}},
      {"a scale just over 1", 1.25, {{21 * 30, slow}}, {1.0}},
      {"a desktop page at 1", 1.0, {{21 * 30, slow}}, {}},
      // A third of the frames slow (a level starting, a pour's splash) is not "most".
      {"hitches only", 3.0, repeated({{20, fast}, {10, slow}}, 40), {}},
      {"slow more often than not", 3.0, repeated({{10, fast}, {11, slow}}, 3), {2.0}},
      {"a hidden tab's gaps count as no frames", 3.0, {{100, hidden}, {60 * 10, fast}}, {}},
      // A window is 2 s of shown time judged by its frames: 1 s slow then 1 s fast is 21 slow
      // frames of 81.
      {"a slow second that recovers", 3.0, {{21, slow}, {60 * 10, fast}}, {}},
  };
  for (const Case& c : cases) {
    BackingScale backing(c.deviceScale);
    EXPECT_EQ(backing.scale(), c.deviceScale) << c.what;
    EXPECT_EQ(stepsTaken(backing, c.frames), c.steps) << c.what;
  }
}

}  // namespace
}  // namespace engine::sdl
