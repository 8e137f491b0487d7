#pragma once
// A headless game with an offscreen target that is not 3:4 (384 x 768: half the design width,
// three quarters of its height), so every frame is stretched differently on each axis, and an
// asset folder of solid-colour pictures written for the test.

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/backends/offscreen_target.h"
#include "engine/geometry.h"
#include "engine/picture.h"
#include "engine/testing/harness.h"

namespace sdl_test {

inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};

/// A picture of one colour.
engine::Picture solidPicture(int width, int height, engine::Color4B colour);

/// A fresh folder under the system's temporary folder, removed by the destructor.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Harness + offscreen target + assets; pixel helpers read the target in pixels, y down.
class OffscreenFrameTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 384;
  static constexpr int kHeight = 768;

  OffscreenFrameTest();
  ~OffscreenFrameTest() override;

  /// Writes `name` into the asset folder as a solid picture.
  void addPicture(const std::string& name, int width, int height, engine::Color4B colour);
  /// Writes `picture` into the asset folder as `name`.
  void addPicture(const std::string& name, const engine::Picture& picture);

  /// The pixel showing design point (x, y) (y up).
  engine::Color4B atDesign(float x, float y) const;

  TempFolder assets_;
  std::unique_ptr<engine::testing::Harness> harness_;
  engine::sdl::OffscreenTarget target_ =
      engine::sdl::OffscreenTarget::make(kWidth, kHeight).value();
};

/// True when every channel but alpha is within `tolerance`.
inline bool near(engine::Color4B a, engine::Color4B b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace sdl_test

namespace engine {
/// Colours in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
  return os << "rgb(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}
}  // namespace engine
