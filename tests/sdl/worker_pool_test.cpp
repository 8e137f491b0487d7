// The painters' thread pool: every task of every round runs exactly once, whoever takes it,
// however many helpers there are and however many are woken, and however many could be made.

#include "worker_pool.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace sdl_test {
namespace {

TEST(WorkerPool, EveryTaskOfEveryRoundRunsExactlyOnce) {
  struct Case {
    int helpers;
    int tasks;
    int woken;
  };
  const Case cases[] = {{0, 5, 0}, {1, 1, 1}, {3, 16, 1}, {3, 16, 99}, {8, 3, 99}, {15, 40, 4}};
  for (const Case& c : cases) {
    engine::sdl::WorkerPool pool(c.helpers);
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.tasks));
    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
      // Each round checks the one before it has wholly finished before it returned.
      pool.run(
          c.tasks,
          [&runs, round](int i) {
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].fetch_add(1), round);
          },
          c.woken);
    }
    for (const std::atomic<int>& n : runs) {
      EXPECT_EQ(n.load(), kRounds) << c.helpers << " helpers, " << c.tasks << " tasks";
    }
  }
}

// The address space the process uses now, in bytes (the first figure of /proc/self/statm).
rlim_t addressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Makes a pool of 64 helpers with room for a few thread stacks (8 MiB each) and not for 64,
// and runs a round on it: 0 when the pool is short of helpers and every task ran once.
int runShortOfThreads() {
  const rlimit cap{addressSpaceInUse() + (40u << 20), RLIM_INFINITY};
  ::setrlimit(RLIMIT_AS, &cap);
  engine::sdl::WorkerPool pool(64);
  std::vector<std::atomic<int>> runs(100);
  pool.run(100, [&runs](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
  bool eachOnce = pool.helpers() < 64;
  for (const std::atomic<int>& n : runs) eachOnce = eachOnce && n.load() == 1;
  return eachOnce ? 0 : 1;
}

TEST(WorkerPool, HelpersThatCannotBeMadeLeaveTheWorkToTheOthers) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a capped address space leaves AddressSanitizer no room for its shadow";
#endif
  EXPECT_EXIT(std::_Exit(runShortOfThreads()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace sdl_test
