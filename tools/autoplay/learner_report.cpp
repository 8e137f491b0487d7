/*
 * Runs one learner per seed in child processes and turns the results into Markdown tables. Each
 * run crosses the pipe as plain numbers, which the parent decodes twice: once for a progress line
 * as the child ends, and once, in seed order, for the report. Progress goes to stderr and the
 * report to stdout, so the report can be redirected alone. Throughout, a try count of 0 means the
 * level or jar was never got through.
 */
#include "learner_report.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>

#include "fork_pool.h"

namespace autoplay {

namespace {

// A run in a text through the pipe: "tries deadPours counts levelTries... winTries...".
std::string encode(const LearnerRun& run) {
  std::ostringstream out;
  out << run.tries << ' ' << run.deadPours << ' ' << run.countsShown;
  for (int t : run.levelTries) out << ' ' << t;
  for (int t : run.winTries) out << ' ' << t;
  return out.str();
}

// The text carries no lengths, so `levels` must be the number the run was played with. Missing
// numbers or an empty text from a failed worker make this return false.
bool decode(const std::string& text, int levels, LearnerRun& run) {
  std::istringstream in(text);
  run.levelTries.assign(static_cast<std::size_t>(levels), 0);
  run.winTries.assign(static_cast<std::size_t>(levels), 0);
  in >> run.tries >> run.deadPours >> run.countsShown;
  for (int& t : run.levelTries) in >> t;
  for (int& t : run.winTries) in >> t;
  return static_cast<bool>(in);
}

std::string row(const char* name, const TriesSummary& s) {
  const auto share = [&s](int n) {
    char text[16];
    // Rounds to the nearest whole percent: 2 of 3 runs gives (200 + 1) / 3 = 67.
    std::snprintf(text, sizeof text, "%d %%", s.runs ? (100 * n + s.runs / 2) / s.runs : 0);
    return std::string(text);
  };
  const auto tries = [](int n) { return n > 0 ? std::to_string(n) : std::string("-"); };
  return std::string("| ") + name + " | " + std::to_string(s.runs) + " | " +
         std::to_string(s.through) + " | " + tries(s.median) + " | " + tries(s.ninetieth) + " | " +
         share(s.withinThree) + " | " + share(s.withinFive) + " | " + tries(s.most) + " |\n";
}

std::string table(const char* what, const std::vector<LearnerRun>& runs, int levels,
                  std::vector<int> LearnerRun::*field) {
  std::string md = std::string("| ") + what +
                   " | runs | won it | median | 90 % | within 3 | within 5 | most |\n"
                   "|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (int k = 0; k < levels; ++k) {
    std::vector<int> tries;
    for (const LearnerRun& run : runs) {
      // A run played level k + 1 when it won the one before (or k is the first).
      const std::vector<int>& t = run.*field;
      // Tries of 3, 0 for levels 1 and 2 count in the first two rows but not in the third, which
      // that run never reached.
      if (k == 0 || t[static_cast<std::size_t>(k - 1)] > 0)
        tries.push_back(t[static_cast<std::size_t>(k)]);
    }
    md += row(std::to_string(k + 1).c_str(), summarise(tries));
  }
  return md;
}

}  // namespace

TriesSummary summarise(const std::vector<int>& tries) {
  TriesSummary s;
  s.runs = static_cast<int>(tries.size());
  std::vector<int> sorted;
  sorted.reserve(tries.size());
  // Unfinished runs sort last, as if they had needed endlessly many tries, so they push the
  // quantiles up instead of down.
  for (int t : tries) sorted.push_back(t > 0 ? t : std::numeric_limits<int>::max());
  std::sort(sorted.begin(), sorted.end());
  for (int t : tries) {
    if (t <= 0) continue;
    ++s.through;
    s.withinThree += t <= 3;
    s.withinFive += t <= 5;
    s.most = std::max(s.most, t);
  }
  // The smallest number of tries that at least this share of the runs needed no more than.
  const auto quantile = [&sorted](double share) {
    if (sorted.empty()) return 0;
    // Taking off a sliver makes a whole product pick the lower place: half of 4 runs gives index
    // 1, the second smallest, and half of 5 gives index 2, the middle one.
    const auto at =
        static_cast<std::size_t>(std::max(0.0, share * static_cast<double>(sorted.size()) - 1e-9));
    const int t = sorted[std::min(at, sorted.size() - 1)];
    // A quantile that lands on an unfinished run goes back to 0, which the table shows as a dash.
    // For tries 2, 0, 5 the median is 5 and the 90 % figure is a dash.
    return t == std::numeric_limits<int>::max() ? 0 : t;
  };
  s.median = quantile(0.5);
  s.ninetieth = quantile(0.9);
  return s;
}

std::string reportMarkdown(const std::vector<LearnerRun>& runs, const LearnerReportOptions& o) {
  int dead = 0;
  int counted = 0;
  for (const LearnerRun& run : runs) {
    dead += run.deadPours;
    counted += run.countsShown;
  }
  char head[256];
  std::snprintf(head, sizeof head,
                "`quillmoor_autoplay --learner --seeds %d --levels %d`: seeds 1 to %d, each a\n"
                "fresh install played until the screen shows \"Level : %d\" (at most %d jars).\n\n",
                o.seeds, o.levels, o.seeds, o.levels + 1, LearnerOptions{}.mostTries);
  std::string md = head;
  md +=
      "Tries to get through each level, from the first time the screen shows it to the first\n"
      "time it shows the next (a failure starts again at level 1, and the climb back counts):\n\n";
  md += table("Level", runs, o.levels, &LearnerRun::levelTries);
  md += "\nTries to fill each new jar, counted from the win before:\n\n";
  md += table("Jar filled", runs, o.levels, &LearnerRun::winTries);
  char tail[256];
  std::snprintf(tail, sizeof tail,
                "\nPours that poured nothing (nothing judged): %d in all. Runs whose screen\n"
                "showed a count of fish: %d of %zu.\n",
                dead, counted, runs.size());
  md += tail;
  return md;
}

bool printLearnerReport(const LearnerReportOptions& o) {
  const std::vector<std::string> texts = runForked(
      o.seeds, o.jobs,
      [&o](int i) {
        LearnerOptions learner;
        // Items count from 0 but seeds from 1.
        learner.seed = static_cast<std::uint32_t>(i + 1);
        learner.levels = o.levels;
        learner.assets = o.assets;
        return encode(runLearner(learner));
      },
      [&o](int i, const std::string& text) {
        LearnerRun run;
        std::fprintf(stderr, "seed %3d  %s\n", i + 1,
                     decode(text, o.levels, run) ? describe(run).c_str() : "(worker failed)");
      });
  std::vector<LearnerRun> runs;
  bool ok = true;
  for (const std::string& text : texts) {
    LearnerRun run;
    // decode stands first so that every text is read even after one has failed. A failed run stays
    // in the list with zero tries and counts as one that never passed level 1.
    ok = decode(text, o.levels, run) && ok;
    runs.push_back(run);
  }
  std::fputs(reportMarkdown(runs, o).c_str(), stdout);
  return ok;
}

}  // namespace autoplay
