#include "sounds.h"

#include <array>
#include <cmath>

#include "mp3_encoder.h"
#include "synth.h"

namespace assetgen {

namespace {

// Peak level of every sound: leaves room for the MP3 decoder's overshoot, so nothing clips.
constexpr double kPeak = 0.84;

const std::vector<double> kSoftPad = {1.0, 0.35, 0.18, 0.08};
const std::vector<double> kMarimba = {1.0, 0.0, 0.0, 0.42};
const std::vector<double> kBell = {1.0, 0.5, 0.0, 0.25, 0.0, 0.12};
const std::vector<double> kPure = {1.0};
const std::vector<double> kBrass = {1.0, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1};

// 16 bars of 2 s (4 beats at 120 per minute), calm major chords; the melody is pentatonic so
// that it sits on every chord.
Track music() {
  Track t(kMusicSeconds, true);
  const double beat = 0.5;
  const std::array<std::array<int, 3>, 16> chords = {{{60, 64, 67},
                                                      {57, 60, 64},
                                                      {53, 57, 60},
                                                      {55, 59, 62},
                                                      {60, 64, 67},
                                                      {57, 60, 64},
                                                      {50, 53, 57},
                                                      {55, 59, 62},
                                                      {53, 57, 60},
                                                      {55, 59, 62},
                                                      {52, 55, 59},
                                                      {57, 60, 64},
                                                      {53, 57, 60},
                                                      {55, 59, 62},
                                                      {60, 64, 67},
                                                      {60, 64, 67}}};
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double start = static_cast<double>(bar) * 4 * beat;
    for (int note : chords[bar]) {
      t.tone(start, 4 * beat - 0.2, midiToHz(note), 0.07, kSoftPad, 0.45, 0.9);
    }
    const int root = chords[bar][0] - 24;
    t.pluck(start, midiToHz(root), 0.22, 0.45, {1.0, 0.3});
    t.pluck(start + 2 * beat, midiToHz(root + 7), 0.16, 0.4, {1.0, 0.3});
  }
  // Melody: a phrase per two bars, picked from the C major pentatonic scale.
  const std::array<int, 10> scale = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
  const std::array<std::array<int, 8>, 8> phrases = {{{2, -1, 3, 4, 3, -1, 2, 0},
                                                      {1, -1, 2, -1, 0, -1, -1, -1},
                                                      {4, 5, 4, 3, 2, -1, 3, -1},
                                                      {1, 2, 1, 0, -1, -1, -1, -1},
                                                      {5, -1, 4, 3, 4, -1, 5, 6},
                                                      {7, -1, 6, 4, 3, -1, -1, -1},
                                                      {2, 3, 4, -1, 3, 2, 1, -1},
                                                      {0, -1, -1, -1, -1, -1, -1, -1}}};
  for (std::size_t p = 0; p < phrases.size(); ++p) {
    for (std::size_t step = 0; step < 8; ++step) {
      const int degree = phrases[p][step];
      if (degree < 0) continue;
      const double at = static_cast<double>(p) * 8 * beat + static_cast<double>(step) * beat;
      t.pluck(at, midiToHz(scale[static_cast<std::size_t>(degree)]), 0.17, 0.35, kMarimba);
      // A soft echo, one and a half beats later.
      t.pluck(at + 1.5 * beat, midiToHz(scale[static_cast<std::size_t>(degree)]), 0.05, 0.3,
              kMarimba);
    }
  }
  // A few bubbles rising.
  for (int i = 0; i < 12; ++i) {
    const double at = 1.3 + i * 2.65;
    t.tone(at, 0.05, 500 + 60 * (i % 5), 0.04, kPure, 0.005, 0.06, 1400 + 80 * (i % 3));
  }
  t.normalise(kPeak);
  // Wrapped notes make the loop seamless; a 20 ms fade at the ends keeps it click-free also
  // for a decoder that pads the start of an MP3 with silence.
  t.fadeEnds(0.02);
  return t;
}

Track tap() {
  Track t(0.12);
  t.tone(0, 0.015, 1400, 0.8, kPure, 0.002, 0.06, 700);
  t.noise(0, 0.02, 0.3, 1500, 8000, 0.001, 0.015);
  t.normalise(kPeak);
  return t;
}

Track drop() {
  Track t(0.35);
  t.tone(0, 0.06, 320, 0.9, {1.0, 0.2}, 0.004, 0.2, 1100);
  t.tone(0.09, 0.03, 900, 0.25, kPure, 0.003, 0.12, 1500);
  t.normalise(kPeak);
  return t;
}

Track pour() {
  Track t(1.0);
  t.noise(0, 1.0, 0.8, 700, 3500, 0.08, 0.25);
  // Glugs: short falling blips at an uneven pace.
  const std::array<double, 9> at = {0.05, 0.14, 0.26, 0.35, 0.47, 0.58, 0.66, 0.78, 0.87};
  for (std::size_t i = 0; i < at.size(); ++i) {
    t.tone(at[i], 0.03, 700 + 90.0 * static_cast<double>(i % 4), 0.35, {1.0, 0.3}, 0.004, 0.05,
           350);
  }
  t.normalise(kPeak);
  return t;
}

Track starChime() {
  Track t(0.9);
  const std::array<int, 4> notes = {84, 88, 91, 96};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    t.pluck(0.06 * static_cast<double>(i), midiToHz(notes[i]), 0.5, 0.18, kBell);
  }
  t.noise(0, 0.5, 0.08, 6000, 12000, 0.01, 0.4);
  t.normalise(kPeak);
  return t;
}

