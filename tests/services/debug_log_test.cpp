/*
 * Checks where a log line ends up: on stderr as "tag: message" when no sink is set, or in the
 * ScopedLogCapture opened last. The sink is shared by all threads, so a capture on the main thread
 * also receives what worker threads log. A test that changes the sink puts the earlier one back,
 * by leaving the capture's scope or by calling setLogSink({}).
 */
#include "engine/debug_log.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "stderr_capture.h"

namespace engine {
namespace {

TEST(DebugLog, WritesTagColonMessageToStderrByDefault) {
  testing::StderrCapture stderrText;
  debugLog("main", "Share Image Android");
  EXPECT_EQ(stderrText.text(), "main: Share Image Android\n");
}

TEST(DebugLog, CapturesNestKeepTheLevelAndPutThePreviousSinkBack) {
  ScopedLogCapture outer;
  debugLog("a", "1");
  {
    ScopedLogCapture inner;
    errorLog("b", "2");
    EXPECT_EQ(inner.lines(), (std::vector<LogLine>{{"b", "2", LogLevel::kError}}));
  }
  debugLog("c", "3");
  errorLog("d", "4");
  EXPECT_EQ(outer.lines(),
            (std::vector<LogLine>{{"a", "1"}, {"c", "3"}, {"d", "4", LogLevel::kError}}));
  EXPECT_EQ(outer.errors(), (std::vector<LogLine>{{"d", "4", LogLevel::kError}}));
}

TEST(DebugLog, QuietLogDropsDebugLinesButNotErrorsUntilTheDefaultComesBack) {
  testing::StderrCapture stderrText;
  quietLog();
  debugLog("main", "dropped");
  errorLog("settings", "flush failed");
  setLogSink({});
  debugLog("main", "kept");
  EXPECT_EQ(stderrText.text(), "settings: flush failed\nmain: kept\n");
}

TEST(DebugLog, LinesFromManyThreadsArriveWhole) {
  ScopedLogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) debugLog("thread" + std::to_string(t), std::to_string(i));
    });
  }
  for (auto& thread : threads) thread.join();
  const auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 800u);
  // Lines of different threads may interleave, but each thread's own lines must keep their order.
  // The digit that ends the tag picks that thread's counter, so "thread2" must bring 0, 1, 2 and
  // so on up to 199.
  std::vector<int> next(4, 0);
  for (const LogLine& line : lines) {
    const int t = line.tag.back() - '0';
    EXPECT_EQ(line.message, std::to_string(next[static_cast<std::size_t>(t)]++));
  }
}

}  // namespace
}  // namespace engine
