// A data folder belongs to one running program at a time: a second program's store leaves the
// folder alone and cannot save, while stores within one program share the folder; a program
// that dies in any way frees it.

#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "log_text.h"
#include "settings_fixture.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::errorText;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Another program holding `file`'s folder: a child process whose store stays open until it is
// killed. The parent must not hold the folder itself when it starts one (a child shares what
// its parent holds).
class OtherProgram {
 public:
  explicit OtherProgram(const std::filesystem::path& file) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const SettingsStore store(file);
      const char held = store.heldElsewhere().empty() ? 'y' : 'n';
      if (::write(ready[1], &held, 1) != 1) ::_exit(3);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y') << "the other program did not get the folder";
    ::close(ready[0]);
  }
  ~OtherProgram() { killNow(); }
  // kill -9: nothing of the program runs any more, and the kernel drops what it held.
  void killNow() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// Whether a new program could take `file`'s folder now: a lock of its own on the folder, as
// another program's store would try (a fresh open conflicts even with this program's lock).
bool anotherProgramCouldTake(const std::filesystem::path& file) {
  const int fd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

TEST(SettingsFolderLock, AStoreOnAFolderAnotherProgramHoldsLeavesItAloneAndCannotSave) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  {
    SettingsStore progress(file);
    progress.setInt("WhichJarCome", 9);
    ASSERT_TRUE(progress.flush());
  }
  const std::string saved = readBytes(file);
  OtherProgram other(file);
  // A leftover that the holder's own cleanup would have removed, and damage that a load would
  // set aside: neither is a second program's to touch.
  const auto leftover = folder / "settings.dat.tmp-a1B2c3";
  writeBytes(leftover, "a flush of the other program");

  ScopedLogCapture log;
  SettingsStore second(file);
  EXPECT_NE(second.heldElsewhere().find("the data folder " + folder.path().string() + " is in use"),
            std::string::npos)
      << second.heldElsewhere();
  EXPECT_EQ(errorText(log), "") << "saying so is the program's";
  EXPECT_TRUE(second.keys().empty()) << "it read the other program's progress";
  second.setInt("WhichJarCome", 1);
  EXPECT_FALSE(second.flush());
  EXPECT_NE(errorText(log).find("is in use"), std::string::npos) << errorText(log);
  EXPECT_EQ(readBytes(file), saved);
  EXPECT_TRUE(std::filesystem::exists(leftover));

  // Killed, the other program frees the folder; the store that was refused stays so, for its
  // memory never held the progress on disk.
  other.killNow();
  EXPECT_FALSE(second.flush());
  EXPECT_EQ(readBytes(file), saved);
  const SettingsStore next(file);
  EXPECT_EQ(next.heldElsewhere(), "");
  EXPECT_EQ(next.getInt("WhichJarCome"), 9);
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

// A folder made by the first flush is locked then: a program that started before the folder
// existed still finds it held.
TEST(SettingsFolderLock, AFolderMadeByAFlushIsHeldFromThen) {
  TempFolder folder;
  const auto file = folder / "data" / "settings.dat";
  SettingsStore first(file);
  ASSERT_FALSE(std::filesystem::exists(file.parent_path()));
  first.setInt("WhichJarCome", 2);
  ASSERT_TRUE(first.flush());
  EXPECT_FALSE(anotherProgramCouldTake(file));
}

// Tests and tools open a store more than once in one program; the folder stays held until the
// last of them is gone.
TEST(SettingsFolderLock, StoresOfOneProgramShareTheFolderUntilTheLastIsGone) {
  TempFolder folder;
  const auto file = folder / "settings.dat";
  auto first = std::make_unique<SettingsStore>(file);
  first->setInt("WhichJarCome", 4);
  ASSERT_TRUE(first->flush());
  auto second = std::make_unique<SettingsStore>(file);
  EXPECT_EQ(second->heldElsewhere(), "");
  EXPECT_EQ(second->getInt("WhichJarCome"), 4);
  second->setInt("BestScore", 12);
  ASSERT_TRUE(second->flush());

  first.reset();
  EXPECT_FALSE(anotherProgramCouldTake(file)) << "the second store still uses it";
  second.reset();
  EXPECT_TRUE(anotherProgramCouldTake(file));
}

}  // namespace
}  // namespace engine
