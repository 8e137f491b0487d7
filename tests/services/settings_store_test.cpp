#include "engine/settings_store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "log_text.h"
#include "settings_file_format.h"
#include "settings_fixture.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::errorText;
using testing::TempFolder;
using namespace std::string_literals;

ino_t readInode(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

struct Entry {
  std::string key;
  SettingsStore::Value value;
};

void store(SettingsStore& settings, const Entry& entry) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) settings.setBool(entry.key, v);
        if constexpr (std::is_same_v<T, int>) settings.setInt(entry.key, v);
        if constexpr (std::is_same_v<T, float>) settings.setFloat(entry.key, v);
        if constexpr (std::is_same_v<T, std::string>) settings.setString(entry.key, v);
      },
      entry.value);
}

// Reads back with the getter of the type the entry was written with, and defaults that differ
// from every stored value, so a missing entry cannot pass for a stored one.
void expectStored(const SettingsStore& settings, const Entry& entry) {
  SCOPED_TRACE("key \"" + entry.key + "\"");
  ASSERT_TRUE(settings.has(entry.key));
  if (const bool* b = std::get_if<bool>(&entry.value)) {
    EXPECT_EQ(settings.getBool(entry.key, !*b), *b);
  } else if (const int* n = std::get_if<int>(&entry.value)) {
    EXPECT_EQ(settings.getInt(entry.key, *n == 7 ? 8 : 7), *n);
  } else if (const float* f = std::get_if<float>(&entry.value)) {
    const float got = settings.getFloat(entry.key, 42.5f);
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(got, *f);
      EXPECT_EQ(std::signbit(got), std::signbit(*f));
    }
  } else {
    EXPECT_EQ(settings.getString(entry.key, "<default>"), std::get<std::string>(entry.value));
  }
}

const std::vector<Entry>& oddEntries() {
  static const std::vector<Entry> entries = {
      {"PG_FirstTimeLaunch", true},
      {"FirstOpenShop", false},
      {"WhichJarCome", 17},
      {"int min", std::numeric_limits<int>::min()},
      {"int max", std::numeric_limits<int>::max()},
      {"zero", 0},
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"", "value under the empty key"s},
      {"empty string", ""s},
      {"line\nbreak\r\n", "two\nlines\n"s},
      {"  spaces  ", " a b "s},
      {"escape-lookalike", "\\x41 is not A"s},
      {"\\", "\\"s},
      {"non-ASCII: Fisch ü 魚", "🐡 puffer"s},
      {"nul\0byte"s, "\0\xff\x80\x01"s},
      {"end 3 0000000000000000", "quillmoor-settings 1\n"s},
  };
  return entries;
}

TEST(SettingsStore, EveryTypeAndOddBytesSurviveAFlushAndReload) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  {
    SettingsStore settings(file);
    for (const Entry& entry : oddEntries()) store(settings, entry);
    ASSERT_TRUE(settings.flush());
  }
  ScopedLogCapture log;
  SettingsStore reloaded(file);
  EXPECT_EQ(errorText(log), "") << "a file we wrote must load without complaint";
  for (const Entry& entry : oddEntries()) expectStored(reloaded, entry);
  EXPECT_EQ(reloaded.keys().size(), oddEntries().size());
}

TEST(SettingsStore, AbsentKeysAndOtherTypesReadAsTheDefault) {
  TempFolder folder;
  SettingsStore settings(folder / "settings.dat");
  EXPECT_FALSE(settings.getBool("BestScore"));
  EXPECT_EQ(settings.getInt("BestScore"), 0);
  EXPECT_EQ(settings.getFloat("BestScore"), 0.0f);
  EXPECT_EQ(settings.getString("BestScore"), "");
  EXPECT_FALSE(settings.has("BestScore"));

  settings.setInt("BestScore", 12);
  EXPECT_TRUE(settings.getBool("BestScore", true));
  EXPECT_EQ(settings.getFloat("BestScore", 2.5f), 2.5f);
  EXPECT_EQ(settings.getString("BestScore", "none"), "none");
  EXPECT_EQ(settings.getInt("BestScore", 3), 12);

  settings.setBool("BestScore", true);  // a write of another type replaces the value
  EXPECT_EQ(settings.getInt("BestScore", 3), 3);
  EXPECT_TRUE(settings.getBool("BestScore"));
}

