/*
 * Plays each drawable jar with every pour count, keeps the outcomes as one string per jar and
 * derives winning ranges and Markdown from those strings. printTable() drives it: sweepAllJars()
 * hands the jars to worker processes that return their strings, then tableMarkdown() calls
 * winningRange() for each. The position in a string is the only record of the pour count, so
 * letters must be appended in count order without gaps.
 */
#include "table.h"

#include <algorithm>
#include <cstdio>

#include "fork_pool.h"
#include "gameplay/JarLayout.h"

namespace autoplay {

char outcomeLetter(Outcome outcome) {
  switch (outcome) {
    case Outcome::kWon:
      return 'W';
    case Outcome::kNotEnough:
      return 'N';
    case Outcome::kOverfill:
      return 'O';
    case Outcome::kUnfinished:
      break;
  }
  return '?';
}

// Walks the string one run of wins at a time and keeps the longest run that qualifies. For
// "NNWWWWOO" the run covers indexes 2 to 5, with N before it and O after it, so the range is 12 to
// 15.
WinningRange winningRange(const JarSweep& sweep) {
  WinningRange best;
  const std::string& s = sweep.outcomes;
  // Index 0 stands for kFirstCount, so index 5 is a pour of 15.
  const auto count = [](std::size_t i) { return kFirstCount + static_cast<int>(i); };
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != 'W') {
      ++i;
      continue;
    }
    // `end` stops one past the last win of the run, so its length is end - i.
    std::size_t end = i;
    while (end < s.size() && s[end] == 'W') ++end;
    const bool longEnough = end - i >= 3;
    const bool notEnoughBelow = i == 0 || s[i - 1] == 'N';
    const bool overfillAbove = end == s.size() || s[end] == 'O';
    // The comparison is strict, so of two equally long runs the lower one stays.
    const bool longer = !best.found() || count(end - 1) - count(i) > best.last - best.first;
    if (longEnough && notEnoughBelow && overfillAbove && longer) {
      best.first = count(i);
      best.last = count(end - 1);
    }
    // Resumes after the whole run, whether it qualified or not, so no part of it is judged again
    // as a shorter run.
    i = end;
  }
  // Clean: N* W+ O*, nothing else.
  const std::size_t firstWin = s.find('W');
  const std::size_t lastWin = s.rfind('W');
  // found() comes first because without a win lastWin is npos and lastWin + 1 would wrap to 0.
  // Wins that reach the end of the string pass too, since the search then gives npos, which is
  // greater than lastWin. A single '?' anywhere makes the row unclean.
  best.clean = best.found() && firstWin != std::string::npos &&
               s.find_first_not_of('N') == firstWin &&
               s.find_first_not_of('W', firstWin) > lastWin &&
               s.find_first_not_of('O', lastWin + 1) == std::string::npos;
  return best;
}

JarSweep sweepJar(int jar, const JarRunOptions& options) {
  JarSweep sweep{jar, {}};
  for (int count = kFirstCount; count <= kLastCount; ++count) {
    sweep.outcomes += outcomeLetter(playJar(jar, count, options).outcome);
  }
  return sweep;
}

namespace {

std::vector<int> drawableJars() {
  std::vector<int> out;
  // Jar numbers may have gaps, so each one is checked for a row.
  for (int jar = 1; jar <= jars::kLastJar; ++jar) {
    if (jars::hasRow(jar)) out.push_back(jar);
  }
  return out;
}

}  // namespace

std::vector<JarSweep> sweepAllJars(int jobs, const JarRunOptions& options) {
  // A job number is an index into `pending`, not a jar number; the same index later pairs each
  // returned line with its jar.
  const std::vector<int> pending = drawableJars();
  const std::vector<std::string> lines = runForked(
      static_cast<int>(pending.size()), jobs,
      [&](int i) { return sweepJar(pending[static_cast<std::size_t>(i)], options).outcomes; },
      [&](int i, const std::string& line) {
        // A completed sweep has 141 letters, so an empty line can only mean that the worker gave
        // no result.
        std::fprintf(stderr, "jar %2d %s\n", pending[static_cast<std::size_t>(i)],
                     line.empty() ? "(worker failed)" : line.c_str());
      });
  std::vector<JarSweep> out;
  for (std::size_t i = 0; i < pending.size(); ++i) out.push_back({pending[i], lines[i]});
  return out;
}

std::string tableMarkdown(const std::vector<JarSweep>& sweeps) {
  std::string md =
      "# Jars: which pours win\n\n"
      "Every jar a level can draw, played by the autoplayer (tools/autoplay) from a fresh\n"
      "install with every pour from 10 to 150 fish, the finger swept to and fro along the jar's\n"
      "spawn line. Regenerate with `scripts/jars.sh` (it runs `quillmoor_autoplay --table`);\n"
      "the level tests check each range at one count inside it and one on either side.\n\n"
      "One letter per pour count, starting at 10: **W** won, **N** not enough, **O** overfill,\n"
      "**?** undecided. The winning range is the longest run of at least three wins with \"not\n"
      "enough\" just below it and \"overfill\" just above it. Close to either edge one fish more\n"
      "or less can tip a pour either way; **clean** marks a jar whose whole row reads \"not\n"
      "enough\", then wins, then \"overfill\".\n\n"
      "| Jar | Winning range | Wins in it | Clean | Outcomes (10 to 150) |\n"
      "|---:|:---:|---:|:---:|:---|\n";
  int ranged = 0;
  int clean = 0;
  for (const JarSweep& s : sweeps) {
    const WinningRange r = winningRange(s);
    // Holds only the leading cells; the 141 outcome letters would not fit and go straight into the
    // string.
    char row[80];
    if (r.found()) {
      std::snprintf(row, sizeof row, "| %d | %d to %d | %d | %s | ", s.jar, r.first, r.last,
                    r.last - r.first + 1, r.clean ? "yes" : "no");
    } else {
      std::snprintf(row, sizeof row, "| %d | none | 0 | no | ", s.jar);
    }
    md += row;
    md += '`';
    md += s.outcomes;
    md += "` |\n";
    ranged += r.found();
    clean += r.clean;
  }
  char summary[96];
  std::snprintf(summary, sizeof summary,
                "\n%d of %zu jars have a winning range; %d of them are clean.\n", ranged,
                sweeps.size(), clean);
  md += summary;
  return md;
}

bool printTable(int jobs, const JarRunOptions& options) {
  const std::vector<JarSweep> sweeps = sweepAllJars(jobs, options);
  std::fputs(tableMarkdown(sweeps).c_str(), stdout);
  // Tested after printing, so the table still comes out when a worker failed, with that jar shown
  // as having no range.
  return std::all_of(sweeps.begin(), sweeps.end(),
                     [](const JarSweep& s) { return !s.outcomes.empty(); });
}

}  // namespace autoplay
