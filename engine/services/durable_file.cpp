#include "durable_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine::durable_file {
namespace {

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

}  // namespace

ReadResult readWhole(const std::filesystem::path& file, std::size_t maxBytes) {
  ReadResult result;
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    // ENOTDIR: a file stands where a folder on the path should be, so there is no store file.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = ReadResult::Status::Unreadable;
    result.error = std::strerror(errno);
    return result;
  }
  char buffer[16384];
  while (true) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = ReadResult::Status::Unreadable;
      result.error = std::strerror(errno);
      result.bytes.clear();
      return result;
    }
    if (got == 0) break;
    if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      result.status = ReadResult::Status::Unreadable;
      result.error = "larger than " + std::to_string(maxBytes) + " bytes";
      result.bytes.clear();
      return result;
    }
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  result.status = ReadResult::Status::Read;
  return result;
}

std::string replaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = folderOf(file);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "could not create folder " + folder.string() + ": " + ec.message();

  // One fixed temporary name: a crash leaves at most one stray file, which the next flush reuses.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.valid()) return describe("could not create", temporary, errno);
  auto fail = [&](const std::string& what) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return describe(what, temporary, error);
  };
  if (!writeAll(out.get(), bytes)) return fail("could not write");
  if (::fsync(out.get()) != 0) return fail("could not sync");
  if (::close(out.release()) != 0) return fail("could not close");
  if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("could not rename");

  // Without this the rename itself may be lost on power failure, bringing back the old file.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return describe("could not open folder", folder, errno);
  if (::fsync(dir.get()) != 0) return describe("could not sync folder", folder, errno);
  return {};
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& error) {
  constexpr int kMaxCopies = 100000;
  for (int n = 1; n <= kMaxCopies; ++n) {
    std::filesystem::path copy = file;
    copy += ".damaged-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::symlink_status(copy, ec).type() != std::filesystem::file_type::not_found) {
      continue;
    }
    if (::rename(file.c_str(), copy.c_str()) != 0) {
      error = describe("could not rename", file, errno);
      return std::nullopt;
    }
    return copy;
  }
  error = "no free name for a copy of " + file.string();
  return std::nullopt;
}

}  // namespace engine::durable_file
