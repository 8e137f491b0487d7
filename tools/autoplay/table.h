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

/// A jar's winning range: the longest run of at least three wins in a row with "not enough"
/// just below it and "overfill" just above it (a run that starts at 10 or ends at 150 needs no
/// neighbour on that side). Near both edges a pour is close to the line, and one fish more or
/// less may tip a count to either side; `clean` says that no count is out of order anywhere.
struct WinningRange {
  int first = 0;       ///< first count of the range (0: the jar has none)
  int last = 0;        ///< last count of it
  bool clean = false;  ///< the whole sweep reads "not enough", then wins, then "overfill"
  bool found() const { return first != 0; }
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