Track sparkle() {
  Track t(0.7);
  t.noise(0, 0.35, 0.5, 800, 6000, 0.25, 0.1);
  const std::array<int, 5> notes = {91, 96, 93, 98, 100};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    t.pluck(0.22 + 0.05 * static_cast<double>(i), midiToHz(notes[i]), 0.3, 0.1, kBell);
  }
  t.normalise(kPeak);
  return t;
}

Track cheer() {
  Track t(1.9);
  // Fanfare: a rising major arpeggio, then the full chord.
  const std::array<int, 3> arpeggio = {67, 72, 76};
  for (std::size_t i = 0; i < arpeggio.size(); ++i) {
    t.tone(0.12 * static_cast<double>(i), 0.1, midiToHz(arpeggio[i]), 0.16, kBrass, 0.01, 0.06);
  }
  for (int note : {72, 76, 79, 84}) t.tone(0.38, 0.7, midiToHz(note), 0.12, kBrass, 0.02, 0.5);
  // Claps: short noise bursts.
  for (int i = 0; i < 14; ++i) {
    t.noise(0.4 + 0.09 * i + 0.013 * (i % 3), 0.04, 0.5, 900, 5000, 0.002, 0.03);
  }
  // "Yay": voices gliding up, as formant-rich tones.
  for (int v = 0; v < 4; ++v) {
    t.tone(0.35 + 0.03 * v, 0.55, 300 + 40 * v, 0.05, {1, 0.8, 0.9, 0.6, 0.3, 0.2}, 0.05, 0.35,
           420 + 50 * v);
  }
  t.normalise(kPeak);
  return t;
}

// A lost jar: two soft notes that sag, a falling "aww", short and never harsh, so that a
// player who fails often does not come to dread it.
Track jarLost() {
  Track t(0.9);
  t.tone(0, 0.22, midiToHz(67), 0.3, kSoftPad, 0.01, 0.12, midiToHz(66));
  t.tone(0.24, 0.5, midiToHz(63), 0.3, kSoftPad, 0.01, 0.3, midiToHz(60));
  t.pluck(0.24, midiToHz(51), 0.2, 0.25, {1.0, 0.3});
  t.normalise(kPeak);
  return t;
}

}  // namespace

void makeSounds(const std::string& outDir, std::vector<std::string>& written) {
  const struct {
    const char* name;
    Track (*make)();
    int kbps;
  } sounds[] = {{"PufferFishBGMusic.mp3", music, 96},
                {"tap button.mp3", tap, 96},
                {"drop1 (2).mp3", drop, 96},
                {"put_in_fridge.mp3", pour, 96},
                {"Effect_star.mp3", starChime, 96},
                {"tool_particle.mp3", sparkle, 96},
                {"cheer.mp3", cheer, 96},
                {"jar_lost.mp3", jarLost, 96}};
  for (const auto& s : sounds) {
    encodeMp3(s.make(), outDir + "/" + s.name, s.kbps);
    written.push_back(s.name);
  }
}

}  // namespace assetgen
