#pragma once
// The learner over many seeds: one line per seed, then how many tries each level took, as
// Markdown for docs/learner.md.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "learner.h"

namespace autoplay {

struct LearnerReportOptions {
  int seeds = 100;  ///< seeds 1..seeds
  int levels = 5;
  int jobs = 0;  ///< worker processes (0: one per processor)
  std::filesystem::path assets;
};

/// The figures of one level over the runs: the tries the runs that got through took.
struct TriesSummary {
  int runs = 0;       ///< runs that played the level
  int through = 0;    ///< of them, those that won it
  int median = 0;     ///< of the tries of every run, a run that never won counting as endless
  int ninetieth = 0;  ///< the same at 90 % (0: fewer than 90 % won it)
  int withinThree = 0;
  int withinFive = 0;
  int most = 0;  ///< the most tries a run that won took
};
/// `tries`: one entry per run, 0 for a run that never won.
TriesSummary summarise(const std::vector<int>& tries);

/// The Markdown of the figures (the part of docs/learner.md that the tool writes).
std::string reportMarkdown(const std::vector<LearnerRun>& runs,
                           const LearnerReportOptions& options);

/// Plays every seed, prints a line per seed on stderr and the Markdown on stdout; false when a
/// worker failed.
bool printLearnerReport(const LearnerReportOptions& options);

}  // namespace autoplay
