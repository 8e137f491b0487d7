#pragma once
// Frames saved as PNG files: by the screenshot key, by scripted shot times and by tests.

#include <cstdint>
#include <filesystem>

#include "engine/picture.h"
#include "engine/result.h"

namespace engine::sdl {

/// Writes `frame` (straight RGBA, rows from the top) as a PNG; false (and an error line in the log)
/// when the folder is missing or the file cannot be written.
bool savePng(const Picture& frame, const std::filesystem::path& file);

/// The file a screenshot of game frame `frame` gets in `folder`: quillmoor-000150.png.
std::filesystem::path screenshotPath(const std::filesystem::path& folder, std::uint64_t frame);

/// Saves `picture` as a new file for game frame `frame` in `folder`: screenshotPath(), or, when
/// something has that name already (a shot of a still game, of an earlier run), the first free
/// one of quillmoor-000150-2.png, -3 and on. Never writes over anything. The file it made, or
/// why there is none (also said as an error line in the log).
Result<std::filesystem::path> saveNewShot(const Picture& picture,
                                          const std::filesystem::path& folder, std::uint64_t frame);

}  // namespace engine::sdl
