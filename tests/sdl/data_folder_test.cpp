// Where the player finds the game's data: the folder named with --assets, the installed folder
// beside the program, the build tree only for the player that runs where it was built, and one
// sentence naming every place it looked when none will do.

#include "data_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("quill_data_folder_" + std::to_string(getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A folder holding the game's shape file.
  fs::path dataAt(const std::string& folder, const std::string& contents = "<plist/>") {
    fs::create_directories(root_ / folder);
    std::ofstream(root_ / folder / kDataFolderMark) << contents;
    return root_ / folder;
  }
  fs::path programAt(const std::string& folder) {
    fs::create_directories(root_ / folder);
    std::ofstream(root_ / folder / "quillmoor") << "";
    return root_ / folder / "quillmoor";
  }
  // The search of a player at `program`, built in build/desktop with its data in tree/resources.
  DataFolderSearch search(const fs::path& program, const fs::path& named = {}) {
    return {named, program, "../share/quillmoor", root_ / "build/desktop",
            root_ / "tree/resources"};
  }

  fs::path root_;
};

TEST_F(DataFolderTest, InstalledDataThenTheBuildTreeForTheBuiltPlayerOnly) {
  const fs::path installed = dataAt("usr/share/quillmoor");
  const fs::path tree = dataAt("tree/resources");
  const fs::path installedPlayer = programAt("usr/bin");
  const fs::path builtPlayer = programAt("build/desktop");

  EXPECT_EQ(findDataFolder(search(installedPlayer)).value(), installed);
  EXPECT_EQ(findDataFolder(search(builtPlayer)).value(), tree);
  // An unknown executable (no /proc) still finds the build tree.
  EXPECT_EQ(findDataFolder(search({})).value(), tree);

  fs::remove_all(installed);
  const auto lost = findDataFolder(search(installedPlayer));
  ASSERT_FALSE(lost.ok());
  EXPECT_NE(lost.error().find(installed.string() + " (No such file or directory)"),
            std::string::npos)
      << lost.error();
  EXPECT_EQ(lost.error().find(tree.string()), std::string::npos)
      << "an installed player fell back on the build tree: " << lost.error();
  EXPECT_NE(lost.error().find("--assets DIR"), std::string::npos) << lost.error();

  // The built player with neither folder names both.
  fs::remove_all(tree);
  const auto neither = findDataFolder(search(builtPlayer));
  ASSERT_FALSE(neither.ok());
  EXPECT_NE(neither.error().find((root_ / "build/share/quillmoor").string()), std::string::npos)
      << neither.error();
  EXPECT_NE(neither.error().find(tree.string()), std::string::npos) << neither.error();
}

TEST_F(DataFolderTest, TheNamedFolderIsTheOnlyOneLookedAt) {
  dataAt("usr/share/quillmoor");
  const fs::path mine = dataAt("mine");
  const fs::path player = programAt("usr/bin");
  EXPECT_EQ(findDataFolder(search(player, mine)).value(), mine);

  const auto missing = findDataFolder(search(player, root_ / "elsewhere"));
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("--assets folder " + (root_ / "elsewhere").string()),
            std::string::npos)
      << missing.error();
}

TEST_F(DataFolderTest, AFolderWithoutReadableDataIsRefusedWithItsReason) {
  struct Case {
    std::string name;
    void (*make)(const fs::path& folder);
    std::string reason;
  };
  const Case cases[] = {
      {"no shape file", [](const fs::path& f) { fs::create_directories(f); },
       "PufferFish.plist: No such file or directory"},
      {"empty shape file",
       [](const fs::path& f) {
         fs::create_directories(f);
         std::ofstream(f / kDataFolderMark) << "";
       },
       "PufferFish.plist: empty"},
      {"shape file is a folder",
       [](const fs::path& f) { fs::create_directories(f / kDataFolderMark); },
       "PufferFish.plist: Is a directory"},
      {"a file, not a folder",
       [](const fs::path& f) {
         fs::create_directories(f.parent_path());
         std::ofstream(f) << "";
       },
       "(not a folder)"},
  };
  for (const Case& c : cases) {
    const fs::path folder = root_ / c.name;
    c.make(folder);
    const auto found = findDataFolder(search({}, folder));
    ASSERT_FALSE(found.ok()) << c.name;
    EXPECT_NE(found.error().find(c.reason), std::string::npos) << c.name << ": " << found.error();
  }
}

}  // namespace
}  // namespace desktop
