// quillmoor_autoplay: plays level mode headless through real touches.
//
//   quillmoor_autoplay --levels N [--seed S] [--count C] [--frames DIR]
//       N levels from a fresh install, C fish each (default 60); after a failure the bot
//       taps replay on the game-over screen.
//   quillmoor_autoplay --jar J --count C [--frames DIR]
//       one level of jar J with C fish.
//   quillmoor_autoplay --sweep J
//       jar J with every count from 10 to 150, one letter per count.
//   quillmoor_autoplay --table [--jobs K]
//       the solvability table of every jar a level can draw (docs/jars.md).
//   quillmoor_autoplay --shots DIR
//       offscreen pictures of a level and of the game-over screen.
//   quillmoor_autoplay --learner [--seeds N] [--levels L]
//       a new player learning from the screen, over seeds 1..N (docs/learner.md).
//
// One line per level: jar, fish poured, puffed, outcome, game time.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "frame_saver.h"
#include "jar_run.h"
#include "learner_report.h"
#include "level_run.h"
#include "showcase.h"
#include "table.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = autoplay::parseOptions(args);
  if (!parsed) {
    std::fprintf(stderr,
                 "quillmoor_autoplay: %s\nTry 'quillmoor_autoplay --help' for the options.\n",
                 parsed.error().c_str());
    return 2;
  }
  const autoplay::Options& o = *parsed;
  autoplay::JarRunOptions run;
  run.assets = o.assets;
  run.substeps = o.substeps;
  run.iterations = o.iterations;
  switch (o.mode) {
    case autoplay::Mode::kHelp:
      std::fputs(autoplay::usageText(), stdout);
      return 0;
    case autoplay::Mode::kTable:
      return autoplay::printTable(o.jobs, run) ? 0 : 1;
    case autoplay::Mode::kShots:
      return autoplay::saveShowcase(o.framesDir, o.assets) ? 0 : 1;
    case autoplay::Mode::kSweep:
      std::printf("%s\n", autoplay::sweepJar(o.jar, run).outcomes.c_str());
      return 0;
    case autoplay::Mode::kJar: {
      autoplay::FrameSaver frames(o.framesDir, o.frameEvery);
      run.prepare = [&frames](engine::testing::Harness& h, autoplay::Autoplayer& bot) {
        frames.attach(h, bot);
      };
      const autoplay::LevelResult r = autoplay::playJar(o.jar, o.count, run);
      std::printf("%s\n", autoplay::describe(r).c_str());
      return r.outcome == autoplay::Outcome::kUnfinished ? 1 : 0;
    }
    case autoplay::Mode::kLevels:
      return autoplay::playLevels(o) ? 0 : 1;
    case autoplay::Mode::kLearner: {
      autoplay::LearnerReportOptions report;
      report.seeds = o.seeds;
      report.levels = o.levels;
      report.jobs = o.jobs;
      report.assets = o.assets;
      return autoplay::printLearnerReport(report) ? 0 : 1;
    }
  }
  return 2;
}
