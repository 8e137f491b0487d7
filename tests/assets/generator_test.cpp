// The committed asset folder and the desktop and web icons are exactly what the generator makes
// from the sources: running it again gives the same bytes, file for file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks only at the top level of `dir`, so the icon folders inside the output folder are not
// counted, and files of other types may sit beside the assets.
std::set<std::string> generatedNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".png" || ext == ".mp3" || ext == ".plist") names.insert(e.path().filename());
  }
  return names;
}

// Every file under `dir`, by its path inside it.
std::set<std::string> treeNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    // Paths are taken relative to `dir` so that trees under different roots compare equal.
    if (e.is_regular_file()) names.insert(e.path().lexically_relative(dir));
  }
  return names;
}

TEST(AssetGenerator, RebuildsTheCommittedFolderByteForByte) {
  const fs::path out = fs::temp_directory_path() / ("quill_assets_" + std::to_string(getpid()));
  const fs::path icons = out / "icons";
  const fs::path webIcons = out / "web-icons";
  // A folder left behind by an earlier process with the same id would add stale names to the
  // comparison.
  fs::remove_all(out);
  const std::string command = std::string("'") + QUILL_TEST_GENERATOR + "' --out '" + out.string() +
                              "' --font '" + QUILL_TEST_FONT + "' --icons '" + icons.string() +
                              "' --icon-name " + QUILL_TEST_APP_ID + " --web-icons '" +
                              webIcons.string() + "' > /dev/null";
  // Without a successful run there is nothing to compare, so the test stops here.
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const auto& [made, committed] : {std::pair{icons, fs::path(QUILL_TEST_ICON_DIR)},
                                        std::pair{webIcons, fs::path(QUILL_TEST_WEB_ICON_DIR)}}) {
    // Comparing the sets catches a file that exists on one side only; the loop below then needs to
    // walk just one tree.
    EXPECT_EQ(treeNames(made), treeNames(committed));
    for (const std::string& name : treeNames(made)) {
      // EXPECT_TRUE on the comparison keeps a failure from printing whole binary files.
      EXPECT_TRUE(contents(made / name) == contents(committed / name))
          << name << " differs: run `cmake --build --preset debug --target assets` and commit";
    }
  }
  const fs::path committed = QUILL_TEST_ASSET_DIR;
  EXPECT_EQ(generatedNames(out), generatedNames(committed));
  for (const std::string& name : generatedNames(out)) {
    EXPECT_TRUE(contents(out / name) == contents(committed / name))
        << name << " differs: run `cmake --build --preset debug --target assets` and commit";
  }
  fs::remove_all(out);
}

}  // namespace
