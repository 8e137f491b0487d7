#pragma once
// The arithmetic behind the SDL_mixer audio engine, kept apart so it can be checked without a
// sound device.

#include <cstdint>
#include <span>
#include <vector>

namespace engine::sdl {

/// Channel gains for SDL_mixer's panning: -1 full left, 0 both full, 1 full right.
struct PanGains {
  std::uint8_t left = 255;
  std::uint8_t right = 255;
};

/// Maps a pan of -1..1 (clamped, NaN as centre) to the two channel gains; the centre keeps both
/// channels at full level, so a centred effect sounds as loud as an unpanned one.
PanGains panGains(float pan);

/// SDL_mixer volume 0..128 for a 0..1 level (clamped, NaN as 0).
int mixerVolume(float level);

/// Pitches are snapped to steps of 0.05 within 0.25..4 so that a few resampled copies serve
/// every request; this is the step number (20 = unchanged).
int pitchStep(float pitch);
/// The rate factor of a pitch step.
double pitchOfStep(int step);

/// Plays interleaved 16-bit frames `rate` times faster by linear interpolation (a rate of 2
/// gives half the frames, an octave up).
std::vector<std::int16_t> resampleFrames(std::span<const std::int16_t> samples, int channels,
                                         double rate);

}  // namespace engine::sdl
