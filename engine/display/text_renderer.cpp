#include "engine/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/debug_log.h"
#include "engine/director.h"
#include "surface_picture.h"

namespace engine {

namespace {

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

PicturePtr emptyPicture() {
  static const PicturePtr empty = std::make_shared<const Picture>();
  return empty;
}

}  // namespace

struct TextRenderer::Fonts {
  using Key = std::tuple<std::string, int, bool>;  // resolved path, pixel size, bold
  std::map<Key, FontPtr> open;                     // a null font is a remembered failure
  bool ttfReady = false;

  TTF_Font* get(const std::string& fontFile, int pixelSize, bool bold) {
    const std::string path = Director::instance().assetPath(fontFile).string();
    Key key{path, pixelSize, bold};
    if (auto found = open.find(key); found != open.end()) return found->second.get();

    if (!ttfReady) {
      // TTF_Init only starts FreeType; it needs neither SDL_Init nor a display.
      if (TTF_Init() != 0) {
        errorLog("font", std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
      }
      ttfReady = true;
    }
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
      errorLog("font", "cannot open " + path + " at size " + std::to_string(pixelSize) + ": " +
                           TTF_GetError());
    } else {
      // Safe on our game font, which is bold already: SDL_ttf leaves a bold face as it is rather
      // than thickening it twice.
      TTF_SetFontStyle(font.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    }
    return open.emplace(std::move(key), std::move(font)).first->second.get();
  }
};

TextRenderer::TextRenderer() : fonts_(std::make_unique<Fonts>()) {}

TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::shared() {
  static TextRenderer renderer;
  return renderer;
}

PicturePtr TextRenderer::render(const std::string& text, const std::string& fontFile, float size,
                                bool bold) {
  if (text.empty() || fontFile.empty()) return emptyPicture();
  const float rounded = std::isfinite(size) ? std::round(size) : 1.0f;
  const int pixelSize = static_cast<int>(std::clamp(rounded, 1.0f, 2048.0f));
  TTF_Font* font = fonts_->get(fontFile, pixelSize, bold);
  if (!font) return emptyPicture();

  ++renderCount_;
  // Wrap length 0: lines break at '\n' only.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0);
  if (!surface) return emptyPicture();
  PicturePtr picture = pictureFromSurface(surface, {});
  SDL_FreeSurface(surface);
  return picture ? picture : emptyPicture();
}

void TextRenderer::clear() { fonts_->open.clear(); }

}  // namespace engine
