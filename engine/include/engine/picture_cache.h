#pragma once
// The engine's shared cache of decoded pictures: each asset file is decoded once and then shared
// by every sprite that shows it.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/picture.h"

namespace engine {

/// Pictures decoded from the asset folder, keyed by their resolved path. Main thread only.
class PictureCache {
 public:
  /// The process's one cache; lives until the process ends.
  static PictureCache& shared();

  /// The picture of `fileName` in the director's asset folder, decoded on first use (PNG and the
  /// other formats SDL2_image reads). nullptr when the name is empty or the file is missing or
  /// damaged; such a file is reported once (one log line) and not tried again until clear().
  PicturePtr get(const std::string& fileName);

  /// Forgets every picture and every failure (pictures still shown stay alive with their users).
  void clear();

  /// Number of files remembered, failed ones included.
  std::size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, PicturePtr> entries_;
};

}  // namespace engine
