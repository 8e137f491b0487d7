#pragma once
// The drawing view: the window's frame size in pixels, the design resolution, and the conversion
// of platform touches into world space.

#include <string>

#include "engine/geometry.h"

namespace engine {

enum class ResolutionPolicy {
  /// The whole design area is stretched to the frame in both directions (aspect not kept).
  kExactFit,
};

class View {
 public:
  void setViewName(std::string name) { name_ = std::move(name); }
  const std::string& getViewName() const { return name_; }

  /// Size of the window in pixels (origin top-left).
  void setFrameSize(Size s) { frame_ = s; }
  Size getFrameSize() const { return frame_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  bool hasDesignResolution() const { return design_.width > 0 && design_.height > 0; }
  /// The size every screen sees: the design resolution once set, else the frame size.
  Size getVisibleSize() const { return hasDesignResolution() ? design_ : frame_; }

  /// Frame pixels per design unit on each axis.
  float getScaleX() const;
  float getScaleY() const;

  /// Platform location (frame pixels, y down) to world space (design units, y up), and back.
  Vec2 viewToWorld(Vec2 viewPoint) const;
  Vec2 worldToView(Vec2 worldPoint) const;

 private:
  std::string name_;
  Size frame_{768, 1024};
  Size design_{0, 0};
};

}  // namespace engine
