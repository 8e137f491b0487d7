/*
 * Shares numbered tasks between the caller and the helper threads without a lock. run() publishes
 * the task, clears the finished count and stores state_ last; a thread then claims an index by a
 * compare-and-swap on state_, so no index goes out twice. Helpers sleep on round_ between runs,
 * and the caller, once nothing is left to claim, sleeps on finished_.
 */
#include "worker_pool.h"

#include <algorithm>
#include <system_error>

#include "engine/assert.h"

namespace engine::sdl {

namespace {

constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << 16) - 1;

std::uint64_t countOf(std::uint64_t state) { return (state >> 16) & kIndexMask; }
std::uint64_t indexOf(std::uint64_t state) { return state & kIndexMask; }

}  // namespace

WorkerPool::WorkerPool(int helpers) {
  helpers_.reserve(static_cast<std::size_t>(std::max(0, helpers)));
  for (int i = 0; i < helpers; ++i) {
    try {
      helpers_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    } catch (const std::system_error&) {
      // A system out of threads (or of memory for their stacks) still gets every task done:
      // the helpers made so far and the caller share them out.
      break;
    }
  }
}

WorkerPool::~WorkerPool() {
  for (std::jthread& t : helpers_) t.request_stop();
  // A sleeping helper wakes only when round_ changes, so the stop must be requested before the
  // count moves; the other way round it could wake, see no stop and sleep again while the join
  // waits.
  round_.fetch_add(1);
  round_.notify_all();
  helpers_.clear();  // joins
}

bool WorkerPool::takeAndRun() {
  std::uint64_t s = state_.load(std::memory_order_acquire);
  while (indexOf(s) < countOf(s)) {
    // A failed exchange reloads s, so the bounds are tested again. With count 3 the index goes 0,
    // 1, 2, and at 3 nothing is left.
    if (state_.compare_exchange_weak(s, s + 1, std::memory_order_acq_rel)) {
      // The task just taken keeps run() waiting, so its function is still there.
      (*task_.load(std::memory_order_acquire))(static_cast<int>(indexOf(s)));
      finished_.fetch_add(1, std::memory_order_release);
      finished_.notify_one();
      return true;
    }
  }
  return false;
}

void WorkerPool::serve(const std::stop_token& stop) {
  std::uint32_t seen = 0;
  while (!stop.stop_requested()) {
    round_.wait(seen, std::memory_order_acquire);
    seen = round_.load(std::memory_order_acquire);
    while (takeAndRun()) {
    }
  }
}

void WorkerPool::run(int count, const std::function<void(int)>& task, int helping) {
  if (count <= 0) return;
  ENGINE_ASSERT(static_cast<std::uint64_t>(count) <= kIndexMask,
                "too many tasks for one run of the worker pool");
  task_.store(&task, std::memory_order_release);
  finished_.store(0, std::memory_order_relaxed);
  const std::uint64_t round = (state_.load(std::memory_order_relaxed) >> 32) + 1;
  state_.store((round << 32) | (static_cast<std::uint64_t>(count) << 16),
               std::memory_order_release);
  // The caller works too, so count tasks need at most count - 1 helpers: 4 tasks with 8 helpers
  // wake 3.
  helping = std::min({helping, helpers(), count - 1});
  if (helping > 0) {
    round_.fetch_add(1, std::memory_order_release);
    if (helping == helpers()) {
      round_.notify_all();
    } else {
      for (int i = 0; i < helping; ++i) round_.notify_one();
    }
  }
  while (takeAndRun()) {
  }
  for (int done = finished_.load(std::memory_order_acquire); done < count;
       done = finished_.load(std::memory_order_acquire)) {
    finished_.wait(done, std::memory_order_acquire);
  }
}

}  // namespace engine::sdl
