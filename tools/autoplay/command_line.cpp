#include "command_line.h"

#include <string_view>

#include "engine/parse_number.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"

namespace autoplay {

namespace {

// Reads the whole of `text` into `out`; false (and `out` as it was) when it is not a number.
template <class Number>
bool readInto(std::string_view text, Number& out) {
  const auto value = engine::parseNumber<Number>(text);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace

const char* usageText() {
  return R"(Usage:
  quillmoor_autoplay --levels N [--seed S] [--count C] [--frames DIR [--every SECONDS]]
  quillmoor_autoplay --jar J --count C [--frames DIR [--every SECONDS]]
  quillmoor_autoplay --sweep J
      one jar with every count from 10 to 150: one letter per count (a line of the table)
  quillmoor_autoplay --table [--jobs K]
  quillmoor_autoplay --shots DIR
      pictures of a fresh install's first level (before the pour, puffing, the won dial)
      and of the game-over screen
  quillmoor_autoplay --learner [--seeds N] [--levels L] [--jobs K]
      a new player who learns from what the screen says, from a fresh install for each seed
      1..N (default 100) until level L + 1 (default 5): one line per seed on stderr, the
      tries each level took as Markdown (docs/learner.md)
Options: --assets DIR (asset folder), --physics SUBSTEPS,ITERATIONS (try other solver
settings for the play area's world), --help.
Prints one line per level: jar, fish poured, puffed, outcome, game time.
)";
}

ParsedOptions parseOptions(int argc, char** argv) {
  ParsedOptions out;
  Options& o = out.options;
  bool modeGiven = false;
  bool learner = false;
  bool levelsGiven = false;
  std::string_view notForLearner;  // an option that sets what the learner chooses itself
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string_view v;
    bool ok = true;
    if (arg == "--help" || arg == "-h") {
      o.mode = Mode::kHelp;
      return out;
    } else if (arg == "--table") {
      o.mode = Mode::kTable;
      modeGiven = true;
    } else if (arg == "--learner") {
      learner = true;
    } else if (arg == "--seeds") {
      ok = value(v) && readInto(v, o.seeds) && o.seeds > 0;
    } else if (arg == "--levels") {
      o.mode = Mode::kLevels;
      modeGiven = true;
      levelsGiven = true;
      ok = value(v) && readInto(v, o.levels) && o.levels > 0;
    } else if (arg == "--jar" || arg == "--sweep") {
      o.mode = arg == "--jar" ? Mode::kJar : Mode::kSweep;
      modeGiven = true;
      ok = value(v) && readInto(v, o.jar) && jars::hasRow(o.jar);
    } else if (arg == "--seed") {
      notForLearner = "--seed";
      ok = value(v) && readInto(v, o.seed);
    } else if (arg == "--count") {
      notForLearner = "--count";
      ok = value(v) && readInto(v, o.count) && o.count >= PlayArea::kFewestFish &&
           o.count <= PlayArea::kMostFish;
    } else if (arg == "--jobs") {
      ok = value(v) && readInto(v, o.jobs) && o.jobs >= 0;
    } else if (arg == "--every") {
      notForLearner = "--every";
      ok = value(v) && readInto(v, o.frameEvery) && o.frameEvery > 0;
    } else if (arg == "--shots") {
      o.mode = Mode::kShots;
      modeGiven = true;
      ok = value(v) && !v.empty();
      o.framesDir = v;
    } else if (arg == "--frames") {
      notForLearner = "--frames";
      ok = value(v) && !v.empty();
      o.framesDir = v;
    } else if (arg == "--physics") {
      notForLearner = "--physics";
      const std::size_t comma = v.npos;
      ok = value(v);
      const std::size_t at = ok ? v.find(',') : comma;
      ok = at != comma && readInto(v.substr(0, at), o.substeps) &&
           readInto(v.substr(at + 1), o.iterations) && o.substeps > 0 && o.iterations > 0;
    } else if (arg == "--assets") {
      ok = value(v) && !v.empty();
      o.assets = v;
    } else {
      out.error = "unknown option '" + std::string(arg) + "'";
      return out;
    }
    if (!ok) {
      out.error = "bad or missing value for " + std::string(arg) +
                  (arg == "--jar" || arg == "--sweep"
                       ? " (a jar a level can draw: 1..50 without 8, 16, 19, 25, 29, 30)"
                   : arg == "--count" ? " (10 to 150 fish)"
                                      : "");
      return out;
    }
  }
  if (learner) {
    if (modeGiven && o.mode != Mode::kLevels) {
      out.error = "--learner is a mode of its own: leave out --jar, --sweep, --table and --shots";
    } else if (!notForLearner.empty()) {
      out.error = std::string(notForLearner) +
                  " does not go with --learner: it plays seeds 1..N (--seeds N) with the "
                  "game's own physics, saves no frames and chooses its own pours";
    }
    o.mode = Mode::kLearner;
    if (!levelsGiven) o.levels = 5;
    return out;
  }
  if (!modeGiven) {
    out.error = "say --levels N, --jar J, --sweep J, --table, --shots DIR or --learner";
  }
  return out;
}

}  // namespace autoplay
