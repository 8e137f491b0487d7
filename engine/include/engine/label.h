#pragma once
// A node that shows one line (or a few lines) of text in a TrueType font.

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/picture.h"

namespace engine {

/// Text rendered once per change of text, font, size or bold (never per frame); anchor
/// (0.5, 0.5); content size the rendered text's size in pixels ((0, 0) when the font is missing
/// or the text is empty). The glyphs are tinted by the node colour times the text colour.
class Label : public Node {
 public:
  /// An empty label with no font; create() is the usual way in.
  Label();
  ~Label() override;

  /// `text` in `fontFile` (asset folder) at `fontSize` pixels per em, bold or regular.
  static std::unique_ptr<Label> create(const std::string& text, const std::string& fontFile,
                                       float fontSize, bool bold = false);

  /// Changes the text; renders again only when it differs.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  /// Changes the font file; renders again only when it differs.
  void setFontFile(const std::string& fontFile);
  const std::string& getFontFile() const { return fontFile_; }
  /// Changes the size (pixels per em); renders again only when it differs.
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  /// Switches the font's bold style; renders again only when it differs.
  void setBold(bool bold);
  bool isBold() const { return bold_; }

  /// A second tint on top of the node colour; its alpha multiplies the opacity. White by default.
  void setTextColor(Color4B color) { textColor_ = color; }
  Color4B getTextColor() const { return textColor_; }

  /// The rendered text (never null; empty when nothing shows).
  const PicturePtr& getPicture() const { return picture_; }

  /// One quad of the rendered text over the content rectangle.
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

 private:
  void render();

  std::string text_;
  std::string fontFile_;
  float fontSize_ = 12.0f;
  bool bold_ = false;
  Color4B textColor_;
  PicturePtr picture_;
};

}  // namespace engine
