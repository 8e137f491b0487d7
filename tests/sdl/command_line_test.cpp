// The player's command line: what each option sets, and a clear sentence for each mistake.

#include "command_line.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Takes a vector so a test can pass a braced list; the views point at string literals, which
// outlive the call.
engine::Result<CommandLine> parse(std::vector<std::string_view> args) {
  return parseCommandLine(args);
}

TEST(CommandLine, EveryOptionSetsItsField) {
  // A value may be the next argument (--seed 42) or follow an equals sign (--assets=res), and both
  // spellings are mixed here. The shot times go in out of order, so the check below proves the
  // sorting.
  const auto p =
      parse({"--headless", "--seconds", "12.5", "--screenshot", "shots", "--shot-times=3,0.5,10",
             "--seed", "42", "--data-dir", "/tmp/d", "--assets=res", "--window", "640x480"});
  ASSERT_TRUE(p.ok()) << p.error();
  const CommandLine& o = *p;
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.help);
  EXPECT_EQ(o.seconds, 12.5);
  EXPECT_EQ(o.screenshotDir, "shots");
  EXPECT_EQ(o.shotTimes, (std::vector<double>{0.5, 3, 10}));  // sorted
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assets, "res");
  EXPECT_EQ(o.windowWidth, 640);
  EXPECT_EQ(o.windowHeight, 480);

  // An empty command line is valid and leaves seconds unset; an explicit 0 is a mistake, as the
  // table in the next test shows.
  const auto none = parse({});
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->headless);
  EXPECT_FALSE(none->seconds);
  EXPECT_TRUE(parse({"-h"})->help);
  EXPECT_TRUE(parse({"--version"})->version);
  EXPECT_FALSE(none->version);
  // The largest 32-bit value is still a valid seed; 4294967296, one more, is refused in the next
  // test.
  EXPECT_EQ(parse({"--seed", "4294967295"})->seed, 4294967295u);
}

TEST(CommandLine, MistakesAreNamed) {
  struct Case {
    std::vector<std::string_view> args;
    std::string mentions;
  };
  // A bare -- ends the options, so the --headless after it counts as a stray argument. Some rows
  // break a rule between options: shot times need --screenshot, and a shot at 20 s lies past a run
  // of 10 s.
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--", "--headless"}, "unexpected argument '--headless'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "ten"}, "not 'ten'"},
      {{"--seconds", "0"}, "positive"},
      {{"--seconds", "-3"}, "not '-3'"},
      {{"--seconds", "inf"}, "not 'inf'"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--window", "640"}, "WIDTHxHEIGHT"},
      {{"--window", "0x480"}, "WIDTHxHEIGHT"},
      {{"--window", "640x480x2"}, "WIDTHxHEIGHT"},
      {{"--window=99999x10"}, "WIDTHxHEIGHT"},
      {{"--screenshot", "s", "--shot-times", "1,,2"}, "--shot-times"},
      {{"--shot-times", "1"}, "needs --screenshot"},
      {{"--screenshot", "s", "--shot-times", "1,20", "--seconds", "10"}, "past --seconds"},
      {{"--data-dir="}, "--data-dir wants a folder"},
      {{"--ads", "fill=sometimes"}, "--ads: fill must be"},
      {{"--ads=video_seconds"}, "--ads: 'video_seconds' is not key=value"},
  };
  for (const Case& c : cases) {
    const auto p = parse(c.args);
    EXPECT_FALSE(p.ok()) << c.mentions;
    // Only a fragment has to match, so the wording around it may change, but the fragment must
    // still tell which check refused the input.
    EXPECT_NE(p.error().find(c.mentions), std::string::npos) << "got: " << p.error();
  }
}

TEST(CommandLine, HelpNamesEveryOption) {
  const std::string text = usageText("quillmoor");
  // The list is kept by hand: an option is checked here only once its name is added.
  for (const char* option : {"--headless", "--seconds", "--screenshot", "--shot-times", "--seed",
                             "--data-dir", "--assets", "--window", "--version", "--help"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace desktop
