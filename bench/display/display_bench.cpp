// What showing things costs: decoding a picture, rendering a label's text, drawing a dial and
// stepping a particle burst. Run from a fresh temporary asset folder, headless.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/picture_cache.h"
#include "engine/progress_timer.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "engine/text_renderer.h"

namespace {

using namespace engine;

// A temporary asset folder with a 256 x 256 picture and the game font, for the whole run.
class BenchAssets {
 public:
  BenchAssets()
      : folder_(std::filesystem::temp_directory_path() /
                ("quillmoor-display-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    for (int i = 0; i < s->pitch * s->h; ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    IMG_SavePNG(s, (folder_ / "dial.png").c_str());
    SDL_FreeSurface(s);
    std::error_code ec;
    std::filesystem::copy_file(testing::defaultAssetFolder() / "COUTURE-BLD.ttf",
                               folder_ / "COUTURE-BLD.ttf", ec);
  }
  ~BenchAssets() { std::filesystem::remove_all(folder_); }
  testing::HarnessOptions options() const {
    testing::HarnessOptions o;
    o.assets = folder_;
    return o;
  }

 private:
  std::filesystem::path folder_;
};

const BenchAssets& assets() {
  static const BenchAssets folder;
  return folder;
}

void BM_DecodePicture256(benchmark::State& state) {
  testing::Harness h(assets().options());
  for (auto _ : state) {
    PictureCache::shared().clear();
    benchmark::DoNotOptimize(PictureCache::shared().get("dial.png"));
  }
}
BENCHMARK(BM_DecodePicture256)->Unit(benchmark::kMicrosecond);

// What a score label costs when its number changes.
void BM_LabelTextChange(benchmark::State& state) {
  testing::Harness h(assets().options());
  auto label = Label::create("0", "COUTURE-BLD.ttf", 40, true);
  int score = 0;
  for (auto _ : state) label->setString(std::to_string(++score));
}
BENCHMARK(BM_LabelTextChange)->Unit(benchmark::kMicrosecond);

void BM_DrawRadialDial(benchmark::State& state) {
  testing::Harness h(assets().options());
  auto dial = ProgressTimer::create(Sprite::create("dial.png"));
  dial->setPercentage(62.5f);
  NullRenderer renderer;
  for (auto _ : state) dial->visit(renderer, AffineTransform::identity(), 1.0f);
}
BENCHMARK(BM_DrawRadialDial);

// One frame of a full burst: step and draw every live particle.
void BM_ParticleFrame(benchmark::State& state) {
  testing::Harness h(assets().options());
  ParticleDefinition d;
  d.texture = "dial.png";
  d.maxParticles = static_cast<int>(state.range(0));
  d.lifespan = 1e6f;  // none dies, so the count stays put
  d.emissionRate = 1e9f;
  d.angleVariance = 180;
  d.startSpinVariance = 90;
  d.endSpin = 360;
  d.gravity = {0, -300};
  auto system = ParticleSystem::create(d);
  system->update(1.0f / 60);
  NullRenderer renderer;
  for (auto _ : state) {
    system->update(1.0f / 60);
    system->visit(renderer, AffineTransform::identity(), 1.0f);
  }
  state.counters["particles"] = static_cast<double>(system->getParticleCount());
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
