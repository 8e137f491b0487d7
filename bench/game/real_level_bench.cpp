// The real level at its heaviest: the play area the game builds for its largest jar, 150 fish
// poured through real touches and all of them puffed. One physics step of that world, and one
// whole frame (timers, actions, step and the offscreen drawing at the headless default size)
// in 1 and in 16 bands. Each iteration is timed on its own, so the counters give the median and
// the 99th percentile; the frame benchmark also gives its first frame and the peak memory.

#include <algorithm>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "autoplayer.h"
#include "engine/backends/offscreen_target.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/progress_timer.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"
#include "jar_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLargestJar = 17;

// The level, poured and puffed, then held there: its outcome checks are stopped so that it
// never ends under the benchmark (150 fish overfill this jar).
class PuffedLevel {
 public:
  PuffedLevel() : harness_(autoplay::startJar(kLargestJar)) {
    area_ = harness_->findFirst<PlayArea>();
    autoplay::Autoplayer(*harness_).pour(PlayArea::kMostFish);
    harness_->advanceUntil([this] { return area_->puffedCount == area_->fishCount; }, 30.0);
    area_->unscheduleAllCallbacks();
    area_->progressBar->stopAllActions();
  }
  bool ready() const { return area_->puffedCount == PlayArea::kMostFish; }
  engine::testing::Harness& harness() { return *harness_; }
  engine::PhysicsWorld& world() { return *engine::physicsWorldOf(harness_->scene()); }

 private:
  std::unique_ptr<engine::testing::Harness> harness_;
  PlayArea* area_ = nullptr;
};

// Per-iteration times, reported as counters in `unit` seconds (1e-3: ms, 1e-6: us).
class Percentiles {
 public:
  void add(Clock::duration d) { samples_.push_back(std::chrono::duration<double>(d).count()); }
  void report(benchmark::State& state, const char* suffix, double unit) {
    if (samples_.empty()) return;
    std::sort(samples_.begin(), samples_.end());
    const auto at = [this](double q) {
      return samples_[static_cast<std::size_t>(q * static_cast<double>(samples_.size() - 1))];
    };
    state.counters[std::string("p50_") + suffix] = at(0.50) / unit;
    state.counters[std::string("p99_") + suffix] = at(0.99) / unit;
  }

 private:
  std::vector<double> samples_;
};

template <class F>
Clock::duration timed(F&& f) {
  const Clock::time_point start = Clock::now();
  f();
  return Clock::now() - start;
}

void BM_RealLevel_Step(benchmark::State& state) {
  PuffedLevel level;
  if (!level.ready()) {
    state.SkipWithError("the pour did not puff 150 fish");
    return;
  }
  engine::PhysicsWorld& world = level.world();
  Percentiles times;
  for (auto _ : state) times.add(timed([&] { world.step(1.0f / 60.0f); }));
  times.report(state, "us", 1e-6);
}
BENCHMARK(BM_RealLevel_Step)->Unit(benchmark::kMicrosecond);

void BM_RealLevel_Frame(benchmark::State& state) {
  PuffedLevel level;
  if (!level.ready()) {
    state.SkipWithError("the pour did not puff 150 fish");
    return;
  }
  const engine::Size size = engine::testing::HarnessOptions{}.window;
  engine::sdl::OffscreenTarget target =
      engine::sdl::OffscreenTarget::make(static_cast<int>(size.width),
                                         static_cast<int>(size.height),
                                         static_cast<int>(state.range(0)))
          .value();
  engine::testing::Harness& harness = level.harness();
  harness.setRenderer(&target.renderer());
  state.counters["first_ms"] =
      std::chrono::duration<double, std::milli>(timed([&] { harness.frames(1); })).count();
  Percentiles times;
  for (auto _ : state) times.add(timed([&] { harness.frames(1); }));
  times.report(state, "ms", 1e-3);
  harness.setRenderer(nullptr);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RealLevel_Frame)
    ->ArgName("bands")
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
