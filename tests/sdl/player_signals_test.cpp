// A kill, Ctrl+C, a closed terminal or a logout ends the game as closing its window does, in a
// window and headless: the frame under way finishes, the progress is flushed, the exit code is
// 0. A second signal while that happens ends it at once.

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "log_text.h"
#include "player_process.h"
#include "stop_signals.h"
#include "temp_folder.h"

namespace {

using engine::testing::errorText;
using engine::testing::TempFolder;
using player_test::PlayerProcess;

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

TEST(PlayerSignals, EachStopSignalEndsThePlayerWithItsProgressSavedAndExitCodeZero) {
  for (const bool headless : {true, false}) {
    for (const int number : kStopSignals) {
      SCOPED_TRACE(std::string(headless ? "headless, " : "in a window, ") + ::strsignal(number));
      TempFolder dataDir;
      std::vector<std::string> args = {"--seconds", "100000", "--data-dir", dataDir.path()};
      if (headless) args.insert(args.begin(), "--headless");
      // A window's player ends by shutting SDL's video down, which unloads the GL driver stack;
      // what those libraries held then looks lost to LeakSanitizer, which cannot even name them
      // (tests/lsan.supp). This test is about how the player ends, not about their memory.
      const std::vector<std::string> environment = {"ASAN_OPTIONS=detect_leaks=0"};
      PlayerProcess player(args, dataDir.path(),
                           headless ? std::vector<std::string>{} : environment);
      player.signal(number);
      const int status = player.wait();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

      engine::ScopedLogCapture log;
      const engine::SettingsStore saved(dataDir / "settings.dat");
      EXPECT_EQ(errorText(log), "");
      EXPECT_TRUE(saved.getBool("PG_FirstTimeLaunch"));
    }
  }
}

TEST(StopSignals, TheFirstSignalIsAMarkAndTheSecondEndsTheProcessAtOnce) {
  for (const int number : kStopSignals) {
    SCOPED_TRACE(::strsignal(number));
    EXPECT_EXIT(
        {
          const desktop::StopSignals signals;
          std::raise(number);
          std::_Exit(desktop::StopSignals::requested() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
          const desktop::StopSignals signals;
          std::raise(number);
          std::raise(number);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(number), "");
  }
}

}  // namespace
