#pragma once
// One level of one chosen jar, from a fresh install: the building block of the solvability
// table, its test and the benchmark.

#include <filesystem>
#include <functional>
#include <memory>

#include "autoplayer.h"
#include "engine/testing/harness.h"

namespace autoplay {

struct JarRunOptions {
  /// Asset folder; empty: the project's resources/.
  std::filesystem::path assets;
  /// Solver settings of the play area's world; 0 keeps the engine's.
  int substeps = 0;
  int iterations = 0;
  /// Called once the level is running and before the bot touches it.
  std::function<void(engine::testing::Harness&, Autoplayer&)> prepare;
};

/// Launches the game in a fresh harness and runs a level that draws `jar`; the harness's seed
/// and window come from `options` and are replaced by the seed the draw needs.
std::unique_ptr<engine::testing::Harness> startJar(int jar,
                                                   engine::testing::HarnessOptions options = {});

/// Plays jar `jar` (one a level can draw) with `count` fish. The level draws from 1..jar with a
/// seed chosen so that the draw is `jar`: the game's own path builds it.
LevelResult playJar(int jar, int count, const JarRunOptions& options = {});

}  // namespace autoplay
