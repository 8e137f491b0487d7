/*
 * Turns the program's arguments into a CommandLine, or into a failure that says what was wrong. A
 * table in parseCommandLine ties each option to a flag field or to a function that checks the
 * option's text and stores the result. Rules between options wait until everything has been read,
 * so they hold whatever order the options come in. The first failure ends the work, and the
 * half-filled CommandLine is dropped with it. The help text is written by hand, apart from the
 * table.
 */
#include "command_line.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/cli/option_parser.h"
#include "engine/parse_number.h"
#include "engine/standins/desktop_ads.h"

namespace desktop {

namespace {

constexpr int kMaxWindowSide = 16384;

// Zero is accepted, since a picture may be wanted at the very start; takeSeconds adds its own
// stricter test.
std::optional<double> parseSeconds(std::string_view text) {
  const auto value = engine::parseNumber<double>(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// Messages are appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
// "literal" + std::string.
std::string message(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out.append(part);
  return out;
}

engine::Result<> takeSeconds(CommandLine& o, std::string_view v) {
  auto s = parseSeconds(v);
  if (!s || *s <= 0) return engine::cli::wants("--seconds", "a positive number of seconds", v);
  o.seconds = *s;
  return {};
}

engine::Result<> takeShotTimes(CommandLine& o, std::string_view v) {
  // A repeated option replaces the earlier list instead of adding to it.
  o.shotTimes.clear();
  std::size_t start = 0;
  // The test is <= so that the text after a last comma is examined too, even when it is empty. For
  // "0.5,2" the items start at 0 and 4; start then becomes 6, past the size of 5, and the loop
  // ends.
  while (start <= v.size()) {
    // With no comma left, find returns npos, the largest size_t, and min turns that into the end
    // of the text.
    const std::size_t comma = std::min(v.find(',', start), v.size());
    const std::string_view item = v.substr(start, comma - start);
    auto t = parseSeconds(item);
    if (!t) return engine::cli::wants("--shot-times", "game seconds like 0.5,2,10", item);
    o.shotTimes.push_back(*t);
    start = comma + 1;
  }
  // crossCheck takes the last entry as the latest time, so the list has to be in order: "10,2" is
  // kept as 2, 10.
  std::sort(o.shotTimes.begin(), o.shotTimes.end());
  return {};
}

engine::Result<> takeSeed(CommandLine& o, std::string_view v) {
  auto s = engine::parseNumber<std::uint32_t>(v);
  if (!s) return engine::cli::wants("--seed", "a whole number from 0 to 4294967295", v);
  o.seed = *s;
  return {};
}

engine::Result<> takeWindow(CommandLine& o, std::string_view v) {
  const std::size_t x = v.find_first_of("xX");
  const engine::Failure bad =
      engine::cli::wants("--window", "WIDTHxHEIGHT in pixels like 540x924", v);
  // Has to come before the split: npos + 1 wraps to 0, so without this test "540" would be read as
  // both width and height and pass as 540x540.
  if (x == std::string_view::npos) return bad;
  auto w = engine::parseNumber<int>(v.substr(0, x));
  auto h = engine::parseNumber<int>(v.substr(x + 1));
  // Both limits are inclusive, so a side may be 1 or 16384. The fields are written only after both
  // sides pass, never one alone.
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindowSide || *h > kMaxWindowSide) return bad;
  o.windowWidth = *w;
  o.windowHeight = *h;
  return {};
}

engine::Result<> takeFolder(std::filesystem::path& field, std::string_view name,
                            std::string_view v) {
  // Only an empty name is refused here; whether the folder exists is not looked at.
  if (v.empty()) return engine::fail(message({name, " wants a folder"}));
  field = std::filesystem::path(v);
  return {};
}

// Checked here, on a throwaway configuration, so that a mistake stops the player before it
// touches the data folder; the stand-ins apply the text again over the saved settings.
engine::Result<> takeAds(CommandLine& o, std::string_view v) {
  engine::standins::DesktopAdsConfig probe;
  if (const auto applied = probe.apply(v); !applied) {
    return engine::fail(message({"--ads: ", applied.error()}));
  }
  // Keeps its own copy of the text, as v is only a view of the argument.
  o.ads = std::string(v);
  return {};
}

// Rules that tie options together, checked once everything is read.
engine::Result<> crossCheck(const CommandLine& o) {
  if (!o.shotTimes.empty() && o.screenshotDir.empty()) {
    return engine::fail("--shot-times needs --screenshot DIR to know where the pictures go");
  }
  // Only the latest shot needs testing. A shot at exactly the end is allowed: with --seconds 10, a
  // time of 10 passes and 10.5 fails. Without --seconds there is no limit to compare with.
  if (o.seconds && !o.shotTimes.empty() && o.shotTimes.back() > *o.seconds) {
    return engine::fail(message({"shot time ", std::to_string(o.shotTimes.back()),
                                 " s is past --seconds ", std::to_string(*o.seconds)}));
  }
  return {};
}

}  // namespace

engine::Result<CommandLine> parseCommandLine(std::span<const std::string_view> args) {
  CommandLine o;
  // Adapts a take function to the one-argument form the table holds. The inner lambda copies the
  // function pointer but refers to o, so the table must not outlive o; here both are locals of
  // this call.
  const auto value = [&o](engine::Result<> (*take)(CommandLine&, std::string_view)) {
    return [&o, take](std::string_view v) { return take(o, v); };
  };
  const auto folder = [](std::filesystem::path& field, std::string_view name) {
    // field refers to a member of o, so it has the same lifetime limit, while name views a string
    // literal and stays valid.
    return [&field, name](std::string_view v) { return takeFolder(field, name, v); };
  };
  const engine::cli::Option options[] = {
      engine::cli::flag("--help", o.help, 'h'),
      engine::cli::flag("--version", o.version),
      engine::cli::flag("--headless", o.headless),
      {"--seconds", true, value(takeSeconds)},
      {"--shot-times", true, value(takeShotTimes)},
      {"--seed", true, value(takeSeed)},
      {"--window", true, value(takeWindow)},
      {"--screenshot", true, folder(o.screenshotDir, "--screenshot")},
      {"--data-dir", true, folder(o.dataDir, "--data-dir")},
      {"--assets", true, folder(o.assets, "--assets")},
      {"--ads", true, value(takeAds)},
  };
  if (auto read = engine::cli::parse(args, options); !read) return engine::fail(read.error());
  if (auto checked = crossCheck(o); !checked) return engine::fail(checked.error());
  return o;
}

std::string usageText(std::string_view program) {
  // Raw strings print their line breaks and spaces as typed; the indent before each example's
  // program name is the end of the piece before it. Options and defaults are plain text here, so a
  // change to the table above has to be repeated by hand.
  return message({"Usage: ", program, R"( [options]

Plays Quillmoor in a window. Drag to pour fish into the jar, lift to drop them.
Keys: Escape/Backspace back, F11 fullscreen, F12 screenshot, F3 frame time, F4 physics outlines.

Options:
  --headless            no window: run the game's frames as fast as the CPU allows
  --seconds N           quit after N seconds of game time (headless default: 5, or the last
                        shot time when that is later)
  --screenshot DIR      folder for screenshots (F12, and the shots below)
  --shot-times T1,T2..  also save the frames at these game times in seconds (needs --screenshot;
                        headless without it: one shot at the end)
  --seed N              seed of the game's random engine (same seed, same game)
  --data-dir DIR        folder of the saved progress (default: $XDG_DATA_HOME/quillmoor)
  --assets DIR          folder of the game's data (pictures, sounds, font); default: the
                        data installed beside the program, else the build tree's
  --window WxH          window (or headless frame) size in pixels, default 540x924; a window of
                        another shape shows the game letterboxed
  --ads K=V,...         the stand-in rewarded video: fill=fills|no-fill|never-answers,
                        video_seconds=N, worker_thread=on|off, app_id=..., unit.rewarded=...
  --version             the version
  --help                this text

Examples:
  )",
                  program, R"( --headless --seconds 10 --screenshot shots --shot-times 1,5,10
  )",
                  program, R"( --window 360x960 --data-dir /tmp/quill
Exit codes: 0 done, 1 could not start (no display, no window) or a screenshot could not be
saved, 2 bad command line (also a folder it names that cannot be made or written) or no
game data.
)"});
}

}  // namespace desktop
