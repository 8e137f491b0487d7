#pragma once
// Decoded pixels that a renderer can draw. Shared and immutable once made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Made shared (PicturePtr), so that a renderer can keep reading one it was handed without a
/// copy of its pixels.
struct Picture : std::enable_shared_from_this<Picture> {
  /// File name it came from (empty for generated pictures such as label text).
  std::string name;
  int width = 0;
  int height = 0;
  /// Straight (not premultiplied) RGBA, 4 bytes per pixel, rows from the top.
  std::vector<std::uint8_t> rgba;
  /// Unique per picture made in this process; renderers key their texture caches on it.
  std::uint64_t id = 0;

  static std::uint64_t nextId();
  bool empty() const { return width <= 0 || height <= 0; }
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
