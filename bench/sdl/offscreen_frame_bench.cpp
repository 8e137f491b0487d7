// What one offscreen frame costs: a full-screen background alone, and with 200 rotated,
// translucent sprites, on a 768 x 1024 target drawn in 1 band and in 16.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/backends/offscreen_target.h"
#include "engine/backends/screenshot.h"
#include "engine/director.h"
#include "engine/picture_cache.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"

namespace {

// A picture drawn in code: a vertical gradient (background) or a soft disc (sprite).
engine::Picture makePicture(int w, int h, bool disc) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  p.id = engine::Picture::nextId();
  p.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Rows lie one after another, four bytes to a pixel: in a picture 96 wide, x = 10, y = 2
      // starts at byte (2 * 96 + 10) * 4 = 808.
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(x)) *
                                 4];
      const float fy = static_cast<float>(y) / static_cast<float>(h);
      if (disc) {
        // Maps the pixel's centre to -1..1 across the width: at w = 96, x = 0 gives about -0.99
        // and x = 95 about 0.99.
        const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
        const float dy = fy * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        px[0] = 250;
        px[1] = static_cast<std::uint8_t>(120 + 100 * fy);
        px[2] = 60;
        // Alpha falls from 255 in the middle to 0 at the rim; r = 0.5 gives 255 * 0.75, stored as
        // 191. The test on r keeps the corners, where 1 - r * r is negative, out of the conversion
        // to an unsigned byte.
        px[3] = r < 1 ? static_cast<std::uint8_t>(255 * (1 - r * r)) : 0;
      } else {
        px[0] = 20;
        px[1] = static_cast<std::uint8_t>(60 + 120 * fy);
        px[2] = static_cast<std::uint8_t>(120 + 100 * fy);
        px[3] = 255;
      }
    }
  }
  return p;
}

void OffscreenFrame(benchmark::State& state) {
  const auto sprites = static_cast<int>(state.range(0));
  const auto bands = static_cast<int>(state.range(1));
  // The process id keeps benchmark processes running side by side out of each other's folder.
  const auto assets =
      std::filesystem::temp_directory_path() / ("quillmoor-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets);
  engine::sdl::savePng(makePicture(768, 1024, false), assets / "bg.png");
  engine::sdl::savePng(makePicture(96, 64, true), assets / "fish.png");

  engine::testing::HarnessOptions options;
  options.assets = assets;
  engine::testing::Harness harness(options);
  engine::sdl::OffscreenTarget target =
      engine::sdl::OffscreenTarget::make(768, 1024, bands).value();
  auto scene = engine::Scene::create();
  auto bg = engine::Sprite::create("bg.png");
  bg->setPosition(384, 512);
  scene->addChild(std::move(bg));
  for (int i = 0; i < sprites; ++i) {
    auto s = engine::Sprite::create("fish.png");
    // Scatters the sprites the same way on every run, with x in 40..729 and y in 60..959. Sprite
    // 19 lands at x = 40 + 703 % 690 = 53 and y = 60 + 1007 % 900 = 167.
    s->setPosition(static_cast<float>(40 + (i * 37) % 690),
                   static_cast<float>(60 + (i * 53) % 900));
    s->setRotation(static_cast<float>(i * 17 % 360));
    s->setScale(0.8f + static_cast<float>(i % 5) * 0.15f);
    // Opacity stays within 120..219, so no sprite is fully opaque.
    s->setOpacity(static_cast<std::uint8_t>(120 + i % 100));
    scene->addChild(std::move(s));
  }
  harness.run(std::move(scene));
  harness.setRenderer(&target.renderer());
  engine::Director& director = engine::Director::instance();
  director.drawFrame();  // uploads the textures outside the timed loop

  for (auto _ : state) {
    director.drawFrame();
    // The pixel is read back inside the timed loop, so the cost of reading it counts as part of
    // the frame.
    benchmark::DoNotOptimize(target.pixel(384, 512));
  }
  // A rate counter is divided by the measured time, so 120 iterations in 2 s show as 60.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // target is declared after harness and so is destroyed first; detaching its renderer here keeps
  // the harness from holding a pointer to it by then.
  harness.setRenderer(nullptr);
  engine::PictureCache::shared().clear();
  std::filesystem::remove_all(assets);
}
// Gives four runs, each sprite count with each band count, measured by wall time.
BENCHMARK(OffscreenFrame)
    ->ArgNames({"sprites", "bands"})
    ->ArgsProduct({{0, 200}, {1, 16}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
