#pragma once
// Several levels in a row from a fresh install, as one player would play them.

#include "command_line.h"

namespace autoplay {

/// Plays `options.levels` levels with `options.count` fish each, printing a line per level;
/// after a failure it leaves the video offer with the back key and taps replay on the
/// game-over screen. False when the game stopped answering.
bool playLevels(const Options& options);

}  // namespace autoplay
