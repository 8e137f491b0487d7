#pragma once
// Frames saved as PNG files: by the screenshot key, by scripted shot times and by tests.

#include <cstdint>
#include <filesystem>

#include "engine/picture.h"

namespace engine::sdl {

/// Writes `frame` (straight RGBA, rows from the top) as a PNG; false (and an error line in the log)
/// when the folder is missing or the file cannot be written.
bool savePng(const Picture& frame, const std::filesystem::path& file);

/// The file a screenshot of game frame `frame` gets in `folder`: quillmoor-000150.png.
std::filesystem::path screenshotPath(const std::filesystem::path& folder, std::uint64_t frame);

}  // namespace engine::sdl
