// Making an offscreen frame: sizes it cannot have are answered with the reason, never thrown.

#include "engine/backends/offscreen_target.h"

#include <gtest/gtest.h>

namespace sdl_test {
namespace {

using engine::sdl::OffscreenTarget;

TEST(OffscreenTarget, SizeItCannotHaveIsRefusedWithTheReason) {
  struct Case {
    int width;
    int height;
    int bands;
    const char* why;
  };
  const Case cases[] = {
      {0, 1024, 16, "positive size"},
      {768, -1, 16, "positive size"},
      {768, 1024, 0, "band count"},
      // Rows too long for SDL's pitch: no memory could hold it, whatever the machine has.
      {1 << 30, 1 << 30, 16, "cannot make a 1073741824x1073741824 offscreen frame"},
  };
  for (const Case& c : cases) {
    const auto made = OffscreenTarget::make(c.width, c.height, c.bands);
    ASSERT_FALSE(made.ok()) << c.width << "x" << c.height << " in " << c.bands;
    EXPECT_NE(made.error().find(c.why), std::string::npos) << made.error();
  }
}

TEST(OffscreenTarget, MovedTargetKeepsItsFrame) {
  OffscreenTarget first = OffscreenTarget::make(4, 8, 16).value();
  OffscreenTarget moved = std::move(first);
  EXPECT_EQ(moved.width(), 4);
  EXPECT_EQ(moved.height(), 8);
  EXPECT_EQ(moved.readPixels().rgba.size(), 4u * 8u * 4u);
}

}  // namespace
}  // namespace sdl_test
