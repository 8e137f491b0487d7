#pragma once
// Runs of the bot, the level tests and the benchmark start as the game does: through the start
// hook and the launch (first-launch keys, device flags, design resolution), in a process that
// may already have played other runs.

namespace autoplay {

/// Puts the level-mode variables back to their values at process start, then launches the
/// game through its start hook (the splash becomes the running scene).
void launchGame();

}  // namespace autoplay
