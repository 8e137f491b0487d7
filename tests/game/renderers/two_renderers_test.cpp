// The window draws with SDL's 2-D renderer, headless frames and screenshots with the offscreen
// band painter: the same recorded frame must come out as the same picture both ways. Each scene
// is drawn once into both at the same time (one renderer handing every call to the two), the
// window's through SDL's software renderer on a surface of the same size, and the two pictures
// are held within a stated tolerance: the rasterisers may place an edge or round a blend
// differently, so single pixels may differ, but not the picture. Both frames and their
// difference are saved under the build folder's shots/ for a look by eye.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/offscreen_target.h"
#include "engine/backends/screenshot.h"
#include "engine/director.h"
#include "engine/picture.h"
#include "engine/renderer.h"
#include "gameplay/PlayArea.h"
#include "play_area_fixture.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "sdl_renderer_impl.h"

namespace {

// The tolerance. A pixel differs when every pixel at most one away in the other picture is more
// than kPixelTolerance apart in a channel (both ways round): an edge may fall a pixel to either
// side. At most kMostDifferingShare of the pixels may differ, and the distance may be
// kMeanTolerance levels on average over the frame. What remains are the thin lines of pictures
// drawn smaller than their size: both renderers sample the nearest texel, SDL's software scaler
// from another phase, so a one-pixel line may land on a neighbouring pixel or between two.
constexpr int kPixelTolerance = 24;
constexpr double kMostDifferingShare = 0.03;
constexpr double kMeanTolerance = 3.0;

constexpr int kWidth = 540;
constexpr int kHeight = 924;

// Hands every drawing call to both renderers, so that they draw one and the same frame.
class BothRenderers final : public engine::Renderer {
 public:
  BothRenderers(engine::Renderer& a, engine::Renderer& b) : a_(a), b_(b) {}
  void beginFrame(engine::Size designSize) override {
    a_.beginFrame(designSize);
    b_.beginFrame(designSize);
  }
  void drawTriangles(const engine::Picture* picture, std::span<const engine::Vertex> vertices,
                     engine::BlendMode blend) override {
    a_.drawTriangles(picture, vertices, blend);
    b_.drawTriangles(picture, vertices, blend);
  }
  void pushClip(const engine::Rect& worldRect) override {
    a_.pushClip(worldRect);
    b_.pushClip(worldRect);
  }
  void popClip() override {
    a_.popClip();
    b_.popClip();
  }
  void drawLines(std::span<const engine::Vec2> pointPairs, engine::Color4B color) override {
    a_.drawLines(pointPairs, color);
    b_.drawLines(pointPairs, color);
  }
  void endFrame() override {
    a_.endFrame();
    b_.endFrame();
  }

 private:
  engine::Renderer& a_;
  engine::Renderer& b_;
};

// The window's drawing path (one SDL renderer, its textures, SDL_RenderGeometry) on SDL's
// software renderer over a surface instead of a window.
class SoftwareWindow {
 public:
  SoftwareWindow(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (sdl_ == nullptr) return;
    std::vector<engine::sdl::SdlRenderer::Impl::Band> bands(1);
    bands.front().sdl = sdl_;
    SDL_Renderer* sdl = sdl_;
    renderer_ =
        std::make_unique<engine::sdl::SdlRenderer>(std::make_unique<engine::sdl::SdlRenderer::Impl>(
            std::move(bands), /*presents=*/false,
            [sdl] { return engine::sdl::readRendererPixels(sdl); }));
  }
  ~SoftwareWindow() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;

