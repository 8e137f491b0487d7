#pragma once
// Turns strings into pictures with TrueType fonts from the asset folder. Glyphs come out white with
// coverage in alpha, so that a label tints them with its colour when it is drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/picture.h"

namespace engine {

/// The engine's shared text renderer; keeps every font it opened, by (file, size, bold). Main
/// thread only; needs no display.
class TextRenderer {
 public:
  /// The process's one renderer; lives until the process ends.
  static TextRenderer& shared();

  /// `text` (UTF-8; '\n' starts a centred new line) in `fontFile` at `size` (pixels per em,
  /// rounded to a whole number, at least 1). Never null: an empty text, or a font that is missing
  /// or damaged (reported once per file and size), gives an empty picture.
  PicturePtr render(const std::string& text, const std::string& fontFile, float size, bool bold);

  /// Number of strings rasterised since the process started (cache-friendliness checks).
  std::uint64_t renderCount() const { return renderCount_; }

  /// Closes every font and forgets failures (pictures already made stay valid).
  void clear();

  /// Closes the fonts (at process exit).
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

 private:
  TextRenderer();
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  std::uint64_t renderCount_ = 0;
};

}  // namespace engine