TEST(SettingsStore, KeysAreSortedAndClearEmptiesTheFileAtTheNextFlush) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  SettingsStore settings(file);
  settings.setInt("b", 1);
  settings.setInt("a", 1);
  settings.setInt("B", 1);
  EXPECT_EQ(settings.keys(), (std::vector<std::string>{"B", "a", "b"}));
  ASSERT_TRUE(settings.flush());

  settings.clear();
  EXPECT_TRUE(settings.keys().empty());
  EXPECT_EQ(SettingsStore(file).keys().size(), 3u) << "clear() alone must not touch the file";
  ASSERT_TRUE(settings.flush());
  EXPECT_TRUE(SettingsStore(file).keys().empty());
}

// The game flushes after every write, also of values that are already stored (the shop sets
// its first three fish unlocked at every opening); those must not cost a disk sync each.
TEST(SettingsStore, FlushWritesOnlyWhenSomethingChanged) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  SettingsStore settings(file);
  settings.setBool("Fishopen_1", true);
  ASSERT_TRUE(settings.flush());
  // Each real flush renames a new file into place, so the inode tells whether one happened.
  const auto inodeOf = [&] { return readInode(file); };
  const auto first = inodeOf();

  settings.setBool("Fishopen_1", true);
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(inodeOf(), first);

  settings.setInt("Fishopen_1", 1);  // same key, other type: a change
  ASSERT_TRUE(settings.flush());
  EXPECT_NE(inodeOf(), first);
  EXPECT_EQ(SettingsStore(file).getInt("Fishopen_1"), 1);
}

// A web page keeps its files in memory and copies them to the browser's storage in the hook:
// it must run once the new content is on disk, and only when a flush wrote something.
TEST(SettingsStore, TheAfterWriteHookRunsOnlyAfterAFlushThatWrote) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  SettingsStore settings(file);
  std::vector<int> seenOnDisk;
  settings.setAfterWrite([&] { seenOnDisk.push_back(SettingsStore(file).getInt("BestScore")); });

  settings.setInt("BestScore", 7);
  ASSERT_TRUE(settings.flush());
  ASSERT_TRUE(settings.flush());  // nothing changed: no write, no hook
  settings.setInt("BestScore", 7);
  ASSERT_TRUE(settings.flush());
  settings.setInt("BestScore", 9);
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(seenOnDisk, (std::vector<int>{7, 9}));

  const auto blocker = folder / "not-a-folder";
  { std::ofstream(blocker) << "x"; }
  SettingsStore failing(blocker / "settings.dat");
  bool called = false;
  failing.setAfterWrite([&] { called = true; });
  failing.setInt("BestScore", 5);
  ScopedLogCapture quiet;  // keeps the expected error line out of the output
  EXPECT_FALSE(failing.flush());
  EXPECT_FALSE(called) << "a failed flush wrote nothing to copy";
}

TEST(SettingsStore, AMissingFileIsSilentAndTheFolderAppearsOnlyAtTheFirstFlush) {
  TempFolder folder;
  const auto file = folder / "data" / "quillmoor" / "settings.dat";
  ScopedLogCapture log;
  SettingsStore settings(file);
  EXPECT_TRUE(settings.keys().empty());
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
  settings.setInt("WhichJarCome", 1);
  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(errorText(log), "");
  EXPECT_EQ(SettingsStore(file).getInt("WhichJarCome"), 1);
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    EXPECT_EQ(entry.path(), file) << "nothing but the store left behind";
  }
}

