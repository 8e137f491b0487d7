#pragma once
// The solvability table: every jar a level can draw, played with every pour from 10 to 150
// fish, and the winning range each jar has. Its Markdown is docs/jars.md.

#include <string>
#include <vector>

#include "autoplayer.h"
#include "jar_run.h"

namespace autoplay {

/// Pour counts of the table.
inline constexpr int kFirstCount = 10;
inline constexpr int kLastCount = 150;

/// One jar's outcomes, one letter per count from kFirstCount: W won, N not enough, O overfill,
/// ? unfinished.
struct JarSweep {
  int jar = 0;
  std::string outcomes;
};

/// The letter of an outcome in a sweep.
char outcomeLetter(Outcome outcome);

/// The longest run of wins in a sweep and whether the jar is as it should be: at least three
/// wins in a row, only "not enough" below them and only "overfill" above.
struct WinningRange {
  int first = 0;  ///< first count of the longest winning run (0: no win)
  int last = 0;   ///< last count of it
  bool sound = false;
};
WinningRange winningRange(const JarSweep& sweep);

/// Plays every count for `jar`.
JarSweep sweepJar(int jar, const JarRunOptions& options);
/// Sweeps every drawable jar in `jobs` worker processes (0: one per processor).
std::vector<JarSweep> sweepAllJars(int jobs, const JarRunOptions& options);
/// The Markdown of docs/jars.md.
std::string tableMarkdown(const std::vector<JarSweep>& sweeps);
/// Sweeps and prints the Markdown; false when a worker failed.
bool printTable(int jobs, const JarRunOptions& options);

}  // namespace autoplay
