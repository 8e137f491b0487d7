// Wall-clock pacing of the fixed 1/60 s frames.

#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, DueFramesFollowTheClockAndCatchUpOnlyAFew) {
  struct Step {
    double elapsed;
    int due;
  };
  const double f = 1.0 / 60.0;
  const Step steps[] = {
      {0.0, 0},     {f * 0.5, 0}, {f * 0.6, 1},  // banks the remainder
      {f, 1},       {f * 2.5, 2}, {f * 0.5, 1},  // 0.1 banked, then 0.6, then 0.1
      {-1.0, 0},                                 // a clock going back counts as none
      {1.0, 4},                                  // a one-second stall: 4, the rest dropped
      {f * 0.5, 0}, {f * 0.5, 1},
  };
  FramePacer pacer(f, 4);
  for (const Step& s : steps) EXPECT_EQ(pacer.advance(s.elapsed), s.due) << s.elapsed / f;
}

TEST(FramePacer, WaitShrinksAsTimePassesAndResetForgetsIt) {
  const double f = 1.0 / 60.0;
  FramePacer pacer(f);
  EXPECT_DOUBLE_EQ(pacer.secondsUntilNext(), f);
  pacer.advance(f * 0.75);
  EXPECT_NEAR(pacer.secondsUntilNext(), f * 0.25, 1e-12);
  pacer.reset();
  EXPECT_DOUBLE_EQ(pacer.secondsUntilNext(), f);
  pacer.setInterval(0.0);  // ignored
  EXPECT_DOUBLE_EQ(pacer.interval(), f);
  pacer.setInterval(0.5);
  EXPECT_EQ(pacer.advance(0.4), 0);
  EXPECT_EQ(pacer.advance(0.1), 1);
}

}  // namespace
}  // namespace engine
