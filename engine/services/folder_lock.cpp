#include "folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine::folder_lock {

#if defined(__EMSCRIPTEN__)

// A page's files live in its own memory: no other program can reach them to lock.
Taken take(const std::filesystem::path&) { return {std::make_shared<const int>(0), false, {}}; }

#else

namespace {

// One open folder whose flock() this program holds.
class Hold {
 public:
  explicit Hold(int fd) : fd_(fd) {}
  ~Hold() { ::close(fd_); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  int fd_;
};

using FolderId = std::pair<dev_t, ino_t>;

// A flock() belongs to one open file, so a second open of the folder in this program would be
// refused like another program. The program's holds are therefore kept once, by folder, for as
// long as anything uses them: like the locks themselves, this book is the process's own.
struct Book {
  std::mutex mutex;
  std::map<FolderId, std::weak_ptr<const Hold> > holds;
};

Book& book() {
  static Book theBook;
  return theBook;
}

}  // namespace

Taken take(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {nullptr, false, folder.string() + ": " + std::strerror(errno)};
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return {nullptr, false, folder.string() + ": " + std::strerror(error)};
  }
  Book& b = book();
  const std::lock_guard guard(b.mutex);
  std::erase_if(b.holds, [](const auto& entry) { return entry.second.expired(); });
  auto& slot = b.holds[{info.st_dev, info.st_ino}];
  if (auto shared = slot.lock()) {
    ::close(fd);
    return {std::move(shared), false, {}};
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
      return {nullptr, true, folder.string() + " is held by another program"};
    return {nullptr, false, "could not lock " + folder.string() + ": " + std::strerror(error)};
  }
  auto hold = std::make_shared<const Hold>(fd);
  slot = hold;
  return {std::move(hold), false, {}};
}

#endif

}  // namespace engine::folder_lock
