/*
 * Every voice is added onto whatever the buffer already holds, so notes mix by plain summing and
 * can exceed 1 until normalise() scales the finished track. Times in seconds become sample
 * indices, and add() decides whether an index outside the track wraps or is dropped. All noise()
 * calls draw on one generator state, so reordering them changes the sound. A fadeEnds() after
 * normalise() can lower the peak again.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Track::Track(double seconds, bool loop)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f), loop_(loop) {}

void Track::add(long long index, double value) {
  const auto n = static_cast<long long>(samples_.size());
  if (loop_) {
    // % keeps the sign of a negative index, hence the second step: with n = 100, -1 gives -1, then
    // 99. A looping track needs at least one sample.
    index = ((index % n) + n) % n;
  } else if (index < 0 || index >= n) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

double Track::nextNoise() {
  // xorshift64*: the same noise on every machine and standard library.
  noiseState_ ^= noiseState_ >> 12;
  noiseState_ ^= noiseState_ << 25;
  noiseState_ ^= noiseState_ >> 27;
  const std::uint64_t v = noiseState_ * 2685821657736338717ull;
  // The top 53 bits fill a double exactly; dividing by 2^53 gives [0, 1), stretched here to [-1,
  // 1).
  return static_cast<double>(v >> 11) / 9007199254740992.0 * 2 - 1;
}

void Track::tone(double start, double duration, double frequency, double amplitude,
                 const std::vector<double>& harmonics, double attack, double release,
                 double endFrequency) {
  const long long first = std::llround(start * kSampleRate);
  // The release follows `duration` here, whereas noise() fits its release inside it.
  const long long count = std::llround((duration + release) * kSampleRate);
  double phase = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = 1;
    if (t < attack) env = t / attack;
    if (t > duration) env = std::max(0.0, 1 - (t - duration) / release);
    // Smoothstep rounds the corners of the linear ramps: 0.25 becomes about 0.16, 0.5 stays.
    env = env * env * (3 - 2 * env);
    const double f = endFrequency > 0
                         ? frequency * std::pow(endFrequency / frequency,
                                                std::min(1.0, t / (duration + release)))
                         : frequency;
    // Phase is accumulated because the frequency may change per sample; computing it from t alone
    // would bend a glide's pitch.
    phase += 2 * M_PI * f / kSampleRate;
    double v = 0;
    for (std::size_t h = 0; h < harmonics.size(); ++h) {
      v += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    }
    add(first + i, amplitude * env * v);
  }
}

void Track::pluck(double start, double frequency, double amplitude, double decay,
                  const std::vector<double>& harmonics) {
  const long long first = std::llround(start * kSampleRate);
  const long long count = std::llround(decay * 6 * kSampleRate);
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    for (std::size_t h = 0; h < harmonics.size(); ++h) {
      // Higher partials die sooner, as on a struck bar.
      const double k = static_cast<double>(h + 1);
      // With the shared decay below, partial k falls as exp(-(k + 1) * t / decay).
      v += harmonics[h] * std::exp(-t * k / decay) * std::sin(2 * M_PI * frequency * k * t);
    }
    add(first + i, amplitude * attack * v * std::exp(-t / decay));
  }
}

void Track::noise(double start, double duration, double amplitude, double lowCut, double cutoff,
                  double attack, double release) {
  const long long first = std::llround(start * kSampleRate);
  const long long count = std::llround(duration * kSampleRate);
  const double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
  const double b = 1 - std::exp(-2 * M_PI * lowCut / kSampleRate);
  double low = 0;
  double slow = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    low += a * (nextNoise() - low);
    // `slow` follows what lies below `lowCut`; subtracting it leaves the band. A `lowCut` of 0
    // keeps it at 0.
    slow += b * (low - slow);
    double env = 1;
    if (t < attack) env = t / attack;
    if (t > duration - release) env = std::max(0.0, (duration - t) / release);
    add(first + i, amplitude * env * (low - slow));
  }
}

void Track::normalise(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent track has no peak to divide by.
  if (loudest <= 0) return;
  const double k = peak / loudest;
  for (float& s : samples_) s = static_cast<float>(s * k);
}

void Track::fadeEnds(double seconds) {
  const auto n = static_cast<std::size_t>(seconds * kSampleRate);
  for (std::size_t i = 0; i < n && i < samples_.size(); ++i) {
    // The gain runs from 0 at the very end through 0.5 at n / 2. If the fades overlap, the shared
    // samples are scaled twice.
    const double g = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(n));
    samples_[i] = static_cast<float>(samples_[i] * g);
    samples_[samples_.size() - 1 - i] = static_cast<float>(samples_[samples_.size() - 1 - i] * g);
  }
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

}  // namespace assetgen
