// What the game pays for "every write is followed by a flush": the shop's first opening writes
// some thirty keys one flush at a time, and a launch reads the whole file once.

#include <filesystem>
#include <stdlib.h>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/settings_store.h"

namespace {

// A store the size the game keeps: the launch keys plus one unlock flag per fish skin.
void fillLikeTheGame(engine::SettingsStore& settings) {
  settings.setBool("PG_FirstTimeLaunch", true);
  settings.setInt("WhichJarCome", 23);
  settings.setInt("BestScore", 187);
  settings.setInt("FishUnlock", 0);
  settings.setBool("FirstOpenShop", true);
  settings.setBool("FirstIndication", true);
  settings.setInt("WhichFishSelected", 4);
  for (int fish = 1; fish <= 30; ++fish) {
    settings.setBool("Fishopen_" + std::to_string(fish), fish <= 5);
  }
}

std::filesystem::path scratchFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_FlushGameSizedStore(benchmark::State& state) {
  const auto folder = scratchFolder();
  engine::SettingsStore settings(folder / "settings.dat");
  fillLikeTheGame(settings);
  int score = 0;
  for (auto _ : state) {
    settings.setInt("BestScore", ++score);
    if (!settings.flush()) state.SkipWithError("flush failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushGameSizedStore)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadGameSizedStore(benchmark::State& state) {
  const auto folder = scratchFolder();
  const auto file = folder / "settings.dat";
  {
    engine::SettingsStore settings(file);
    fillLikeTheGame(settings);
    settings.flush();
  }
  for (auto _ : state) {
    engine::SettingsStore settings(file);
    benchmark::DoNotOptimize(settings.getInt("WhichJarCome"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadGameSizedStore)->Unit(benchmark::kMicrosecond);

}  // namespace
