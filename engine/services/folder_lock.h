#pragma once
// A folder that belongs to one running program at a time: an advisory lock on the folder itself,
// which the kernel drops when the program ends in any way (a crash or kill -9 included).

#include <filesystem>
#include <memory>
#include <string>

namespace engine::folder_lock {

/// What taking a folder's lock came to.
struct Taken {
  /// Set while this program holds the folder; every holder in the program shares one lock, so a
  /// program may open the folder as often as it likes. The lock goes with the last holder.
  std::shared_ptr<const void> hold;
  /// Another running program holds the folder.
  bool heldElsewhere = false;
  /// Why there is no hold (empty when there is one).
  std::string problem;
};

/// Takes the lock of `folder` without waiting, or shares the one this program holds already.
Taken take(const std::filesystem::path& folder);

}  // namespace engine::folder_lock
