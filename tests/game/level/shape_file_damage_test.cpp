// A level whose shape file is damaged still builds and runs: the table, the jar and its caps
// show without bodies, and the log says so.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"

namespace {

namespace fs = std::filesystem;

// The game's assets as links, with PufferFish.plist replaced by `shapeFile` (none when empty).
class DamagedShapeFileTest : public LevelTest {
 protected:
  void useShapeFile(const std::string& shapeFile) {
    folder_ = fs::temp_directory_path() / ("quillmoor-shapes-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto& entry : fs::directory_iterator(engine::testing::defaultAssetFolder())) {
      if (entry.path().filename() == "PufferFish.plist") continue;
      fs::create_symlink(entry.path(), folder_ / entry.path().filename());
    }
    if (!shapeFile.empty()) std::ofstream(folder_ / "PufferFish.plist") << shapeFile;
    engine::Director::instance().setAssetFolder(folder_);
    // The cache is shared and keeps the bodies of the real file from earlier tests.
    engine::PhysicsShapeCache::getInstance()->removeAllShapes();
  }
  ~DamagedShapeFileTest() override {
    engine::PhysicsShapeCache::getInstance()->removeAllShapes();
    fs::remove_all(folder_);
  }

  fs::path folder_;
};

TEST_F(DamagedShapeFileTest, TheLevelPlaysWithoutBodiesAndSaysSo) {
  for (const std::string shapeFile : {"", "<plist><dict><key>format</key>"}) {
    SCOPED_TRACE(shapeFile.empty() ? "missing" : "cut short");
    useShapeFile(shapeFile);
    engine::ScopedLogCapture log;
    PlayArea* a = startLevel(1, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(engine::physicsBodyOf(a->jarSprite), nullptr);
    EXPECT_EQ(engine::physicsBodyOf(a->capSprite), nullptr);
    EXPECT_EQ(engine::physicsBodyOf(a->tableSprite), nullptr);
    waitForInput();
    pour(5);
    h.seconds(3.0);

    int saidNotLoaded = 0;
    int saidNoBody = 0;
    for (const engine::LogLine& line : log.errors()) {
      if (line.tag != "PlayArea") continue;
      saidNotLoaded += line.message.find("PufferFish.plist did not load") != std::string::npos;
      saidNoBody += line.message.starts_with("no body ");
    }
    EXPECT_EQ(saidNotLoaded, 1);
    EXPECT_GE(saidNoBody, 3) << "the table, the jar and its cap at least";
  }
}

}  // namespace
