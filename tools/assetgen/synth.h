#pragma once
// A tiny synthesiser for the game's sounds: mono float samples at 44.1 kHz, a few voices, a
// deterministic noise source and peak normalisation (mp3_encoder.h writes them as MP3).

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

class Track {
 public:
  explicit Track(double seconds, bool loop = false);

  std::size_t size() const { return samples_.size(); }
  const std::vector<float>& samples() const { return samples_; }
  /// Adds `value` at sample `index`; a looping track wraps indices past its end to its start,
  /// so that notes ringing over the loop point continue at the beginning.
  void add(long long index, double value);

  /// A note: sum of harmonics (amplitude per harmonic), attack/decay envelope, optional
  /// exponential pitch glide to `endFrequency`.
  void tone(double start, double duration, double frequency, double amplitude,
            const std::vector<double>& harmonics, double attack, double release,
            double endFrequency = 0);
  /// A plucked note: fast attack, exponential decay with time constant `decay`.
  void pluck(double start, double frequency, double amplitude, double decay,
             const std::vector<double>& harmonics);
  /// Band-limited noise (one-pole low pass at `cutoff`, high pass at `lowCut`) with a linear
  /// attack/release envelope.
  void noise(double start, double duration, double amplitude, double lowCut, double cutoff,
             double attack, double release);

  /// Scales so that the loudest sample is `peak`.
  void normalise(double peak);
  /// Cosine fade over `seconds` at both ends.
  void fadeEnds(double seconds);

 private:
  std::vector<float> samples_;
  bool loop_;
  std::uint64_t noiseState_ = 0x9E3779B97F4A7C15ull;
  double nextNoise();
};

/// Frequency of a MIDI note number.
double midiToHz(double note);

}  // namespace assetgen