// A full or broken disk: the game flushes after every write, and one line is enough to tell.
TEST(SettingsStore, AFailingStoreIsReportedOnceAndOnceMoreWhenItWorksAgain) {
  TempFolder folder;
  const auto blocker = folder / "not-a-folder";
  { std::ofstream(blocker) << "x"; }  // a file where the data folder should be
  SettingsStore settings(blocker / "settings.dat");
  const auto lines = [](const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
  };

  ScopedLogCapture failing;
  for (int i = 0; i < 8; ++i) {
    settings.setInt("BestScore", i);
    EXPECT_FALSE(settings.flush());
  }
  const std::string failed = errorText(failing);
  EXPECT_EQ(lines(failed), 1) << failed;
  EXPECT_NE(failed.find("settings: flush failed"), std::string::npos) << failed;
  EXPECT_NE(failed.find(blocker.string()), std::string::npos) << failed;
  EXPECT_EQ(settings.getInt("BestScore"), 7) << "memory keeps the value for a later flush";

  std::filesystem::remove(blocker);
  ScopedLogCapture recovering;
  ASSERT_TRUE(settings.flush()) << "the value the failures left unsaved";
  settings.setInt("BestScore", 8);
  ASSERT_TRUE(settings.flush());
  const std::string recovered = errorText(recovering);
  EXPECT_EQ(lines(recovered), 1) << recovered;
  EXPECT_NE(recovered.find("settings: saving works again"), std::string::npos) << recovered;
  EXPECT_EQ(SettingsStore(blocker / "settings.dat").getInt("BestScore"), 8);

  // A later failure is a new one, and is told again.
  std::filesystem::remove_all(blocker);
  { std::ofstream(blocker) << "x"; }
  ScopedLogCapture again;
  settings.setInt("BestScore", 9);
  EXPECT_FALSE(settings.flush());
  settings.setInt("BestScore", 10);
  EXPECT_FALSE(settings.flush());
  EXPECT_EQ(lines(errorText(again)), 1);
}

// The loader refuses a file past its cap, so a flush past it would cost the player everything at
// the next start: the writer stops at exactly the same size, says so once and keeps the file.
TEST(SettingsStore, TheWriterStopsAtTheSizeTheLoaderAccepts) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  const auto fileSize = [](int jar, std::size_t padding) {
    const settings_file::Entries entries = {{"WhichJarCome", jar},
                                            {"padding", std::string(padding, 'p')}};
    return settings_file::encode(entries).size();
  };
  // Each padding byte is one byte of the file, and one digit stays one digit.
  ASSERT_EQ(fileSize(4, 10), fileSize(3, 0) + 10);
  const std::size_t fillsTheCap = settings_file::kMaxBytes - fileSize(3, 0);

  SettingsStore settings(file);
  settings.setInt("WhichJarCome", 3);
  settings.setString("padding", std::string(fillsTheCap, 'p'));
  ScopedLogCapture log;
  ASSERT_TRUE(settings.flush()) << "a file of exactly the cap";
  const std::string atTheCap = testing::readBytes(file);

  settings.setString("padding", std::string(fillsTheCap + 1, 'p'));
  EXPECT_FALSE(settings.flush()) << "one byte past the cap";
  settings.setInt("WhichJarCome", 4);
  EXPECT_FALSE(settings.flush()) << "the next won level";
  const std::string text = errorText(log);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("past the " + std::to_string(settings_file::kMaxBytes)), std::string::npos)
      << text;
  EXPECT_TRUE(testing::readBytes(file) == atTheCap) << "the file on disk was changed";

  ScopedLogCapture reloading;
  const SettingsStore reloaded(file);
  EXPECT_EQ(errorText(reloading), "");
  EXPECT_EQ(reloaded.getInt("WhichJarCome"), 3);
}

// Sets environment variables for one scope and puts the old values back.
class EnvironmentOverride {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentOverride() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SettingsStore, DefaultFileFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/quillmoor/settings.dat"},
      {nullptr, "/home/p", "/home/p/.local/share/quillmoor/settings.dat"},
      {"", "/home/p", "/home/p/.local/share/quillmoor/settings.dat"},
      {"relative/data", "/home/p", "/home/p/.local/share/quillmoor/settings.dat"},
      {nullptr, nullptr, "quillmoor/settings.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    EnvironmentOverride env;
    env.set("XDG_DATA_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(SettingsStore::defaultFile(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
