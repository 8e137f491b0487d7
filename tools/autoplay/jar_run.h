#pragma once
// One level of one chosen jar, from a fresh install: the building block of the solvability
// table, its test and the benchmark.

#include <filesystem>
#include <functional>

#include "autoplayer.h"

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

/// Plays jar `jar` (one a level can draw) with `count` fish. The level draws from 1..jar with a
/// seed chosen so that the draw is `jar`: the game's own path builds it.
LevelResult playJar(int jar, int count, const JarRunOptions& options = {});

}  // namespace autoplay
