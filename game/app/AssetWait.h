#pragma once
// Moves to a screen whose assets are still streaming in (a web page brings most of them after
// its first frame) once they have arrived, with a small spinner over the running scene until
// then. Where every file is there from the start (the desktop, the harness) the move happens at
// once, exactly as without a wait.

#include <functional>
#include <string>
#include <vector>

namespace assets {

/// The name of the spinner node laid over the running scene while a move waits.
inline constexpr const char* kWaitName = "AssetWait";

/// Runs `move` now when every file of `files` has arrived (engine::Director::assetArrived);
/// else lays the spinner over the running scene and runs `move` in the first frame they all
/// have. A newer wait replaces one still spinning; the wait goes with its scene.
void moveWhenArrived(std::vector<std::string> files, std::function<void()> move);

}  // namespace assets
