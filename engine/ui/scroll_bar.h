#pragma once
// The thin bar a ScrollView draws at the right edge of its visible area: a flat rectangle whose
// length and place show which part of the content is in view.

#include <cstdint>

#include "engine/node.h"

namespace engine::ui {

class ScrollBar : public Node {
 public:
  /// Width of the bar and its gap to the edge, in the scroll view's units.
  static constexpr float kWidth = 6.0f;
  static constexpr float kMargin = 4.0f;

  /// Fits the bar to a view of `viewSize` showing `offset` (down from the top) of content
  /// `contentHeight` high.
  void fit(Size viewSize, float contentHeight, float offset);
  void setBarOpacity(std::uint8_t opacity) { barOpacity_ = opacity; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

 private:
  std::uint8_t barOpacity_ = 100;
};

}  // namespace engine::ui
