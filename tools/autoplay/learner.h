#pragma once
// A learner: a simulated new player who starts from a fresh install, pours the way a person
// does (human_hand.h) and knows nothing of the jars. After each try it reads the screen
// (screen_reading.h): the level label, the words and numbers of the game-over screen and any
// count shown during the pour, and changes its next pour from what it read. It never looks at
// the game's state; the only things it takes from the scene beyond the texts are where the jar's
// mouth and the buttons are, which a player sees.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace autoplay {

struct LearnerOptions {
  std::uint32_t seed = 1;  ///< seeds the game's random engine and the player's own
  int levels = 1;          ///< plays until the screen shows "Level : levels + 1"
  int mostTries = 50;      ///< gives up after this many judged jars
  std::filesystem::path assets;
};

/// What one learner did.
struct LearnerRun {
  /// Per level k (from 1): the jars judged from the first time the screen showed "Level : k"
  /// to the first time it showed "Level : k + 1" (a failure starts again at level 1, and the
  /// climb back counts); 0 where it never got there.
  std::vector<int> levelTries;
  /// Per filled jar k (from 1): the jars judged after the (k - 1)th win up to the kth; 0 where
  /// it never got there.
  std::vector<int> winTries;
  int tries = 0;             ///< jars judged
  int deadPours = 0;         ///< pours after which nothing happened (no fish came, nothing judged)
  bool countsShown = false;  ///< the screen showed a count of fish at some point
};

/// Plays from a fresh install in a harness of its own (one per process at a time).
LearnerRun runLearner(const LearnerOptions& options);

/// One line: the tries per level, the tries per filled jar, the dead pours.
std::string describe(const LearnerRun& run);

}  // namespace autoplay
