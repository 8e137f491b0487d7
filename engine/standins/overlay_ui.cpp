#include "overlay_ui.h"

#include <array>

#include "engine/label.h"
#include "engine/renderer.h"

namespace engine::standins {

namespace {
// The one TrueType font of the asset folder.
constexpr const char* kFont = "COUTURE-BLD.ttf";
}  // namespace

void fillRect(Renderer& renderer, const Rect& rect, Color4B colour) {
  const Vertex bl{{rect.minX(), rect.minY()}, {0, 1}, colour};
  const Vertex br{{rect.maxX(), rect.minY()}, {1, 1}, colour};
  const Vertex tr{{rect.maxX(), rect.maxY()}, {1, 0}, colour};
  const Vertex tl{{rect.minX(), rect.maxY()}, {0, 0}, colour};
  const std::array<Vertex, 6> triangles{bl, br, tr, bl, tr, tl};
  renderer.drawTriangles(nullptr, triangles);
}

OverlayText::OverlayText(std::string text, float fontSize)
    : text_(std::move(text)), fontSize_(fontSize) {}

OverlayText::~OverlayText() = default;

void OverlayText::setText(const std::string& text) {
  text_ = text;
  if (label_) label_->setString(text);
}

void OverlayText::draw(Renderer& renderer, Vec2 centre, Color4B colour) {
  if (!label_) label_ = Label::create(text_, kFont, fontSize_, true);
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

void OverlayButton::draw(Renderer& renderer, Color4B fill, Color4B text) {
  fillRect(renderer, rect_, fill);
  caption_.draw(renderer, rect_.center(), text);
}

}  // namespace engine::standins
