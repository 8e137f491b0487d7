#pragma once
// Test fixture holding the bodies of the generated "PufferFish.plist", read once per suite.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "shape_file_reader.h"

namespace assettest {

class ShapeFileFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bodies_ = readShapeFile(std::string(QUILL_TEST_ASSET_DIR) + "/PufferFish.plist");
  }
  static inline std::map<std::string, BodyDef> bodies_;
};

template <typename Param>
class ShapeFileParamFixture : public ::testing::TestWithParam<Param> {
 protected:
  static void SetUpTestSuite() {
    bodies_ = readShapeFile(std::string(QUILL_TEST_ASSET_DIR) + "/PufferFish.plist");
  }
  static inline std::map<std::string, BodyDef> bodies_;
};

}  // namespace assettest
