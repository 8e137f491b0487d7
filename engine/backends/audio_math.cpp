/*
 * Turns pan, level and pitch into the whole numbers the mixer works with, and resamples sound for
 * a changed pitch. A pitch goes through pitchStep() to a step, and pitchOfStep() gives the rate
 * for resampleFrames().
 */
#include "audio_math.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr double kMinPitch = 0.25;
constexpr double kMaxPitch = 4.0;
constexpr double kStepsPerUnit = 20.0;
}  // namespace

// Only the side turned away from gets quieter: a pan of 0.5 gives left 128 and right 255. NaN is
// caught first because clamp would let it through to lround.
PanGains panGains(float pan) {
  if (std::isnan(pan)) return {};
  const float p = std::clamp(pan, -1.0f, 1.0f);
  PanGains g;
  g.left = static_cast<std::uint8_t>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
  g.right = static_cast<std::uint8_t>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
  return g;
}

int mixerVolume(float level) {
  if (std::isnan(level)) return 0;
  return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * 128.0f));
}

// Steps run from 5 to 80; a pitch of 1.03 becomes step 21, which plays at 1.05.
int pitchStep(float pitch) {
  const double p =
      std::isnan(pitch) ? 1.0 : std::clamp(static_cast<double>(pitch), kMinPitch, kMaxPitch);
  return static_cast<int>(std::lround(p * kStepsPerUnit));
}

double pitchOfStep(int step) { return step / kStepsPerUnit; }

std::vector<std::int16_t> resampleFrames(std::span<const std::int16_t> samples, int channels,
                                         double rate) {
  if (channels <= 0 || rate <= 0) return {};
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t inFrames = samples.size() / ch;
  // Too short to interpolate, so it is copied; this also keeps inFrames - 2 below from wrapping
  // round.
  if (inFrames < 2)
    return {samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(inFrames * ch)};
  // Five frames at rate 2 give 4 / 2 + 1 = 3, read at 0, 2 and 4.
  const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames - 1) / rate) + 1;
  std::vector<std::int16_t> out(outFrames * ch);
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double at = static_cast<double>(f) * rate;
    // Held one short of the last frame so that i + 1 exists; the last frame itself is then reached
    // with t = 1.
    const auto i = std::min(static_cast<std::size_t>(at), inFrames - 2);
    const double t = at - static_cast<double>(i);
    for (std::size_t c = 0; c < ch; ++c) {
      const double a = samples[i * ch + c];
      const double b = samples[(i + 1) * ch + c];
      out[f * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace engine::sdl
