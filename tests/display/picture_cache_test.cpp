/*
 * Checks how pictures are decoded, shared and refused by the process-wide cache. Tests write small
 * files into the fixture's asset folder, ask the cache for them by name and compare the pixels,
 * the identity of the returned pointers or the logged errors. A name's outcome, good or bad, is
 * remembered between requests.
 */
#include "engine/picture_cache.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "engine/debug_log.h"

namespace display_test {
namespace {

using engine::Color4B;
using engine::PictureCache;

class PictureCacheTest : public DisplayTest {};

// Restores an environment variable when the test ends, whatever the test did to it.
class ScopedUnsetEnv {
 public:
  explicit ScopedUnsetEnv(const char* name) : name_(name) {
    // The value is copied before the variable is unset, as the pointer from getenv may not outlast
    // that. The optional keeps a variable that was set to an empty text apart from one that was
    // not set.
    if (const char* v = std::getenv(name)) saved_ = v;
    ::unsetenv(name);
  }
  ~ScopedUnsetEnv() {
    if (saved_) ::setenv(name_, saved_->c_str(), 1);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the test passes literals.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST_F(PictureCacheTest, DecodesRowsFromTheTopAsStraightRgbaWithoutADisplay) {
  // Top-left red, top-right green, bottom row blue at half alpha.
  writePng("corners.png", 2, 2, [](int x, int y) {
    if (y == 1) return Color4B{0, 0, 255, 128};
    return x == 0 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
  });
  // With these variables gone, decoding cannot lean on a configured video driver or display.
  ScopedUnsetEnv video("SDL_VIDEODRIVER");
  ScopedUnsetEnv display("DISPLAY");
  ScopedUnsetEnv wayland("WAYLAND_DISPLAY");

  const engine::PicturePtr picture = PictureCache::shared().get("corners.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->name, "corners.png");
  EXPECT_NE(picture->id, 0u);
  // Rows run from the top, four bytes a pixel. The blue pixels keep 255 beside alpha 128;
  // premultiplied they would read 128.
  const std::vector<std::uint8_t> expected = {255, 0, 0,   255, 0, 255, 0,   255,
                                              0,   0, 255, 128, 0, 0,   255, 128};
  EXPECT_EQ(picture->rgba, expected);
}

TEST_F(PictureCacheTest, DecodesOnceAndSharesUntilCleared) {
  writePng("a.png", 3, 1);
  const auto first = PictureCache::shared().get("a.png");
  EXPECT_EQ(PictureCache::shared().get("a.png"), first);

  PictureCache::shared().clear();
  const auto second = PictureCache::shared().get("a.png");
  ASSERT_NE(second, nullptr);
  // first still holds the old picture after the clear, so the new one cannot reuse its address and
  // the comparison means something.
  EXPECT_NE(second, first);
  EXPECT_NE(second->id, first->id);
}

TEST_F(PictureCacheTest, UnreadableFilesGiveNullAndOneLineEach) {
  writePng("good.png", 4, 4);
  std::string png;
  {
    std::ifstream in(assets() / "good.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Half of the bytes still begin with a valid PNG signature, so the failure comes during decoding
  // and not when the format is recognised.
  writeFile("truncated.png", png.substr(0, png.size() / 2));
  writeFile("garbage.png", "not a picture at all");
  writeFile("empty.png", "");
  std::filesystem::create_directory(assets() / "folder.png");

  engine::ScopedLogCapture log;
  for (const char* name :
       {"missing.png", "truncated.png", "garbage.png", "empty.png", "folder.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PictureCache::shared().get(name), nullptr);
    // The second request must also give null but log nothing: five names asked for twice leave
    // five lines. The empty name below adds none.
    EXPECT_EQ(PictureCache::shared().get(name), nullptr);
  }
  EXPECT_EQ(PictureCache::shared().get(""), nullptr);

  const auto lines = log.errors();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].message.find("missing.png"), std::string::npos);
  EXPECT_EQ(lines[0].tag, "picture");
}

}  // namespace
}  // namespace display_test
