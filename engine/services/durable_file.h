#pragma once
// One small file that must survive crashes: read it whole, replace it atomically, set it aside.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace engine::durable_file {

/// Reads the file whole: its bytes, or nullopt only when nothing at all is at the path. Fails on
/// files above `maxBytes` and anything but a regular file (a folder, a FIFO, a device) rather
/// than loading them. Never blocks on what stands at the path.
Result<std::optional<std::string>> readWhole(const std::filesystem::path& file,
                                             std::size_t maxBytes);

/// New content for a file, written and synced in a temporary file beside it (newly created under
/// a fresh name, so nothing planted there is written through) and not yet in place. The
/// temporary file is locked from its creation until it is renamed or removed, so that
/// removeStaleTemporaries() never takes it for the leftover of a killed flush.
class PendingReplacement {
 public:
  /// Creates the folder when it is missing, then the temporary file with `bytes`, synced.
  static Result<PendingReplacement> write(const std::filesystem::path& file,
                                          std::string_view bytes);
  PendingReplacement(PendingReplacement&& other) noexcept;
  PendingReplacement& operator=(PendingReplacement&&) = delete;
  PendingReplacement(const PendingReplacement&) = delete;
  PendingReplacement& operator=(const PendingReplacement&) = delete;
  /// Removes the temporary file unless it was put in place.
  ~PendingReplacement();

  /// Renames the temporary file over the file and syncs the folder; once only.
  Result<> commit();

 private:
  PendingReplacement(std::filesystem::path file, std::filesystem::path temporary, int fd);

  std::filesystem::path file_;
  std::filesystem::path temporary_;
  int fd_;  // open and locked until the rename is done
  bool renamed_ = false;
};

/// Replaces the file's content with `bytes` so that a crash at any moment leaves the old content
/// or the new one: a PendingReplacement, committed. Fails saying what failed.
Result<> replaceAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames the file to "<name>.damaged-<N>" with the smallest free N from 1 to 100 (when all are
/// taken, to "<name>.damaged-" and six generated characters) and returns the new path; never
/// moves it onto anything that exists. Fails, saying why, when it stays put.
Result<std::filesystem::path> setAside(const std::filesystem::path& file);

/// Removes the temporary files that flushes killed midway left beside `file`: only names exactly
/// as PendingReplacement makes them, only regular files of this user (checked before anything is
/// opened), and only those that no live replacement holds. Everything else stays untouched.
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace engine::durable_file
