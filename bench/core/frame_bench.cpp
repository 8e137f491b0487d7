// One headless frame of a busy scene: 1,000 sprites, each running a sequence of move, scale
// and fade actions (drawn through the null renderer, so traversal and vertex work count).
#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"

namespace {

using namespace engine;
using namespace engine::actions;

void BM_FrameWith1000AnimatedSprites(benchmark::State& state) {
  testing::Harness h;
  NullRenderer renderer;
  h.setRenderer(&renderer);
  h.run(Scene::create());
  for (int i = 0; i < 1000; ++i) {
    Sprite* s = h.scene()->addChild(Sprite::create("Small_Fish.png"));
    s->setPosition(static_cast<float>(i % 40) * 19.0f, static_cast<float>(i / 40) * 40.0f);
    s->runAction(
        repeatForever(sequence(moveBy(0.5f, {30, 10}), scaleTo(0.3f, 1.5f), fadeTo(0.2f, 80),
                               moveBy(0.5f, {-30, -10}), scaleTo(0.3f, 1.0f), fadeTo(0.2f, 255))));
  }
  for (auto _ : state) Director::instance().runFrame();
  state.counters["triangles/frame"] =
      benchmark::Counter(static_cast<double>(renderer.triangles) /
                         static_cast<double>(std::max<std::uint64_t>(1, renderer.frames)));
}
BENCHMARK(BM_FrameWith1000AnimatedSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
