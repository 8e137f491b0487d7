/*
 * Gives display tests a private asset folder and the means to fill it. Setting up makes an empty
 * folder, starts a harness that reads from it and clears the shared caches; the writers then put
 * pictures, raw bytes or a font there, and tearing down removes it all.
 */
#include "display_fixture.h"

#include <fstream>
#include <unistd.h>

#include <SDL_image.h>

#include "capture_renderer.h"
#include "engine/picture_cache.h"
#include "engine/text_renderer.h"

namespace display_test {

// Halves the cross product of two sides of each triangle: (0,0), (4,0), (0,3) gives 12 / 2 = 6.
// Overlapping triangles count twice, and one or two leftover vertices are ignored.
float area(const std::vector<engine::Vertex>& triangles) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const engine::Vec2 a = triangles[i].position, b = triangles[i + 1].position,
                       c = triangles[i + 2].position;
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

void DisplayTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and test name keep tests that run at the same time out of each other's folders.
  assets_ = std::filesystem::temp_directory_path() /
            ("quillmoor-display-" + std::to_string(::getpid()) + "-" + info->name());
  std::filesystem::remove_all(assets_);
  std::filesystem::create_directories(assets_);
  engine::testing::HarnessOptions options;
  options.assets = assets_;
  harness.emplace(options);
  // The caches are shared by the process; each test starts from files it wrote itself.
  engine::PictureCache::shared().clear();
  engine::TextRenderer::shared().clear();
}

void DisplayTest::TearDown() {
  harness.reset();
  std::filesystem::remove_all(assets_);
}

void DisplayTest::writePng(const std::string& name, int width, int height, const PixelFn& pixel) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch, which is in bytes and may be larger than width * 4.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const engine::Color4B c = pixel ? pixel(x, y) : engine::Color4B{};
      row[x * 4 + 0] = c.r;
      row[x * 4 + 1] = c.g;
      row[x * 4 + 2] = c.b;
      row[x * 4 + 3] = c.a;
    }
  }
  const int saved = IMG_SavePNG(surface, (assets_ / name).c_str());
  // Freed before the check, because a failing ASSERT returns from the function.
  SDL_FreeSurface(surface);
  ASSERT_EQ(saved, 0) << IMG_GetError();
}

void DisplayTest::writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(assets_ / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void DisplayTest::installFont(const std::string& name) {
  // The build copies the game font into the project's asset folder; the system copy is the same
  // file and is there even before the first build step ran.
  const std::filesystem::path candidates[] = {
      engine::testing::defaultAssetFolder() / "COUTURE-BLD.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  for (const auto& source : candidates) {
    // With an error code a missing source does not throw, so the loop can try the next one.
    std::error_code ec;
    if (std::filesystem::copy_file(source, assets_ / name,
                                   std::filesystem::copy_options::overwrite_existing, ec)) {
      return;
    }
  }
  // FAIL only leaves this function; callers need ASSERT_NO_FATAL_FAILURE to stop as well.
  FAIL() << "no bold TrueType font on this machine (package fonts-dejavu-core)";
}

}  // namespace display_test
