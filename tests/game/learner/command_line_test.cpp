// The autoplayer's command line: each mode and what it reads, the learner's own rules, and each
// mistake named in the player's wording.

#include "command_line.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace autoplay {
namespace {

// Taking a vector lets each test write its arguments as a brace list. The views point at string
// literals, which live as long as the program, so the result may be used after the list is gone.
engine::Result<Options> parse(std::vector<std::string_view> args) { return parseOptions(args); }

TEST(AutoplayCommandLine, EachModeReadsItsOptions) {
  // Mixes the two ways of giving a value, `--levels 3` and `--seed=7`; the pair 4,20 is split into
  // substeps and iterations.
  const auto levels = parse({"--levels", "3", "--seed=7", "--count", "80", "--frames", "f",
                             "--every", "0.5", "--assets", "res", "--physics", "4,20"});
  ASSERT_TRUE(levels.ok()) << levels.error();
  EXPECT_EQ(levels->mode, Mode::kLevels);
  EXPECT_EQ(levels->levels, 3);
  EXPECT_EQ(levels->seed, 7u);
  EXPECT_EQ(levels->count, 80);
  EXPECT_EQ(levels->framesDir, "f");
  EXPECT_EQ(levels->frameEvery, 0.5);
  EXPECT_EQ(levels->assets, "res");
  EXPECT_EQ(levels->substeps, 4);
  EXPECT_EQ(levels->iterations, 20);

  EXPECT_EQ(parse({"--jar", "12", "--count", "40"})->jar, 12);
  EXPECT_EQ(parse({"--sweep", "3"})->mode, Mode::kSweep);
  EXPECT_EQ(parse({"--table", "--jobs", "2"})->jobs, 2);
  EXPECT_EQ(parse({"--shots", "s"})->mode, Mode::kShots);
  // Help wins over a mode given beside it.
  EXPECT_EQ(parse({"--help", "--table"})->mode, Mode::kHelp);
  EXPECT_EQ(parse({"-h"})->mode, Mode::kHelp);

  const auto learner = parse({"--learner", "--seeds", "4"});
  ASSERT_TRUE(learner.ok()) << learner.error();
  EXPECT_EQ(learner->mode, Mode::kLearner);
  EXPECT_EQ(learner->seeds, 4);
  EXPECT_EQ(learner->levels, 5);  // the learner's own default
  // A number given by hand replaces the default of 5, even when it stands before --learner.
  EXPECT_EQ(parse({"--levels", "2", "--learner"})->levels, 2);
}

TEST(AutoplayCommandLine, MistakesAreNamedAsThePlayersAre) {
  struct Case {
    std::vector<std::string_view> args;
    // A fragment that the error must contain; the rest of the message is not checked.
    std::string mentions;
  };
  // The fish limits are tried from just outside: 9 and 151 against a range of 10 to 150. Jar 8 is
  // refused although jars on both sides of it can be drawn, and `4,0` has both its numbers but a
  // zero for the iterations.
  const Case cases[] = {
      {{}, "say --levels N"},
      {{"--fast"}, "unknown option '--fast'"},
      {{"--table", "now"}, "unexpected argument 'now'"},
      {{"--levels"}, "--levels needs a value"},
      {{"--table=1"}, "--table takes no value"},
      {{"--levels", "0"}, "--levels wants a positive number of levels, not '0'"},
      {{"--jar", "8"}, "--jar wants a jar a level can draw"},
      {{"--sweep", "51"}, "--sweep wants a jar a level can draw"},
      {{"--jar", "1", "--count", "9"}, "--count wants 10 to 150 fish, not '9'"},
      {{"--jar", "1", "--count", "151"}, "--count wants 10 to 150 fish"},
      {{"--table", "--jobs", "-1"}, "--jobs wants"},
      {{"--levels", "1", "--every", "0"}, "--every wants a positive number of seconds"},
      {{"--levels", "1", "--physics", "4"}, "--physics wants SUBSTEPS,ITERATIONS"},
      {{"--levels", "1", "--physics", "4,0"}, "--physics wants SUBSTEPS,ITERATIONS"},
      {{"--shots="}, "--shots wants a folder"},
      {{"--learner", "--table"}, "--learner is a mode of its own"},
      {{"--learner", "--count", "60"}, "--count does not go with --learner"},
      {{"--learner", "--physics", "2,10"}, "--physics does not go with --learner"},
  };
  for (const Case& c : cases) {
    const auto p = parse(c.args);
    // Stops the test at the first command line that is accepted, since there is no error text to
    // search then.
    ASSERT_FALSE(p.ok()) << c.mentions;
    EXPECT_NE(p.error().find(c.mentions), std::string::npos) << "got: " << p.error();
  }
}

}  // namespace
}  // namespace autoplay
