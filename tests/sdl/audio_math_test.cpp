// Panning, volume and pitch arithmetic of the SDL_mixer engine.

#include "audio_math.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(AudioMath, PanKeepsTheCentreFullAndSilencesTheFarSideAtTheEnds) {
  struct Case {
    float pan;
    int left, right;
  };
  const Case cases[] = {{0, 255, 255},     {-1, 255, 0}, {1, 0, 255}, {0.5f, 128, 255},
                        {-0.5f, 255, 128}, {-7, 255, 0}, {7, 0, 255}, {std::nanf(""), 255, 255}};
  for (const Case& c : cases) {
    const PanGains g = panGains(c.pan);
    EXPECT_EQ(g.left, c.left) << c.pan;
    EXPECT_EQ(g.right, c.right) << c.pan;
  }
}

TEST(AudioMath, LevelsAndPitchesMapOntoMixerSteps) {
  EXPECT_EQ(mixerVolume(0), 0);
  EXPECT_EQ(mixerVolume(0.2f), 26);
  EXPECT_EQ(mixerVolume(1), 128);
  EXPECT_EQ(mixerVolume(9), 128);
  EXPECT_EQ(mixerVolume(std::nanf("")), 0);

  EXPECT_EQ(pitchStep(1.0f), 20);
  EXPECT_EQ(pitchStep(1.02f), 20);
  EXPECT_EQ(pitchStep(1.5f), 30);
  EXPECT_EQ(pitchStep(0.01f), 5);    // clamped to 0.25
  EXPECT_EQ(pitchStep(100.0f), 80);  // clamped to 4
  EXPECT_EQ(pitchStep(std::nanf("")), 20);
  EXPECT_DOUBLE_EQ(pitchOfStep(30), 1.5);
}

TEST(AudioMath, ResamplingChangesLengthAndInterpolatesEachChannelApart) {
  // Stereo ramp: left counts up by 10, right counts down by 10.
  std::vector<std::int16_t> in;
  for (int i = 0; i < 9; ++i) {
    in.push_back(static_cast<std::int16_t>(i * 10));
    in.push_back(static_cast<std::int16_t>(-i * 10));
  }
  const auto up = resampleFrames(in, 2, 2.0);
  EXPECT_EQ(up, (std::vector<std::int16_t>{0, 0, 20, -20, 40, -40, 60, -60, 80, -80}));

  const auto down = resampleFrames(in, 2, 0.5);
  ASSERT_EQ(down.size(), 17u * 2);
  EXPECT_EQ(down[2], 5);  // half way between the first two left samples
  EXPECT_EQ(down[3], -5);
  EXPECT_EQ(down[32], 80);  // ends on the last sample

  EXPECT_TRUE(resampleFrames(in, 0, 1.0).empty());
  EXPECT_EQ(resampleFrames(std::vector<std::int16_t>{7, 8}, 2, 3.0),
            (std::vector<std::int16_t>{7, 8}));  // one frame stays one frame
}

}  // namespace
}  // namespace engine::sdl
