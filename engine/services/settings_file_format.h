#pragma once
// Turning the settings store's entries into the bytes of its file and back.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/result.h"
#include "engine/settings_store.h"

namespace engine::settings_file {

/// The largest file the reader accepts and the writer writes: far above any real progress file,
/// so a bigger one is damage (and loading it could exhaust memory).
inline constexpr std::size_t kMaxBytes = 16u << 20;

/// The store's entries, keyed by raw bytes.
using Entries = std::map<std::string, SettingsStore::Value, std::less<>>;

/// The whole file for `entries`.
std::string encode(const Entries& entries);

/// `body` (header and entry lines) with the end line appended that makes it a complete file;
/// `entryCount` is what the end line claims.
std::string seal(std::string body, std::size_t entryCount);

/// Reads a whole file: any bytes are accepted as input, and anything but a valid file fails saying
/// what is wrong (e.g. "checksum mismatch", "line 3: bad value").
Result<Entries> decode(std::string_view bytes);

}  // namespace engine::settings_file
