// A player's phone dies or the game is killed while it is saving: whatever a flush reported as
// done must still be there afterwards, and the file must never be left damaged.

#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "log_text.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::errorText;
using testing::TempFolder;

// Runs in the forked child: flushes forever, telling the parent each value once it is saved.
[[noreturn]] void flushStorm(const std::filesystem::path& file, int reportFd) {
  SettingsStore settings(file);
  for (int i = settings.getInt("n") + 1;; ++i) {
    settings.setInt("n", i);
    // A few kilobytes that change with every flush, so a torn write cannot look whole.
    settings.setString("padding", std::string(4096 + static_cast<std::size_t>(i % 97),
                                              static_cast<char>('a' + i % 26)));
    if (!settings.flush()) ::_exit(2);
    if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
  }
}

// Reads one reported value; 0 once the child is gone and every report was read.
int nextReport(int readFd) {
  int value = 0;
  return ::read(readFd, &value, sizeof value) == sizeof value ? value : 0;
}

// Each round kills the child once it has reported a number of flushes drawn from a fixed seed,
// so the storm does not depend on how fast the machine is; where in its next flush the kill
// lands is up to the scheduler, which is the point.
TEST(SettingsCrash, AProcessKilledDuringAStormOfFlushesLosesNothingFlushed) {
  std::mt19937 random(20241224);
  TempFolder folder;
  const auto file = folder / "settings.dat";
  int before = 0;  // the value on disk when the round starts

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      flushStorm(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    const int reports = std::uniform_int_distribution<int>(1, 30)(random);
    int flushed = 0;
    for (int seen = 0; seen < reports; ++seen) {
      flushed = nextReport(pipeFds[0]);
      ASSERT_NE(flushed, 0) << "the child stopped after " << seen << " flushes";
      if (seen == 0) {
        EXPECT_EQ(flushed, before + 1) << "the values go on from the one on disk";
      }
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
    for (int late = nextReport(pipeFds[0]); late != 0; late = nextReport(pipeFds[0])) {
      flushed = late;
    }
    ::close(pipeFds[0]);

    ScopedLogCapture log;
    const SettingsStore reopened(file);
    EXPECT_EQ(errorText(log), "") << "the file was left damaged";
    EXPECT_GE(reopened.getInt("n"), flushed);
    // The value written at most one flush after the last report: the kill may land after the
    // rename but before the report.
    EXPECT_LE(reopened.getInt("n"), flushed + 1);
    before = reopened.getInt("n");
  }
  // Reopening also cleared what the killed flushes left behind.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path(), file);
  }
}

}  // namespace
}  // namespace engine
