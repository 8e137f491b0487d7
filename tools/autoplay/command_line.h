#pragma once
// The autoplayer's command line.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/result.h"

namespace autoplay {

enum class Mode { kHelp, kLevels, kJar, kSweep, kTable, kShots, kLearner };

struct Options {
  Mode mode = Mode::kHelp;
  int levels = 1;                   ///< --levels N (learner mode: 5 unless given)
  int seeds = 100;                  ///< --seeds N (learner mode): seeds 1 to N
  std::uint32_t seed = 5489u;       ///< --seed S (levels mode)
  int count = 60;                   ///< --count C: fish poured per level
  int jar = 0;                      ///< --jar J
  int jobs = 0;                     ///< --jobs K (table and learner modes; 0: one per processor)
  std::filesystem::path framesDir;  ///< --frames DIR, --shots DIR: save frames there
  double frameEvery = 1.0;          ///< --every S: seconds between saved frames
  std::filesystem::path assets;     ///< --assets DIR
  /// --physics SUBSTEPS,ITERATIONS: other solver settings for the play area's world, to try
  /// tunings of the physics (0: the engine's defaults).
  int substeps = 0;
  int iterations = 0;
};

/// Reads the arguments after the program's name, or fails with one sentence naming the offending
/// argument, worded as the player's are (engine/cli/option_parser.h).
engine::Result<Options> parseOptions(std::span<const std::string_view> args);
const char* usageText();

}  // namespace autoplay
