// The web page's asset packs (web/asset_packs.txt) arriving one by one, as the page streams
// them after its first frame: the splash and the menu need only the first pack, and a screen
// whose pack is still on its way waits with a spinner and comes once the pack has landed.

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <map>
#include <set>
#include <stdlib.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetWait.h"
#include "app/GameGlobals.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "screens/Main_Screen.h"
#include "screens/ShopScreen.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Director;

using Packs = std::map<std::string, std::vector<std::string>>;

// The asset files of each pack, by the list's rules: a file goes to the first pack with a
// pattern that names it, else to the pack whose pattern is just *.
Packs readPacks(const fs::path& list, const fs::path& assets) {
  std::vector<std::pair<std::string, std::vector<std::string>>> patterns;
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      patterns.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!patterns.empty()) {
      patterns.back().second.push_back(line);
    }
  }
  std::string rest;
  for (const auto& [pack, names] : patterns) {
    if (std::find(names.begin(), names.end(), "*") != names.end()) rest = pack;
  }
  Packs packs;
  for (const auto& entry : fs::directory_iterator(assets)) {
    const std::string file = entry.path().filename().string();
    std::string home = rest;
    for (const auto& [pack, names] : patterns) {
      const bool named = std::any_of(names.begin(), names.end(), [&file](const std::string& p) {
        return p != "*" && fnmatch(p.c_str(), file.c_str(), 0) == 0;
      });
      if (named) {
        home = pack;
        break;
      }
    }
    packs[home].push_back(file);
  }
  return packs;
}

// The page's asset folder: empty until packs land in it.
struct PageAssetFolder {
  PageAssetFolder() {
    std::string name = (fs::temp_directory_path() / "quillmoor-packs-XXXXXX").string();
    path = mkdtemp(name.data());
  }
  ~PageAssetFolder() { fs::remove_all(path); }
  fs::path path;
};

engine::testing::HarnessOptions readingFrom(const fs::path& assets) {
  engine::testing::HarnessOptions o;
  o.assets = assets;
  return o;
}

class StreamedAssetsTest : private PageAssetFolder, public shell_test::ShellTest {
 protected:
  StreamedAssetsTest()
      : ShellTest(readingFrom(path)),
        packs_(readPacks(QUILL_PACK_LIST, engine::testing::defaultAssetFolder())) {
    for (const auto& [pack, files] : packs_) onItsWay_.insert(files.begin(), files.end());
    Director::instance().setAssetArrival(
        [this](const std::string& file) { return onItsWay_.count(file) == 0; });
  }

  /// Copies `pack`'s files into the asset folder, as the page's loader writes them.
  void land(const std::string& pack) {
    ASSERT_TRUE(packs_.count(pack)) << "no pack " << pack;
    for (const std::string& f : packs_[pack]) {
      fs::copy_file(engine::testing::defaultAssetFolder() / f, path / f,
                    fs::copy_options::overwrite_existing);
      onItsWay_.erase(f);
    }
  }

  bool spinning() const {
    const engine::Scene* scene = Director::instance().getRunningScene();
    return scene != nullptr && scene->getChildByName(assets::kWaitName) != nullptr;
  }

  /// Launches the game and waits for the menu to take touches.
  Main_Screen* launchToTheMenu() {
    startQuillmoor()->finishLaunching();
    EXPECT_TRUE(waitFor<Main_Screen>(2.1));
    h.seconds(1.6);  // the buttons have slid in and touches are unlocked
    return h.findFirst<Main_Screen>();
  }

  std::vector<std::string> errors() const {
    std::vector<std::string> lines;
    for (const engine::LogLine& l : log_.errors()) lines.push_back(l.tag + ": " + l.message);
    return lines;
  }

  Packs packs_;
  std::set<std::string> onItsWay_;
  engine::ScopedLogCapture log_;
};

TEST_F(StreamedAssetsTest, TheSplashAndTheMenuNeedOnlyTheFirstPack) {
  land("first");
  ASSERT_NE(launchToTheMenu(), nullptr);
  EXPECT_FALSE(spinning());
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

// A returning player's level may draw any jar unlocked so far: it waits for the play areas'
// pack and for the jars; the shop pushed over it waits for its own pack.
TEST_F(StreamedAssetsTest, AScreenWaitsWithASpinnerUntilItsPacksHaveLanded) {
  land("first");
  h.settings().setInt(SavedKey::kWhichJarCome, 3);
  Main_Screen* menu = launchToTheMenu();
  ASSERT_NE(menu, nullptr);
  tapNode(menu->questButton);
  h.seconds(1.0);
  EXPECT_TRUE(spinning());
  EXPECT_EQ(h.findFirst<PlayArea>(), nullptr);

  land("play");
  h.seconds(1.0);
  EXPECT_TRUE(spinning()) << "jars 2 and 3 are still on their way";
  EXPECT_EQ(h.findFirst<PlayArea>(), nullptr);

  land("jars");
  ASSERT_TRUE(waitFor<PlayArea>(1.0));
  EXPECT_FALSE(spinning());

  auto* level = h.findFirst<PlayArea>();
  h.seconds(1.1);  // the level takes touches
  tapNode(level->fishButton);
  h.seconds(0.5);
  EXPECT_TRUE(spinning());
  EXPECT_EQ(h.findFirst<ShopScreen>(), nullptr);
  land("shop");
  EXPECT_TRUE(waitFor<ShopScreen>(1.0));
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

}  // namespace
