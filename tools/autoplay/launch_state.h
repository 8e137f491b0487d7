#pragma once
// Runs of the bot, the level tests and the benchmark start as the game does: through the start
// hook and the launch (first-launch keys, device flags, design resolution), in a process that
// may already have played other runs.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine::testing {
class Harness;
}

namespace autoplay {

/// Puts the level-mode variables back to their values at process start, then launches the
/// game through its start hook (the splash becomes the running scene).
void launchGame();

/// A fresh install's first level: a harness seeded with `seed` (its settings in a new folder,
/// pictures from `assets` or the project's), the game launched, and a level play area running.
std::unique_ptr<engine::testing::Harness> startFirstLevel(std::uint32_t seed,
                                                          const std::filesystem::path& assets);

}  // namespace autoplay
