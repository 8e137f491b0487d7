#pragma once
// The pictures of level mode a reviewer looks at, drawn offscreen from a fresh install: the
// level before the pour (with the first-time hint), the fish puffing, the won dial and the
// game-over screen.

#include <filesystem>

namespace autoplay {

/// Saves level-before-pour.png, level-puffing.png, level-won-dial.png and game-over.png into
/// `folder`; false when one of the moments did not come.
bool saveShowcase(const std::filesystem::path& folder, const std::filesystem::path& assets);

}  // namespace autoplay