  engine::sdl::SdlRenderer* renderer() { return renderer_.get(); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
};

struct Difference {
  double differingShare = 0;  // of the pixels
  double meanChannel = 0;     // over every pixel of the frame
  engine::Picture picture;    // how far apart each pixel is, white for the most
};

// How far pixel (x, y) of `a` is from the nearest in colour of the pixels of `b` at most one
// away: the largest of its channels' differences.
int distanceToNeighbours(const engine::Picture& a, const engine::Picture& b, int x, int y) {
  const std::uint8_t* pa = &a.rgba[(static_cast<std::size_t>(y) * a.width + x) * 4];
  int nearest = 255;
  for (int ny = std::max(0, y - 1); ny <= std::min(b.height - 1, y + 1); ++ny) {
    for (int nx = std::max(0, x - 1); nx <= std::min(b.width - 1, x + 1); ++nx) {
      const std::uint8_t* pb = &b.rgba[(static_cast<std::size_t>(ny) * b.width + nx) * 4];
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(pa[c] - pb[c]));
      nearest = std::min(nearest, most);
    }
  }
  return nearest;
}

// Each pixel's distance is the larger of the two ways round, so that neither picture may hold
// what the other lacks.
Difference compare(const engine::Picture& a, const engine::Picture& b) {
  Difference d;
  d.picture.width = a.width;
  d.picture.height = a.height;
  d.picture.rgba.assign(a.rgba.size(), 255);
  std::size_t differing = 0;
  double sum = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const int apart =
          std::max(distanceToNeighbours(a, b, x, y), distanceToNeighbours(b, a, x, y));
      if (apart > kPixelTolerance) ++differing;
      sum += apart;
      std::uint8_t* out = &d.picture.rgba[(static_cast<std::size_t>(y) * a.width + x) * 4];
      out[0] = out[1] = out[2] = static_cast<std::uint8_t>(apart);
    }
  }
  const auto pixels = static_cast<double>(a.width) * a.height;
  d.differingShare = static_cast<double>(differing) / pixels;
  d.meanChannel = sum / pixels;
  return d;
}

class TwoRenderersTest : public PlayAreaTestOf<PlayArea> {
 protected:
  // Draws the next frame both ways and holds the pictures within the tolerance.
  void expectOnePicture(const std::string& scene) {
    ASSERT_NE(window_.renderer(), nullptr) << "SDL's software renderer: " << SDL_GetError();
    BothRenderers both(offscreen_.renderer(), *window_.renderer());
    h.setRenderer(&both);
    h.frames(1);
    h.setRenderer(nullptr);
    const engine::Picture painted = offscreen_.readPixels();
    const engine::Picture windowed = window_.renderer()->readPixels();
    ASSERT_EQ(windowed.width, painted.width);
    ASSERT_EQ(windowed.height, painted.height);
    const Difference d = compare(painted, windowed);
    const std::filesystem::path shots = QUILL_RENDERER_SHOTS;
    std::filesystem::create_directories(shots);
    engine::sdl::savePng(painted, shots / (scene + "-offscreen.png"));
    engine::sdl::savePng(windowed, shots / (scene + "-window.png"));
    engine::sdl::savePng(d.picture, shots / (scene + "-difference.png"));
    EXPECT_LE(d.differingShare, kMostDifferingShare) << scene << ": see " << shots;
    EXPECT_LE(d.meanChannel, kMeanTolerance) << scene << ": see " << shots;
  }

  engine::sdl::OffscreenTarget offscreen_ =
      engine::sdl::OffscreenTarget::make(kWidth, kHeight).value();
  SoftwareWindow window_{kWidth, kHeight};
};

TEST_F(TwoRenderersTest, TheMenuALevelMidPourAndTheShopLookTheSameBothWays) {
  h.run(Main_Screen::createScene());
  h.seconds(1.5);  // the menu's entrance is over
  expectOnePicture("menu");

  start();
  waitForInput();
  const float mid = (play()->jarPlace.spawnMinX + play()->jarPlace.spawnMaxX) / 2;
  h.touchDown(onSpawnLine(mid));
  pourTo(12, mid);
  h.frames(20);  // fish falling into the jar, the finger still down
  expectOnePicture("level-mid-pour");
  h.touchUp(onSpawnLine(mid));

  h.run(Main_Screen::createScene());
  engine::Director::instance().pushScene(ShopScreen::createScene());
  h.seconds(1.2);  // the shop's fade in is over
  expectOnePicture("shop");
}

}  // namespace
