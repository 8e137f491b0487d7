// What a hostile or unlucky user can leave at the store's paths: something that is not a file,
// a symlink where the temporary file goes, every set-aside name already taken.

#include <fcntl.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "durable_file.h"
#include "engine/settings_store.h"
#include "log_text.h"
#include "settings_fixture.h"
#include "stderr_capture.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::errorText;
using testing::readBytes;
using testing::StderrCapture;
using testing::TempFolder;
using testing::validFileBytes;
using testing::writeBytes;

// Loads the store in a child process that is killed if the load hangs (a minute is ages for a
// load that takes microseconds), so a hang fails this test instead of stalling the run.
void loadInAChild(const fs::path& file) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(60);
    const SettingsStore settings(file);
    ::_exit(settings.keys().empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "the load hung (or crashed): signal " << WTERMSIG(status);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the store did not start from defaults";
}

TEST(SettingsHostilePath, AnythingButAFileAtThePathIsSetAsideAndTheGameGoesOn) {
  const struct {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& folder);
    fs::file_type keptAs;
  } cases[] = {
      {"a FIFO",
       [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
       fs::file_type::fifo},
      {"a folder with a file in it",
       [](const fs::path& at, const fs::path&) {
         fs::create_directory(at);
         writeBytes(at / "keep", "mine");
       },
       fs::file_type::directory},
      {"a symlink to a FIFO",
       [](const fs::path& at, const fs::path& folder) {
         ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
         fs::create_symlink(folder / "pipe", at);
       },
       fs::file_type::symlink},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "settings.dat";
    c.plant(file, folder.path());

    // The child's lines reach this process only through the file descriptor they are written to.
    StderrCapture stderrText;
    ASSERT_NO_FATAL_FAILURE(loadInAChild(file));
    const std::string text = stderrText.text();
    EXPECT_NE(text.find("not a regular file"), std::string::npos) << text;
    EXPECT_NE(text.find("kept it as " + file.string() + ".damaged-1"), std::string::npos) << text;
    EXPECT_EQ(fs::symlink_status(folder / "settings.dat.damaged-1").type(), c.keptAs);

    SettingsStore settings(file);
    settings.setInt("WhichJarCome", 3);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(SettingsStore(file).getInt("WhichJarCome"), 3);
  }
}

// The name earlier builds used for their temporary file, planted as a symlink to a file of the
// player's: the flush must not write through it.
TEST(SettingsHostilePath, APlantedTemporaryFileIsNeverWrittenThrough) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  const auto victim = folder / "victim.txt";
  writeBytes(victim, "the player's own file\n");
  fs::create_symlink(victim, folder / "settings.dat.tmp");
  // A folder squatting on the name cannot be opened for writing either.
  fs::create_directory(folder / "settings.dat.tmp-XXXXXX");

  SettingsStore settings(file);
  for (int i = 1; i <= 3; ++i) {
    settings.setInt("WhichJarCome", i);
    ASSERT_TRUE(settings.flush());
  }
  EXPECT_EQ(readBytes(victim), "the player's own file\n");
  EXPECT_TRUE(fs::is_symlink(folder / "settings.dat.tmp")) << "what is not ours stays";
  EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
  EXPECT_EQ(SettingsStore(file).getInt("WhichJarCome"), 3);
}

// A flush killed midway leaves its temporary file; the next start removes it, but not one that a
// flush of another running instance still holds.
TEST(SettingsHostilePath, TemporaryFilesOfKilledFlushesAreRemovedAtTheNextStart) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  const auto stale = folder / "settings.dat.tmp-a1B2c3";
  const auto live = folder / "settings.dat.tmp-d4E5f6";
  writeBytes(stale, "half a flush");
  writeBytes(live, "a flush under way");
  const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  writeBytes(folder / "settings.dat.other", "not a temporary file");

  const SettingsStore settings(file);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(folder / "settings.dat.other"));
  ::close(held);
}

