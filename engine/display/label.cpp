/*
 * Shows text as a single textured quad. A setter that changes a value renders the text into a new
 * picture at once, and the content size follows that picture; draw only places and tints it, so
 * colour and opacity need no new render.
 */
#include "engine/label.h"

#include "engine/text_renderer.h"
#include "quad.h"

namespace engine {

// Starting with an empty picture lets draw dereference picture_ before render has run.
Label::Label() : picture_(std::make_shared<const Picture>()) { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize, bool bold) {
  auto label = std::make_unique<Label>();
  // The fields are set directly so that the text is rendered once, not once per setter.
  label->text_ = text;
  label->fontFile_ = fontFile;
  label->fontSize_ = fontSize;
  label->bold_ = bold;
  label->render();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void Label::setFontFile(const std::string& fontFile) {
  if (fontFile == fontFile_) return;
  fontFile_ = fontFile;
  render();
}

void Label::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  render();
}

void Label::setBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  render();
}

void Label::render() {
  // Done at once rather than at the next draw: layout code reads the content size right after
  // setting the text.
  picture_ = TextRenderer::shared().render(text_, fontFile_, fontSize_, bold_);
  setContentSize({static_cast<float>(picture_->width), static_cast<float>(picture_->height)});
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
  if (picture_->empty()) return;
  const Color3B tint = multiply(getColor(), {textColor_.r, textColor_.g, textColor_.b});
  const Size size = getContentSize();
  // Node opacity and text alpha multiply: 0.5 with an alpha of 128 gives about 0.25.
  const auto vertices =
      quadVertices(nodeToWorld, Rect(0, 0, size.width, size.height), UvBox::whole(false, false),
                   tintColor(tint, opacity * static_cast<float>(textColor_.a) / 255.0f));
  renderer.drawTriangles(picture_.get(), vertices, BlendMode::kAlpha);
}

}  // namespace engine
