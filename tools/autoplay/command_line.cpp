/*
 * Arguments become an Options value in two stages. First a table of handlers checks each value by
 * itself and writes it straight into the options, with local flags noting what was given. Then,
 * once all arguments are read, the rules between options are applied: help first, then the
 * learner's restrictions, then the demand for a mode. Bad input comes back as a failure carrying
 * the message for the user.
 */
#include "command_line.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/cli/option_parser.h"
#include "engine/parse_number.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"

namespace autoplay {

namespace {

using engine::cli::wants;

// Reads the whole of `text` into `out` when it is a number that `fits`; else the failure
// `option wants what, not 'text'`.
template <class Number, class Fits>
engine::Result<> readInto(std::string_view option, std::string_view what, std::string_view text,
                          Number& out, Fits fits) {
  // `fits` sees only a value that parsed, and `out` keeps its old value on failure.
  const auto value = engine::parseNumber<Number>(text);
  if (!value || !fits(*value)) return wants(option, what, text);
  out = *value;
  return {};
}

// Callers name the type, as in positive<int>, because a bare template name cannot be passed as the
// `fits` argument.
bool positive(auto n) { return n > 0; }

// Only an empty name is refused; whether the folder exists is not looked at here.
engine::Result<> readFolder(std::string_view option, std::string_view text,
                            std::filesystem::path& out) {
  if (text.empty()) return engine::fail(std::string(option) + " wants a folder");
  out = text;
  return {};
}

}  // namespace

// The numbers here are typed by hand: the 10 to 150 fish are checked against PlayArea's constants
// and the learner's 5 levels are set in parseOptions(), so a change there must be repeated in this
// text.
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

engine::Result<Options> parseOptions(std::span<const std::string_view> args) {
  Options o;
  bool help = false;
  // Kept apart from o.mode, whose initial value could not be told from a choice by the user.
  bool modeGiven = false;
  bool learner = false;
  bool levelsGiven = false;
  std::string_view notForLearner;  // an option that sets what the learner chooses itself
  // Each call overwrites the mode before it, so the last handler to run decides.
  const auto mode = [&](Mode m) {
    o.mode = m;
    modeGiven = true;
  };
  const auto jar = [&o](std::string_view option, std::string_view v) {
    return readInto(option, "a jar a level can draw (1..50 without 8, 16, 19, 25, 29, 30)", v,
                    o.jar, jars::hasRow);
  };
  const engine::cli::Option options[] = {
      engine::cli::flag("--help", help, 'h'),
      {"--table", false,
       [&](std::string_view) -> engine::Result<> {
         mode(Mode::kTable);
         return {};
       }},
      engine::cli::flag("--learner", learner),
      {"--seeds", true,
       [&](std::string_view v) {
         return readInto("--seeds", "a positive number of seeds", v, o.seeds, positive<int>);
       }},
      {"--levels", true,
       [&](std::string_view v) {
         mode(Mode::kLevels);
         // Lets the learner tell a requested number of levels from the one Options starts with.
         levelsGiven = true;
         return readInto("--levels", "a positive number of levels", v, o.levels, positive<int>);
       }},
      {"--jar", true,
       [&](std::string_view v) {
         mode(Mode::kJar);
         return jar("--jar", v);
       }},
      {"--sweep", true,
       [&](std::string_view v) {
         mode(Mode::kSweep);
         return jar("--sweep", v);
       }},
      {"--seed", true,
       [&](std::string_view v) {
         // The view points at a literal, so it outlives the handler. A later option of this kind
         // replaces it, and the error names just that one.
         notForLearner = "--seed";
         // The range comes from the 32-bit type itself, so every number that parses is accepted, 0
         // included.
         return readInto("--seed", "a whole number from 0 to 4294967295", v, o.seed,
                         [](std::uint32_t) { return true; });
       }},
      {"--count", true,
       [&](std::string_view v) {
         notForLearner = "--count";
         return readInto("--count", "10 to 150 fish", v, o.count, [](int c) {
           return c >= PlayArea::kFewestFish && c <= PlayArea::kMostFish;
         });
       }},
      {"--jobs", true,
       [&](std::string_view v) {
         return readInto("--jobs", "a number of processes (0: one per processor)", v, o.jobs,
                         [](int j) { return j >= 0; });
       }},
      {"--every", true,
       [&](std::string_view v) {
         notForLearner = "--every";
         return readInto("--every", "a positive number of seconds", v, o.frameEvery,
                         positive<double>);
       }},
      {"--shots", true,
       [&](std::string_view v) {
         mode(Mode::kShots);
         // Shares o.framesDir with --frames. No notForLearner is needed, as the mode set above
         // already clashes with --learner.
         return readFolder("--shots", v, o.framesDir);
       }},
      {"--frames", true,
       [&](std::string_view v) {
         notForLearner = "--frames";
         return readFolder("--frames", v, o.framesDir);
       }},
      {"--physics", true,
       [&](std::string_view v) -> engine::Result<> {
         notForLearner = "--physics";
         // "4,8" splits into substeps 4 and iterations 8. Both halves are checked before either is
         // stored, so the pair is never half changed.
         const std::size_t comma = v.find(',');
         const engine::Failure bad =
             wants("--physics", "SUBSTEPS,ITERATIONS, two positive whole numbers", v);
         if (comma == std::string_view::npos) return bad;
         const auto substeps = engine::parseNumber<int>(v.substr(0, comma));
         const auto iterations = engine::parseNumber<int>(v.substr(comma + 1));
         if (!substeps || !iterations || *substeps <= 0 || *iterations <= 0) return bad;
         o.substeps = *substeps;
         o.iterations = *iterations;
         return {};
       }},
      {"--assets", true, [&](std::string_view v) { return readFolder("--assets", v, o.assets); }},
  };
  if (auto read = engine::cli::parse(args, options); !read) return engine::fail(read.error());
  // Whatever else was read is dropped for a default Options. Coming before the mode checks, this
  // lets --help stand alone, but a failed parse has already returned.
  if (help) return Options{};
  if (learner) {
    // --levels is let through although it sets a mode, because the learner uses its number as the
    // last level to reach.
    if (modeGiven && o.mode != Mode::kLevels) {
      return engine::fail(
          "--learner is a mode of its own: leave out --jar, --sweep, --table and --shots");
    }
    if (!notForLearner.empty()) {
      return engine::fail(std::string(notForLearner) +
                          " does not go with --learner: it plays seeds 1..N (--seeds N) with the "
                          "game's own physics, saves no frames and chooses its own pours");
    }
    // Set only now, since the flag merely turned on a bool and --levels may have put kLevels here.
    o.mode = Mode::kLearner;
    if (!levelsGiven) o.levels = 5;
    return o;
  }
  // Options such as --count or --seed choose no mode, so by themselves they end here.
  if (!modeGiven) {
    return engine::fail("say --levels N, --jar J, --sweep J, --table, --shots DIR or --learner");
  }
  return o;
}

}  // namespace autoplay
