// Two copies of the game on one data folder would each rewrite the store from their own memory,
// and the last to save would undo the other's won levels: a second player refuses to start.

#include <string>

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "player_process.h"
#include "temp_folder.h"

namespace {

using engine::testing::TempFolder;
using player_test::PlayerProcess;

TEST(PlayerOneCopy, ASecondPlayerOnTheSameDataFolderSaysSoInOneLineAndExitsTwo) {
  TempFolder dataDir;
  PlayerProcess first({"--headless", "--seconds", "100000", "--data-dir", dataDir.path()},
                      dataDir.path());
  const struct {
    const char* name;
    std::vector<std::string> mode;
  } modes[] = {{"headless", {"--headless"}}, {"in a window", {}}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.name);
    std::vector<std::string> args = m.mode;
    for (const char* a : {"--seconds", "1", "--data-dir"}) args.emplace_back(a);
    args.push_back(dataDir.path());
    PlayerProcess second(args);
    const int status = second.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "wait status " << status;
    EXPECT_EQ(second.errors(), "quillmoor: the data folder " + dataDir.path().string() +
                                   " is in use by another running copy of the game (two would "
                                   "overwrite each other's progress); close that one first\n");
  }

  // However the first one ends, the folder is free again.
  first.signal(SIGKILL);
  first.wait();
  PlayerProcess again({"--headless", "--seconds", "1", "--data-dir", dataDir.path()});
  const int status = again.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
}

// The tests and tools play through the harness; on a folder a running game holds they stop as a
// second copy of the game does, so no test or tool ever plays on a player's progress.
TEST(PlayerOneCopy, AHarnessOnAFolderARunningGameHoldsStopsWithTwo) {
  TempFolder dataDir;
  PlayerProcess game({"--headless", "--seconds", "100000", "--data-dir", dataDir.path()},
                     dataDir.path());
  engine::testing::HarnessOptions options;
  options.dataDir = dataDir.path();
  EXPECT_EXIT({ const engine::testing::Harness harness(options); }, ::testing::ExitedWithCode(2),
              "is in use by another running copy of the game");
}

}  // namespace
