/*
 * Sets up tests that look at drawn pixels: a temporary asset folder, a harness that reads from it
 * and an offscreen target it draws into. A test writes pictures with addPicture, runs scenes
 * through the harness, then reads colours back with atDesign. The process-wide picture cache is
 * emptied before and after each test, so no picture carries over.
 */
#include "offscreen_fixture.h"

#include <atomic>
#include <unistd.h>

#include "engine/backends/screenshot.h"
#include "engine/picture_cache.h"

namespace sdl_test {

engine::Picture solidPicture(int width, int height, engine::Color4B colour) {
  engine::Picture p;
  p.width = width;
  p.height = height;
  p.id = engine::Picture::nextId();
  p.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = colour.r;
    p.rgba[i + 1] = colour.g;
    p.rgba[i + 2] = colour.b;
    p.rgba[i + 3] = colour.a;
  }
  return p;
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test programs apart, the counter keeps folders within one
  // process apart.
  path_ = std::filesystem::temp_directory_path() /
          ("quillmoor-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

OffscreenFrameTest::OffscreenFrameTest() {
  engine::testing::HarnessOptions options;
  options.assets = assets_.path();
  options.window = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
  harness_ = std::make_unique<engine::testing::Harness>(options);
  engine::PictureCache::shared().clear();
  harness_->setRenderer(&target_.renderer());
}

OffscreenFrameTest::~OffscreenFrameTest() {
  // Members are destroyed in reverse order, target_ before harness_, so the harness is dropped
  // here while its renderer still exists.
  harness_.reset();
  engine::PictureCache::shared().clear();
}

void OffscreenFrameTest::addPicture(const std::string& name, int width, int height,
                                    engine::Color4B colour) {
  addPicture(name, solidPicture(width, height, colour));
}

void OffscreenFrameTest::addPicture(const std::string& name, const engine::Picture& picture) {
  ASSERT_TRUE(engine::sdl::savePng(picture, assets_.path() / name));
}

engine::Color4B OffscreenFrameTest::atDesign(float x, float y) const {
  // Design y runs up, pixel y down: (5, 5) gives 2.5 and 764.25, hence pixel (2, 764). A y of 0
  // would give row 768, one past the last.
  const float px = x * kWidth / 768.0f;
  const float py = (1024.0f - y) * kHeight / 1024.0f;
  return target_.pixel(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

}  // namespace sdl_test
