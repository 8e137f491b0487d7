#pragma once
// The few things the platform's own overlays are drawn with, in the game's look: cream panels
// and bright buttons with navy outlines and rounded corners, lines of text in the game's font,
// and buttons that act when a finger is lifted on the button it came down on. Everything keeps
// its proportions on the game's window, whose design units are taller than wide.

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/platform_overlay.h"

namespace engine {
class Label;
class Renderer;
}  // namespace engine

namespace engine::standins {

/// The game's palette, as its pictures use it.
namespace look {
inline constexpr Color4B kInk{33, 56, 102, 255};
inline constexpr Color4B kCream{255, 247, 230, 255};
inline constexpr Color4B kCreamShade{237, 219, 189, 255};
inline constexpr Color4B kCoral{245, 115, 97, 255};
inline constexpr Color4B kLeaf{107, 196, 92, 255};
inline constexpr Color4B kSky{84, 168, 235, 255};
inline constexpr Color4B kSun{255, 196, 69, 255};
inline constexpr Color4B kSeaNight{18, 69, 115, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
/// Laid over the game behind a prompt.
inline constexpr Color4B kDim{0, 0, 0, 150};
}  // namespace look

/// Two flat-coloured triangles over `rect` (world space).
void fillRect(Renderer& renderer, const Rect& rect, Color4B colour);

/// `rect` with corners of `radius` (across; round on the game's window).
void fillRoundedRect(Renderer& renderer, const Rect& rect, float radius, Color4B colour);

/// A cream panel with a shaded rim and a navy outline, like the game's popups.
void drawPanel(Renderer& renderer, const Rect& rect);

/// One line of text in the asset folder's font, rendered again only when the text changes.
class OverlayText {
 public:
  OverlayText(std::string text, float fontSize);
  ~OverlayText();
  OverlayText(const OverlayText&) = delete;
  OverlayText& operator=(const OverlayText&) = delete;

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  /// Draws the text centred on `centre`, outlined in `outline` when it is not transparent (the
  /// game's captions: white on a navy rim). The label is made on the first draw, so a headless
  /// overlay never loads the font.
  void draw(Renderer& renderer, Vec2 centre, Color4B colour, Color4B outline = {0, 0, 0, 0});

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
  /// A rounded button of `fill` with a navy outline, a light band across its top and a white,
  /// outlined caption; darker while pressed.
  void draw(Renderer& renderer, Color4B fill);

 private:
  Rect rect_;
  OverlayText caption_;
  bool pressed_ = false;
};

}  // namespace engine::standins
