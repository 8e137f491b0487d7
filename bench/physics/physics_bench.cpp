// One 1/60 s step of a jar holding 150 fish on springs, settled into a heavy stack.
// Arguments: fish radius; solver substeps per step (1 is the world's default, 2 for comparison).

#include <benchmark/benchmark.h>

#include "jar_scenario.h"

namespace {

using engine::testing::JarScenario;
using engine::testing::PhysicsTestScene;

void BM_JarStep(benchmark::State& state) {
  PhysicsTestScene t;
  t.world->setSubsteps(static_cast<int>(state.range(1)));
  JarScenario jar(t, static_cast<float>(state.range(0)), 150);
  t.seconds(3.0);  // let the stack settle: measure the resting pile, not the first fall
  for (auto _ : state) t.world->step(1.0f / 60.0f);
}

BENCHMARK(BM_JarStep)
    ->ArgNames({"radius", "substeps"})
    ->ArgsProduct({{25, 10}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
