// The real player killed again and again while its first launch writes the store: the store is
// never left damaged, progress already saved is never lost, and the next whole launch finishes
// what a killed one began.

#include <fcntl.h>
#include <map>
#include <poll.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "log_text.h"
#include "player_process.h"
#include "temp_folder.h"

namespace {

using engine::SettingsStore;
using engine::testing::errorText;
using engine::testing::TempFolder;

// Starts the player headless on `dataDir`, quiet.
pid_t startPlayer(const std::filesystem::path& dataDir) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, 1);
  ::dup2(quiet, 2);
  ::execl(QUILL_PLAYER, QUILL_PLAYER, "--headless", "--seconds", "1", "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
  ::_exit(127);
}

// Runs the player on `dataDir` and kills it (kill -9) right after its `renames`-th flush
// renamed a store into place, or lets it end by itself when it does fewer. The kill point is a
// count of flushes, never a time (whether the kill then lands in the next flush or after the
// last is up to the scheduler). Returns true when the player was killed.
bool runAndKillAfterFlushes(const std::filesystem::path& dataDir, int renames) {
  const int watch = ::inotify_init1(IN_CLOEXEC);
  EXPECT_GE(watch, 0);
  EXPECT_GE(::inotify_add_watch(watch, dataDir.c_str(), IN_MOVED_TO), 0);
  const pid_t child = startPlayer(dataDir);
  EXPECT_GT(child, 0);
  const int exited = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  EXPECT_GE(exited, 0);

  int seen = 0;
  bool killed = false;
  while (!killed) {
    pollfd fds[2] = {{watch, POLLIN, 0}, {exited, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    if (fds[0].revents & POLLIN) {
      seen += player_test::readSaves(watch);
      if (seen >= renames) killed = ::kill(child, SIGKILL) == 0;
    } else if (fds[1].revents & POLLIN) {
      break;
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(exited);
  ::close(watch);
  if (!killed) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
  }
  return killed && WIFSIGNALED(status);
}

void putAll(SettingsStore& store, const std::map<std::string, int>& ints) {
  for (const auto& [key, value] : ints) store.setInt(key, value);
}

TEST(PlayerStorm, KilledDuringItsFlushesItNeverDamagesOrLosesTheStore) {
  const std::map<std::string, int> progress = {{"WhichJarCome", 9}, {"BestScore", 33}};
  std::mt19937 random(20241224);
  for (const bool withProgress : {false, true}) {
    SCOPED_TRACE(withProgress ? "a store with progress and no first-launch flag" : "a fresh one");
    TempFolder dataDir;
    const auto file = dataDir / "settings.dat";
    if (withProgress) {
      SettingsStore seeded(file);
      putAll(seeded, progress);
      seeded.setBool("Fishopen_4", true);
      ASSERT_TRUE(seeded.flush());
    }
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      runAndKillAfterFlushes(dataDir.path(), std::uniform_int_distribution<int>(1, 6)(random));
      engine::ScopedLogCapture log;
      const SettingsStore reopened(file);
      ASSERT_EQ(errorText(log), "") << "the store was left damaged";
      if (!withProgress) continue;
      for (const auto& [key, value] : progress) EXPECT_EQ(reopened.getInt(key), value) << key;
      EXPECT_TRUE(reopened.getBool("Fishopen_4"));
    }

    ASSERT_FALSE(runAndKillAfterFlushes(dataDir.path(), 1000));  // a whole launch
    const SettingsStore done(file);
    EXPECT_TRUE(done.getBool("PG_FirstTimeLaunch"));
    for (const char* key : {"WhichJarCome", "BestScore", "FishUnlock", "FirstOpenShop",
                            "FirstIndication", "WhichFishSelected"}) {
      EXPECT_TRUE(done.has(key)) << key << " was never written";
    }
    EXPECT_EQ(done.getInt("WhichJarCome"), withProgress ? 9 : 1);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
      EXPECT_EQ(entry.path(), file) << "left behind";
    }
  }
}

}  // namespace
