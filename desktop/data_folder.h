#pragma once
// Where the player reads the game's data (pictures, sounds, font, shape and particle files):
// the folder named on the command line, else the installed folder beside the executable, else,
// for the player that runs where it was built, the build tree's. An installed player never falls
// back on the tree it was built from: on the machine that made the package that would hide a
// broken installation. A folder counts only when the game's shape file in it can be read, so an
// empty or half-removed installation is not taken for one.

#include <filesystem>
#include <vector>

#include "engine/result.h"

namespace desktop {

/// The file every data folder holds and the game cannot play without.
inline constexpr const char* kDataFolderMark = "PufferFish.plist";

/// The places to look, in order.
struct DataFolderSearch {
  std::filesystem::path named;       ///< --assets DIR (empty: not given); when given, the only one
  std::filesystem::path executable;  ///< the running player (empty: unknown)
  std::filesystem::path fromExecutable;  ///< the installed data relative to the executable's folder
  std::filesystem::path builtIn;         ///< the folder the player was built in
  std::filesystem::path buildTree;       ///< the build tree's data folder
};

/// The first place holding readable game data, or one sentence naming every place it looked
/// and why each was refused.
engine::Result<std::filesystem::path> findDataFolder(const DataFolderSearch& search);

/// The running program's own file (empty when the system cannot say).
std::filesystem::path runningExecutable();

}  // namespace desktop
