/*
 * Sizes, places and draws the bar that shows which part of a scroll view's content is visible;
 * fit() must run again whenever the view, the content or the offset changes.
 */
#include "scroll_bar.h"

#include <algorithm>
#include <array>

#include "engine/renderer.h"

namespace engine::ui {

void ScrollBar::fit(Size viewSize, float contentHeight, float offset) {
  // Content shorter than the view counts as filling it, so the bar is never longer than the view.
  const float content = std::max(contentHeight, viewSize.height);
  if (content <= 0.0f) {
    setContentSize({0, 0});
    return;
  }
  // A view 400 high over content of 1000 at offset 150: length 160, travel 240, fraction 150 / 600
  // = 0.25, so the bar sits at y = 180. Offset 0 puts it at y = 240.
  const float length = viewSize.height * viewSize.height / content;
  const float travel = viewSize.height - length;
  const float maxOffset = content - viewSize.height;
  const float fraction = maxOffset > 0.0f ? std::clamp(offset / maxOffset, 0.0f, 1.0f) : 0.0f;
  setContentSize({kWidth, length});
  setPosition(viewSize.width - kMargin - kWidth, travel * (1.0f - fraction));
}

void ScrollBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
  const Size s = getContentSize();
  const float alpha = opacity * static_cast<float>(barOpacity_);
  // An alpha under 1 would be cut to 0 in the byte below, so nothing is drawn.
  if (s.width <= 0.0f || s.height <= 0.0f || alpha < 1.0f) return;
  const Color4B grey{128, 128, 128, static_cast<std::uint8_t>(alpha)};
  const std::array<Vec2, 4> c = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({s.width, 0}),
                                 nodeToWorld.apply({s.width, s.height}),
                                 nodeToWorld.apply({0, s.height})};
  const std::array<Vertex, 6> v = {Vertex{c[0], {}, grey}, Vertex{c[1], {}, grey},
                                   Vertex{c[2], {}, grey}, Vertex{c[0], {}, grey},
                                   Vertex{c[2], {}, grey}, Vertex{c[3], {}, grey}};
  renderer.drawTriangles(nullptr, v, BlendMode::kAlpha);
}

}  // namespace engine::ui
