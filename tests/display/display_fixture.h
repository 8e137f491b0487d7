#pragma once
// Every display test runs against a fresh director (through the harness) and a temporary asset
// folder that the test fills with small generated files.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/testing/harness.h"

namespace display_test {

/// Colour of pixel (x, y), counted from the top-left corner.
using PixelFn = std::function<engine::Color4B(int x, int y)>;

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Writes a `width` x `height` PNG (opaque white unless `pixel` says otherwise).
  void writePng(const std::string& name, int width, int height, const PixelFn& pixel = {});
  /// Writes `bytes` as they are.
  void writeFile(const std::string& name, std::string_view bytes);
  /// Puts a real bold TrueType font into the asset folder under `name`.
  void installFont(const std::string& name);
  const std::filesystem::path& assets() const { return assets_; }

  std::optional<engine::testing::Harness> harness;

 private:
  std::filesystem::path assets_;
};

}  // namespace display_test
