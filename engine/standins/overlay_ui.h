#pragma once
// The few things the platform's own overlays are drawn with: flat rectangles, lines of text and
// buttons that act when a finger is lifted on the button it came down on.

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/platform_overlay.h"

namespace engine {
class Label;
class Renderer;
}  // namespace engine

namespace engine::standins {

/// Two flat-coloured triangles over `rect` (world space).
void fillRect(Renderer& renderer, const Rect& rect, Color4B colour);

/// One line of text in the asset folder's font, rendered again only when the text changes.
class OverlayText {
 public:
  OverlayText(std::string text, float fontSize);
  ~OverlayText();
  OverlayText(const OverlayText&) = delete;
  OverlayText& operator=(const OverlayText&) = delete;

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  /// Draws the text centred on `centre`. The label is made on the first draw, so a headless
  /// overlay never loads the font.
  void draw(Renderer& renderer, Vec2 centre, Color4B colour);

 private:
  std::string text_;
  float fontSize_;
  std::unique_ptr<Label> label_;
};

/// A rectangle that is pressed when a touch begins on it and acts when that touch ends on it.
class OverlayButton {
 public:
  OverlayButton(std::string caption, float fontSize) : caption_(std::move(caption), fontSize) {}

  void setRect(const Rect& rect) { rect_ = rect; }
  const Rect& rect() const { return rect_; }
  /// Feeds one touch event; true when it completes a tap on the button.
  bool track(TouchPhase phase, Vec2 world);
  /// Forgets a touch that came down on the button (the overlay closed under it).
  void reset() { pressed_ = false; }
  void draw(Renderer& renderer, Color4B fill, Color4B text);

 private:
  Rect rect_;
  OverlayText caption_;
  bool pressed_ = false;
};

}  // namespace engine::standins
