#pragma once
// A fixed set of helper threads, made once, that share out numbered tasks with the calling
// thread: the offscreen renderer draws the bands of every frame on it without starting a
// thread per frame.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace engine::sdl {

class WorkerPool {
 public:
  /// `helpers` threads besides the caller of run(); 0 runs every task on the caller.
  explicit WorkerPool(int helpers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// Runs task(0) .. task(count - 1), each once, on the calling thread and on up to `helping`
  /// helpers woken for it (all by default; waking costs more than a small job gains), and
  /// returns when all are done. Tasks are taken in order by whichever thread is free, so a
  /// task's result must not depend on the thread that runs it. One run() at a time.
  void run(int count, const std::function<void(int)>& task, int helping = 1 << 30);
  /// Number of helper threads.
  int helpers() const { return static_cast<int>(helpers_.size()); }

 private:
  bool takeAndRun();
  void serve(const std::stop_token& stop);

  // The round (high 32 bits), its task count (next 16) and the next task to take (low 16),
  // in one word, so a thread that wakes late can never take a task of another round.
  std::atomic<std::uint64_t> state_{0};
  std::atomic<std::uint32_t> round_{0};
  std::atomic<int> finished_{0};
  std::atomic<const std::function<void(int)>*> task_{nullptr};
  std::vector<std::jthread> helpers_;
};

}  // namespace engine::sdl
