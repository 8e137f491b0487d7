#pragma once
// A bot that plays level mode as a person would, through real touches on the headless harness:
// it waits for the level to take input, puts a finger on the spawn line, sweeps it to and fro
// until the chosen number of fish is poured, lifts it and waits for the outcome.

#include <cstdint>
#include <functional>
#include <string>

namespace engine::testing {
class Harness;
}

namespace autoplay {

/// How a level ended.
enum class Outcome {
  kWon,         ///< the dial filled: the next level came
  kNotEnough,   ///< fewer than three markers 5 s after the last puff
  kOverfill,    ///< a fish fell onto a floor strip
  kUnfinished,  ///< nothing decided the level within the time allowed
};

/// "won", "not enough", "overfill" or "unfinished".
const char* outcomeName(Outcome outcome);

/// One level played.
struct LevelResult {
  int jar = 0;     ///< the jar the level drew
  int poured = 0;  ///< fish spawned
  int puffed = 0;  ///< fish puffed up when the level ended
  Outcome outcome = Outcome::kUnfinished;
  bool videoOffer = false;   ///< a failure that opened the video offer over the level
  double gameSeconds = 0.0;  ///< from the level's scene being built to its outcome
};

/// One line: jar, poured, puffed, outcome, game time.
std::string describe(const LevelResult& result);

/// Plays the level-mode play area that is running in `harness`.
class Autoplayer {
 public:
  explicit Autoplayer(engine::testing::Harness& harness) : harness_(harness) {}

  /// Pours `count` fish (10 to 150), drops them and waits for the outcome (at most
  /// `maxSeconds` of game time after the drop). The running scene must hold a PlayArea.
  LevelResult playLevel(int count, double maxSeconds = 60.0);
  /// The first half of playLevel(): waits for input, pours `count` fish (1 to 150) and lifts
  /// the finger, which drops a pour of 10 or more. Returns the fish poured.
  int pour(int count);

  /// Called after every frame the bot plays (to save frames, for example).
  void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

 private:
  void afterFrame() const {
    if (frameHook_) frameHook_();
  }
  engine::testing::Harness& harness_;
  std::function<void()> frameHook_;
};

/// A seed of the shared random engine whose first jar draw, with "WhichJarCome" at
/// `whichJarCome`, is `drawn` (1..whichJarCome); 0 when no seed below a million gives it.
std::uint32_t seedForDraw(int drawn, int whichJarCome);

}  // namespace autoplay
