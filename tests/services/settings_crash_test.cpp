// A player's phone dies or the game is killed while it is saving: whatever a flush reported as
// done must still be there afterwards, and the file must never be left damaged.

#include <chrono>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "stderr_capture.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::StderrCapture;
using testing::TempFolder;

// Runs in the forked child: flushes forever, telling the parent each value once it is saved.
[[noreturn]] void flushStorm(const std::filesystem::path& file, int reportFd) {
  SettingsStore settings(file);
  for (int i = 1;; ++i) {
    settings.setInt("n", i);
    // A few kilobytes that change with every flush, so a torn write cannot look whole.
    settings.setString("padding", std::string(4096 + static_cast<std::size_t>(i % 97),
                                              static_cast<char>('a' + i % 26)));
    if (!settings.flush()) ::_exit(2);
    if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
  }
}

// Reads every value the child managed to report; the pipe keeps them after the child is gone.
int lastReported(int readFd) {
  int last = 0;
  int value = 0;
  while (::read(readFd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

TEST(SettingsCrash, AProcessKilledDuringAStormOfFlushesLosesNothingFlushed) {
  std::random_device seedSource;
  const unsigned seed = seedSource();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));

  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const auto file = folder / "settings.dat";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      flushStorm(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    const auto lifetime =
        std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 250)(random));
    std::this_thread::sleep_for(lifetime);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
    const int flushed = lastReported(pipeFds[0]);
    ::close(pipeFds[0]);
    ASSERT_GT(flushed, 0) << "the child never finished a flush in " << lifetime.count() << " ms";

    StderrCapture stderrText;
    SettingsStore reopened(file);
    EXPECT_EQ(stderrText.text(), "") << "the file was left damaged";
    EXPECT_GE(reopened.getInt("n"), flushed);
    // The value written at most one flush after the last report: the kill may land after the
    // rename but before the report.
    EXPECT_LE(reopened.getInt("n"), flushed + 1);
  }
}

}  // namespace
}  // namespace engine
