// The painters' thread pool: every task of every round runs exactly once, whoever takes it,
// however many helpers there are and however many are woken.

#include "worker_pool.h"

#include <atomic>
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

}  // namespace
}  // namespace sdl_test
