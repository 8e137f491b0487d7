// Whole levels played headless by the autoplayer: a fresh install's first jar, 60 fish poured,
// puffed and confirmed by the 8-second dial; and the largest jar with a full pour of 150, which
// overfills. The figure that matters is game seconds per wall second (how many times faster
// than real time level mode runs headless).

#include <benchmark/benchmark.h>

#include "jar_run.h"

namespace {

void BM_LevelOf60FishToTheWin(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    const autoplay::LevelResult r = autoplay::playJar(1, 60);
    if (r.outcome != autoplay::Outcome::kWon) {
      state.SkipWithError("the level was not won");
      break;
    }
    gameSeconds += r.gameSeconds;
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelOf60FishToTheWin)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelOf150Fish(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    const autoplay::LevelResult r = autoplay::playJar(17, 150);
    if (r.outcome == autoplay::Outcome::kUnfinished) {
      state.SkipWithError("the level was not decided");
      break;
    }
    gameSeconds += r.gameSeconds;
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelOf150Fish)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
