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

// Temporary files are "<name>.tmp-" and the six characters mkostemp() puts for the X's.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kUniqueTail = "XXXXXX";

std::string temporaryPattern(const std::filesystem::path& file) {
  return (folderOf(file) /
          (file.filename().string() + std::string(kTemporaryMark) + std::string(kUniqueTail)))
      .string();
}

// Exactly a name temporaryPattern() turns into: mkostemp() fills the X's from [A-Za-z0-9].
bool isTemporaryName(std::string_view name, const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
  if (name.size() != prefix.size() + kUniqueTail.size() || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size())) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
}

// Creates a file with a fresh name from `pattern` (ending in XXXXXX, replaced in place). The
// create is exclusive, so it never opens an existing file nor follows a symlink planted there.
int createUnique(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

// A fresh temporary file, locked. A start-up's cleanup that opened it in the moment between its
// creation and the lock may have removed it (a removed file has no links left): then another
// one is made.
int createLockedTemporary(std::string& pattern, const std::filesystem::path& file) {
  constexpr int kAttempts = 4;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    pattern = temporaryPattern(file);
    FileDescriptor fd(createUnique(pattern));
    if (!fd.valid()) return -1;
    struct stat info {};
    if (::flock(fd.get(), LOCK_EX) == 0 && ::fstat(fd.get(), &info) == 0 && info.st_nlink > 0) {
      return fd.release();
    }
  }
  errno = ENOENT;
  return -1;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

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

PendingReplacement::PendingReplacement(std::filesystem::path file, std::filesystem::path temporary,
                                       int fd)
    : file_(std::move(file)), temporary_(std::move(temporary)), fd_(fd) {}

PendingReplacement::PendingReplacement(PendingReplacement&& other) noexcept
    : file_(std::move(other.file_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      renamed_(std::exchange(other.renamed_, true)) {}

PendingReplacement::~PendingReplacement() {
  if (fd_ < 0) return;
  if (!renamed_) ::unlink(temporary_.c_str());
  ::close(fd_);  // the lock goes only once the temporary name is gone
}

Result<PendingReplacement> PendingReplacement::write(const std::filesystem::path& file,
                                                     std::string_view bytes) {
  const std::filesystem::path folder = folderOf(file);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("could not create folder " + folder.string() + ": " + ec.message());

  // A fresh name beside the file (a rename never crosses file systems).
  std::string pattern;
  const int fd = createLockedTemporary(pattern, file);
  if (fd < 0) return fail(describe("could not create", pattern, errno));
  PendingReplacement pending(file, pattern, fd);
  if (!writeAll(fd, bytes)) return fail(describe("could not write", pattern, errno));
  // Synced before the rename, so the rename never puts a file in place whose bytes are not.
  if (::fsync(fd) != 0) return fail(describe("could not sync", pattern, errno));
  return pending;
}

Result<> PendingReplacement::commit() {
  if (renamed_ || fd_ < 0) return fail("the replacement of " + file_.string() + " was done");
  if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
    return fail(describe("could not rename", temporary_, errno));
  }
  renamed_ = true;
  ::close(std::exchange(fd_, -1));

  // Without this the rename itself may be lost on power failure, bringing back the old file.
  const std::filesystem::path folder = folderOf(file_);
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return fail(describe("could not open folder", folder, errno));
  if (::fsync(dir.get()) != 0) return fail(describe("could not sync folder", folder, errno));
  return {};
}

Result<> replaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
  auto pending = PendingReplacement::write(file, bytes);
  if (!pending) return fail(pending.error());
  return pending->commit();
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
  const uid_t me = ::geteuid();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folderOf(file), ec)) {
    const std::filesystem::path& path = entry.path();
    if (!isTemporaryName(path.filename().string(), file)) continue;
    // Looked at before it is opened: opening a FIFO would release a writer blocked on it.
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != me) {
      continue;
    }
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened {};
    if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || !sameFile(named, opened)) continue;
    // A live replacement holds its lock until its file is renamed away.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    struct stat still {};
    if (::lstat(path.c_str(), &still) == 0 && sameFile(still, opened)) ::unlink(path.c_str());
  }
}

}  // namespace engine::durable_file
