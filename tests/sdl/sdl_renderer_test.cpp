// The renderer on its own: blend modes, the texture cache, and frames saved as PNG.

#include <array>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/backends/offscreen_target.h"
#include "engine/backends/screenshot.h"
#include "offscreen_fixture.h"

namespace sdl_test {
namespace {

using engine::BlendMode;
using engine::Color4B;
using engine::Vertex;

// Two triangles over the design rectangle (x0, y0)-(x1, y1).
std::array<Vertex, 6> quad(float x0, float y0, float x1, float y1, Color4B c) {
  // Design y grows upwards while v runs down the picture from its first row, so the upper corners
  // take v 0 and the lower ones v 1.
  const Vertex bl{{x0, y0}, {0, 1}, c};
  const Vertex br{{x1, y0}, {1, 1}, c};
  const Vertex tr{{x1, y1}, {1, 0}, c};
  const Vertex tl{{x0, y1}, {0, 0}, c};
  return {bl, br, tr, bl, tr, tl};
}

class SdlRendererTest : public ::testing::Test {
 protected:
  // A 768 x 1024 design on 192 x 256 pixels is a quarter of the size on both axes, so design (384,
  // 512) is pixel (96, 128), the one centre() reads.
  static constexpr engine::Size kDesign{768, 1024};
  engine::sdl::OffscreenTarget target_ = engine::sdl::OffscreenTarget::make(192, 256).value();
  engine::sdl::SdlRenderer& r_ = target_.renderer();
  Color4B centre() const { return target_.pixel(96, 128); }
};

TEST_F(SdlRendererTest, BlendModesMixWithWhatIsBehind) {
  struct Case {
    BlendMode mode;
    Color4B top;
    Color4B expected;  // over (0, 100, 0)
  };
  // Alpha 128 is about half: 200 * 128 / 255 gives 100 in red, and the green behind keeps 100 *
  // 127 / 255, about 50. Additive scales the top the same way but leaves the green whole; 100 +
  // 200 is cut to 255.
  const Case cases[] = {
      {BlendMode::kAlpha, {200, 0, 0, 255}, {200, 0, 0, 255}},
      {BlendMode::kAlpha, {200, 0, 0, 128}, {100, 50, 0, 255}},
      {BlendMode::kAdditive, {100, 0, 0, 255}, {100, 100, 0, 255}},
      {BlendMode::kAdditive, {200, 0, 0, 128}, {100, 100, 0, 255}},
      {BlendMode::kAdditive, {0, 200, 0, 255}, {0, 255, 0, 255}},  // saturates
  };
  for (const Case& c : cases) {
    r_.beginFrame(kDesign);
    r_.drawTriangles(nullptr, quad(0, 0, 768, 1024, {0, 100, 0, 255}));
    r_.drawTriangles(nullptr, quad(0, 0, 768, 1024, c.top), c.mode);
    r_.endFrame();
    EXPECT_TRUE(near(centre(), c.expected)) << centre();
  }
}

TEST_F(SdlRendererTest, PicturesUploadOnceAndIdleOnesAreReleased) {
  const engine::Picture a = solidPicture(8, 8, kRed);
  const engine::Picture b = solidPicture(8, 8, kBlue);
  r_.setTextureIdleFrames(10);
  for (int frame = 0; frame < 5; ++frame) {
    r_.beginFrame(kDesign);
    r_.drawTriangles(&a, quad(0, 0, 100, 100, kWhite));
    r_.drawTriangles(&a, quad(200, 0, 300, 100, kWhite));
    // Drawn in the first frame only, `b` has been idle for 4 frames at the checks below, less than
    // the 10 allowed, and is still cached. Eleven draws have cost two uploads.
    if (frame == 0) r_.drawTriangles(&b, quad(400, 0, 500, 100, kWhite));
    r_.endFrame();
  }
  EXPECT_EQ(r_.textureUploadCount(), 2u);
  EXPECT_EQ(r_.cachedTextureCount(), 2u);
  // Only `a` is drawn from here on; `b` is let go at the next sweep.
  for (int frame = 0; frame < 60; ++frame) {
    r_.beginFrame(kDesign);
    r_.drawTriangles(&a, quad(0, 0, 100, 100, kWhite));
    r_.endFrame();
  }
  EXPECT_EQ(r_.cachedTextureCount(), 1u);
  EXPECT_EQ(r_.textureUploadCount(), 2u);
}

TEST_F(SdlRendererTest, EmptyPictureDrawsNothingAndAVertexColourTintsAPicture) {
  const engine::Picture empty;
  const engine::Picture white = solidPicture(4, 4, kWhite);
  r_.beginFrame(kDesign);
  // A picture without pixels is not the same as nullptr, which fills with the vertex colour: white
  // here would show that the two were confused.
  r_.drawTriangles(&empty, quad(0, 0, 768, 1024, kWhite));
  r_.endFrame();
  EXPECT_TRUE(near(centre(), kBlack));
  r_.beginFrame(kDesign);
  r_.drawTriangles(&white, quad(0, 0, 768, 1024, {255, 128, 0, 255}));
  r_.endFrame();
  EXPECT_TRUE(near(centre(), {255, 128, 0, 255})) << centre();
}

TEST_F(SdlRendererTest, SavedFrameReadsBackAsTheSamePixels) {
  TempFolder folder;
  r_.beginFrame(kDesign);
  r_.drawTriangles(nullptr, quad(0, 512, 768, 1024, kRed));  // top half
  r_.drawTriangles(nullptr, quad(0, 0, 384, 512, kBlue));    // bottom-left quarter
  r_.endFrame();
  const auto file = engine::sdl::screenshotPath(folder.path(), 150);
  EXPECT_EQ(file.filename(), "quillmoor-000150.png");
  ASSERT_TRUE(r_.saveFrame(file));

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // In RGBA32 the bytes lie as R, G, B, A in memory on any host, which at() relies on. The
  // conversion makes a new surface, so both have to be freed.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 192);
  EXPECT_EQ(rgba->h, 256);
  auto at = [rgba](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
  };
  // Rows count from the top here: red fills rows 0..127, blue columns 0..95 of rows 128..255, and
  // column 180 of row 250 was left undrawn.
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(10, 250), kBlue);
  EXPECT_EQ(at(180, 250), kBlack);
  SDL_FreeSurface(rgba);

  // The parent folder does not exist: the failure has to come back as false.
  EXPECT_FALSE(engine::sdl::savePng(target_.readPixels(), folder.path() / "missing" / "x.png"));
}

}  // namespace
}  // namespace sdl_test
