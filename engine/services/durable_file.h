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

/// Replaces the file's content with `bytes` so that a crash at any moment leaves the old content
/// or the new one: a temporary file beside it (newly created under a fresh name, so nothing
/// planted there is written through), fsync, rename over, fsync the folder. Creates the folder
/// when it is missing. Fails saying what failed.
Result<> replaceAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames the file to "<name>.damaged-<N>" with the smallest free N from 1 to 100 (when all are
/// taken, to "<name>.damaged-" and six generated characters) and returns the new path; never
/// moves it onto anything that exists. Fails, saying why, when it stays put.
Result<std::filesystem::path> setAside(const std::filesystem::path& file);

/// Removes the temporary files that flushes killed midway left beside `file`.
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace engine::durable_file