// The names of every file in the folder that was opened since `watch` began, from its events.
std::set<std::string> openedNames(int watch) {
  std::set<std::string> names;
  alignas(inotify_event) char buffer[8192];
  for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) names.insert(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

// What only looks like a temporary file of ours is left alone, and is not even opened (opening a
// FIFO would release a writer blocked on it): a player's copy under a name that merely starts
// like ours, names of another shape, and, under our exact name shape, what is not a regular file
// or belongs to another user.
TEST(SettingsHostilePath, TheStartUpCleanupTouchesNothingButItsOwnTemporaryFiles) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  const auto regular = [](const fs::path& at) { writeBytes(at, "the player's own"); };
  const struct {
    const char* name;
    void (*plant)(const fs::path& at);
  } others[] = {
      {"settings.dat.tmp.bak", regular},
      {"settings.dat.tmp", regular},
      {"settings.dat.tmp-a1B2c3.bak", regular},
      {"settings.dat.tmp-abc", regular},
      {"settings.dat.tmp-a1_2c3", regular},
      {"settings.dat.tmpXa1B2c3", regular},
      {"other.dat.tmp-a1B2c3", regular},
      {"settings.dat.tmp-f1F0o0",
       [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"settings.dat.tmp-d1R2r3", [](const fs::path& at) { fs::create_directory(at); }},
      {"settings.dat.tmp-s1Y2m3",
       [](const fs::path& at) {
         writeBytes(at.parent_path() / "victim.txt", "the player's own");
         fs::create_symlink(at.parent_path() / "victim.txt", at);
       }},
  };
  for (const auto& other : others) other.plant(folder / other.name);
  const auto ours = folder / "settings.dat.tmp-q9W8e7";
  writeBytes(ours, "half a flush");
  // Another user's file under our name shape: only root can make one.
  const auto theirs = folder / "settings.dat.tmp-o7H3r5";
  writeBytes(theirs, "someone else's");
  const bool otherUser = ::chown(theirs.c_str(), 65534, 65534) == 0;

  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_OPEN), 0);
  { const SettingsStore settings(file); }
  const std::set<std::string> opened = openedNames(watch);
  ::close(watch);

  EXPECT_FALSE(fs::exists(ours)) << "the leftover of a killed flush stays";
  for (const auto& other : others) {
    SCOPED_TRACE(other.name);
    EXPECT_TRUE(fs::symlink_status(folder / other.name).type() != fs::file_type::not_found);
    EXPECT_EQ(opened.count(other.name), 0u) << "it was opened";
  }
  EXPECT_EQ(opened.count("victim.txt"), 0u);
  if (otherUser) {
    EXPECT_EQ(readBytes(theirs), "someone else's");
    EXPECT_EQ(opened.count(theirs.filename().string()), 0u);
  }
}

// A start-up's cleanup that comes while a flush has written its temporary file and not yet
// renamed it must leave that file be, or the flush loses its rename (and so would every later
// one).
TEST(SettingsHostilePath, ACleanupBetweenAFlushsWriteAndItsRenameLeavesTheFlushWhole) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  auto pending = durable_file::PendingReplacement::write(file, "the won level");
  ASSERT_TRUE(pending) << pending.error();
  durable_file::removeStaleTemporaries(file);  // another start, in that moment
  const Result<> renamed = pending->commit();
  ASSERT_TRUE(renamed) << renamed.error();
  EXPECT_EQ(readBytes(file), "the won level");
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path(), file) << "left behind";
  }
}

TEST(SettingsHostilePath, WithEveryNumberedNameTakenADamagedFileIsStillKept) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  const std::string valid = validFileBytes(folder / "valid.dat");
  for (int n = 1; n <= 100; ++n) {
    writeBytes(folder / ("settings.dat.damaged-" + std::to_string(n)), "copy " + std::to_string(n));
  }
  writeBytes(file, "damage\n");

  ScopedLogCapture log;
  SettingsStore settings(file);
  const std::string text = errorText(log);
  settings.setInt("WhichJarCome", 1);
  ASSERT_TRUE(settings.flush());

  for (int n = 1; n <= 100; ++n) {
    ASSERT_EQ(readBytes(folder / ("settings.dat.damaged-" + std::to_string(n))),
              "copy " + std::to_string(n));
  }
  int keptCopies = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    if (readBytes(entry.path()) != "damage\n") continue;
    ++keptCopies;
    EXPECT_NE(text.find("kept it as " + entry.path().string()), std::string::npos) << text;
  }
  EXPECT_EQ(keptCopies, 1) << text;
  EXPECT_EQ(SettingsStore(file).getInt("WhichJarCome"), 1);
}

// A folder cannot move onto a reserved file name: then it stays where it is, and no flush
// replaces it.
TEST(SettingsHostilePath, ADamagedStoreThatCannotBeMovedIsNeverWrittenOver) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  for (int n = 1; n <= 100; ++n) {
    writeBytes(folder / ("settings.dat.damaged-" + std::to_string(n)), "copy");
  }
  fs::create_directory(file);
  writeBytes(file / "keep", "mine");

  ScopedLogCapture log;
  SettingsStore settings(file);
  settings.setInt("WhichJarCome", 1);
  EXPECT_FALSE(settings.flush());
  const std::string text = errorText(log);
  EXPECT_NE(text.find("could not be set aside"), std::string::npos) << text;
  EXPECT_NE(text.find("will not save over it"), std::string::npos) << text;
  EXPECT_EQ(readBytes(file / "keep"), "mine");
  EXPECT_EQ(settings.getInt("WhichJarCome"), 1) << "the game runs on, in memory";
}

}  // namespace
}  // namespace engine
