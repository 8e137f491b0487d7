#include "durable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine::durable_file {
namespace {

// Numbered copies are easy to find by hand; past this many a copy gets a generated name.
constexpr int kNumberedCopies = 100;

std::string describe(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

// Closes on scope exit; close errors matter only where the caller checks them explicitly.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  const auto parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// Temporary files are "<name>.tmp-XXXXXX"; the fixed "<name>.tmp" of earlier builds also counts.
std::string temporaryPrefix(const std::filesystem::path& file) {
  return file.filename().string() + ".tmp";
}

// Creates a file with a fresh name from `pattern` (ending in XXXXXX, replaced in place). The
// create is exclusive, so it never opens an existing file nor follows a symlink planted there.
int createUnique(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

// Renames `from` to `to` only when nothing is at `to`; false with errno EEXIST when something is.
bool renameIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;  // EINVAL: the file system cannot; check, then rename
#endif
  std::error_code ec;
  if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Result<std::optional<std::string>> readWhole(const std::filesystem::path& file,
                                             std::size_t maxBytes) {
  // Non-blocking: opening a FIFO planted at the path would otherwise wait for a writer forever.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    // ENOTDIR: a file stands where a folder on the path should be, so there is no store file.
    if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
    return fail(std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return fail("not a regular file");
  std::string bytes;
  char buffer[16384];
  while (true) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return std::optional<std::string>(std::move(bytes));
}

Result<> replaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = folderOf(file);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("could not create folder " + folder.string() + ": " + ec.message());

  // A fresh name beside the file (a rename never crosses file systems), locked while it is
  // written so that removeStaleTemporaries() leaves it alone; a crash unlocks it.
  std::string pattern = (folder / (temporaryPrefix(file) + "-XXXXXX")).string();
  FileDescriptor out(createUnique(pattern));
  const std::filesystem::path temporary = pattern;
  if (!out.valid()) return fail(describe("could not create", temporary, errno));
  ::flock(out.get(), LOCK_EX);
  auto giveUp = [&](const std::string& what) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return fail(describe(what, temporary, error));
  };
  if (!writeAll(out.get(), bytes)) return giveUp("could not write");
  if (::fsync(out.get()) != 0) return giveUp("could not sync");
  if (::close(out.release()) != 0) return giveUp("could not close");
  if (::rename(temporary.c_str(), file.c_str()) != 0) return giveUp("could not rename");

  // Without this the rename itself may be lost on power failure, bringing back the old file.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return fail(describe("could not open folder", folder, errno));
  if (::fsync(dir.get()) != 0) return fail(describe("could not sync folder", folder, errno));
  return {};
}

Result<std::filesystem::path> setAside(const std::filesystem::path& file) {
  const std::string stem = file.string() + ".damaged-";
  for (int n = 1; n <= kNumberedCopies; ++n) {
    const std::filesystem::path copy = stem + std::to_string(n);
    if (renameIfFree(file, copy)) return copy;
    if (errno != EEXIST) return fail(describe("could not rename", file, errno));
  }
  // Every numbered name is taken: reserve a fresh one by creating it, then move onto it.
  std::string pattern = stem + "XXXXXX";
  FileDescriptor placeholder(createUnique(pattern));
  if (!placeholder.valid()) return fail(describe("could not create a name beside", file, errno));
  if (::rename(file.c_str(), pattern.c_str()) != 0) {
    const int error = errno;
    ::unlink(pattern.c_str());
    return fail(describe("could not rename", file, error));
  }
  return std::filesystem::path(pattern);
}

void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = temporaryPrefix(file);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folderOf(file), ec)) {
    const std::filesystem::path& path = entry.path();
    if (!path.filename().string().starts_with(prefix)) continue;
    // Only regular files of ours that no live flush holds; a symlink is not followed.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
  }
}

}  // namespace engine::durable_file
