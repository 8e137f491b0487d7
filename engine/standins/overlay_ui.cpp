/*
 * Builds the overlays' shapes from flat-coloured triangles and their captions from a label made on
 * first use. Shapes are layered back to front: a slightly larger one in the outline colour, then
 * the face, then the highlight. Vertical radii and outline widths are scaled by
 * kTallScreenSqueeze, so callers give them in horizontal units. A button works on its stored
 * rectangle, so setRect() has to come before track() and draw().
 */
#include "overlay_ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/label.h"
#include "engine/renderer.h"
#include "engine/window_shape.h"

namespace engine::standins {

namespace {
// The one TrueType font of the asset folder.
constexpr const char* kFont = "COUTURE-BLD.ttf";
constexpr int kCornerSteps = 8;
constexpr float kOutline = 4.0f;

// Goes from `a` at t = 0 to `b` at t = 1 and keeps the alpha of `a`. The bytes are promoted to
// int, so a falling channel works too: 245 towards 33 at 0.25 gives 245 - 53 = 192.
Color4B mix(Color4B a, Color4B b, float t) {
  auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), a.a};
}

Rect grown(const Rect& r, float by) {
  const float up = by * kTallScreenSqueeze;
  return {r.minX() - by, r.minY() - up, r.size.width + 2 * by, r.size.height + 2 * up};
}
}  // namespace

void fillRect(Renderer& renderer, const Rect& rect, Color4B colour) {
  const Vertex bl{{rect.minX(), rect.minY()}, {0, 1}, colour};
  const Vertex br{{rect.maxX(), rect.minY()}, {1, 1}, colour};
  const Vertex tr{{rect.maxX(), rect.maxY()}, {1, 0}, colour};
  const Vertex tl{{rect.minX(), rect.maxY()}, {0, 0}, colour};
  const std::array<Vertex, 6> triangles{bl, br, tr, bl, tr, tl};
  renderer.drawTriangles(nullptr, triangles);
}

void fillRoundedRect(Renderer& renderer, const Rect& rect, float radius, Color4B colour) {
  // Capped at half of each side, so that opposite corners meet at most in the middle and never
  // cross.
  const float rx = std::min(radius, rect.size.width / 2);
  const float ry = std::min(radius * kTallScreenSqueeze, rect.size.height / 2);
  // The outline runs round the four corners' quarter ellipses; a fan from the centre fills it.
  const std::array<Vec2, 4> centres{
      Vec2{rect.maxX() - rx, rect.maxY() - ry}, Vec2{rect.minX() + rx, rect.maxY() - ry},
      Vec2{rect.minX() + rx, rect.minY() + ry}, Vec2{rect.maxX() - rx, rect.minY() + ry}};
  std::vector<Vec2> outline;
  // Runs anticlockwise from the right-hand end of the top right corner, a quarter turn per corner,
  // so `centres` must keep that order. Both ends of each arc are included, giving 4 * 9 = 36
  // points; the step from one arc's last point to the next arc's first is the straight side.
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      const float a = (static_cast<float>(corner) + static_cast<float>(i) / kCornerSteps) *
                      std::numbers::pi_v<float> / 2;
      outline.push_back(centres[corner] + Vec2{rx * std::cos(a), ry * std::sin(a)});
    }
  }
  const Vertex middle{rect.center(), {0, 0}, colour};
  std::vector<Vertex> triangles;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    triangles.push_back(middle);
    triangles.push_back({outline[i], {0, 0}, colour});
    // The modulo joins the last point to the first and closes the shape.
    triangles.push_back({outline[(i + 1) % outline.size()], {0, 0}, colour});
  }
  renderer.drawTriangles(nullptr, triangles);
}

void drawPanel(Renderer& renderer, const Rect& rect) {
  constexpr float kRadius = 36.0f;
  fillRoundedRect(renderer, grown(rect, kOutline), kRadius + kOutline, look::kInk);
  fillRoundedRect(renderer, rect, kRadius, look::kCreamShade);
  // The cream face starts this much higher than the shaded shape beneath it, which leaves the
  // shade visible as a rim along the bottom only.
  const float rim = 10.0f * kTallScreenSqueeze;
  fillRoundedRect(renderer,
                  {rect.minX(), rect.minY() + rim, rect.size.width, rect.size.height - rim},
                  kRadius, look::kCream);
}

OverlayText::OverlayText(std::string text, float fontSize)
    : text_(std::move(text)), fontSize_(fontSize) {}

OverlayText::~OverlayText() = default;

void OverlayText::setText(const std::string& text) {
  text_ = text;
  // Before the first draw there is no label to update; draw() will make it from text_.
  if (label_) label_->setString(text);
}

void OverlayText::draw(Renderer& renderer, Vec2 centre, Color4B colour, Color4B outline) {
  if (!label_) label_ = Label::create(text_, kFont, fontSize_, true);
  // Upright letters on the game's window.
  label_->setScaleY(kTallScreenSqueeze);
  if (outline.a > 0) {
    // The rim is the same label drawn in eight directions around the centre, with the real colour
    // last so that it lies on top. Size 64 shifts by about 4.6 units; size 20 would give 1.4 and
    // is raised to 2.
    const float d = std::max(2.0f, fontSize_ / 14.0f);
    label_->setTextColor(outline);
    for (const Vec2 step : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d},
                            Vec2{d, -d}, Vec2{-d, d}, Vec2{d, d}}) {
      label_->setPosition(centre + Vec2{step.x, step.y * kTallScreenSqueeze});
      label_->visit(renderer, AffineTransform::identity(), 1.0f);
    }
  }
  label_->setTextColor(colour);
  label_->setPosition(centre);
  label_->visit(renderer, AffineTransform::identity(), 1.0f);
}

bool OverlayButton::track(TouchPhase phase, Vec2 world) {
  switch (phase) {
    case TouchPhase::kBegan:
      pressed_ = rect_.containsPoint(world);
      return false;
    case TouchPhase::kMoved:
      // Sliding off does not drop the press; just the place where the touch ends decides, so a
      // finger may leave and come back.
      return false;
    case TouchPhase::kEnded: {
      const bool tapped = pressed_ && rect_.containsPoint(world);
      pressed_ = false;
      return tapped;
    }
    case TouchPhase::kCancelled:
      pressed_ = false;
      return false;
  }
  return false;
}

void OverlayButton::draw(Renderer& renderer, Color4B fill) {
  // Half the shorter side measured in horizontal units, so fillRoundedRect(), which squeezes the
  // radius vertically, gets fully rounded ends on a wide button.
  const float radius = std::min(rect_.size.width, rect_.size.height / kTallScreenSqueeze) / 2;
  const Color4B face = pressed_ ? mix(fill, look::kInk, 0.25f) : fill;
  fillRoundedRect(renderer, grown(rect_, kOutline), radius + kOutline, look::kInk);
  fillRoundedRect(renderer, rect_, radius, face);
  const float inset = rect_.size.height * 0.12f;
  // On a button 80 high the band is 17.6 high and starts 9.6 below the top edge.
  const Rect band{rect_.minX() + radius * 0.5f, rect_.maxY() - inset - rect_.size.height * 0.22f,
                  rect_.size.width - radius, rect_.size.height * 0.22f};
  fillRoundedRect(renderer, band, band.size.height / kTallScreenSqueeze / 2,
                  mix(face, look::kWhite, 0.45f));
  caption_.draw(renderer, rect_.center(), look::kWhite, look::kInk);
}

}  // namespace engine::standins
