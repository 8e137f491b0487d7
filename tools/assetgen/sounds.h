#pragma once
// The game's music and sound effects, synthesised and written as MP3 files.

#include <string>
#include <vector>

namespace assetgen {

/// Writes every sound into `outDir`; appends the file names to `written`.
void makeSounds(const std::string& outDir, std::vector<std::string>& written);

/// Length of one pass of the background music, in seconds.
inline constexpr double kMusicSeconds = 32.0;

}  // namespace assetgen
