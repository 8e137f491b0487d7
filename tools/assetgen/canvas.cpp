/*
 * Paints with Cairo and FreeType. A canvas owns an image surface and its context, and its two
 * frame calls replace the context's transform; the free functions work on whatever context they
 * are given. The shape helpers only add to the path and leave filling or stroking to the caller,
 * while drawText paints by itself and restores the context state. A font that cannot be loaded or
 * a PNG that cannot be written is thrown as a runtime_error.
 */
#include "canvas.h"

#include <ft2build.h>

#include <cairo-ft.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sizes.h"

namespace assetgen {

Font::Font(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    // The destructor does not run when the constructor throws, so the library has to be released
    // here.
    FT_Done_FreeType(library);
    throw std::runtime_error("cannot read the font " + path);
  }
  library_ = library;
  ftFace_ = face;
  face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
}

Font::~Font() {
  // Released in reverse order of creation: the Cairo face refers to the FreeType face, which
  // belongs to the library.
  cairo_font_face_destroy(face_);
  FT_Done_Face(static_cast<FT_Face>(ftFace_));
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      visualWidth_(width),
      visualHeight_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::useDesignFrame(double left, double bottom) {
  cairo_identity_matrix(cr_);
  // Sends (left, bottom) to pixel (0, height) and (left, bottom + height) to pixel (0, 0). The
  // identity call before it drops any earlier frame, so frames do not add up.
  cairo_translate(cr_, -left, bottom + height_);
  cairo_scale(cr_, 1, -1);
}

void Canvas::useVisualFrame(double squeezeX, double squeezeY) {
  const double onScreenY = squeezeY * kWindowStretch;
  cairo_identity_matrix(cr_);
  // With squeezeX 0.5, a picture 200 pixels wide gets a frame 100 wide in which one unit covers
  // two pixels. Both factors are divisors and must not be zero.
  cairo_scale(cr_, 1 / squeezeX, 1 / onScreenY);
  visualWidth_ = width_ * squeezeX;
  visualHeight_ = height_ * onScreenY;
}

void Canvas::save(const std::string& path) const {
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// The weight is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 100 x 20 box asked for radius 15 gets 10, so its
  // short sides become half circles.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path Cairo would draw a line from the current point to the first arc. The
  // straight sides come from the same rule, as each arc is joined to the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const Polyline& points, bool close) {
  if (points.empty()) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  if (close) cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  // Alternates the outer and inner radius: 5 points make 10 vertices, 36 degrees apart. With y
  // down, the -M_PI / 2 puts the first tip at the top when rotation is 0.
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

double drawText(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy,
                TextStyle style, double maxWidth) {
  cairo_save(cr);
  cairo_set_font_face(cr, font.face());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // With hinting off, advances scale with the font size instead of snapping to whole pixels, so
  // the measured width matches the outlines drawn.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);

  auto widthAt = [&](double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance + style.letterSpacing * static_cast<double>(text.size() - 1);
  };
  // Each step takes 5% off, as in 40, 38, 36.1, and the shrinking ends once the size is 6 or less,
  // even if the text is still wider than maxWidth.
  double size = style.size;
  while (maxWidth > 0 && widthAt(size) > maxWidth && size > 6) size *= 0.95;
  // This call also leaves the final size set on the context, which the measurements and glyph
  // outlines below depend on.
  const double width = widthAt(size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Centre on the cap height, which reads as centred for capitals and digits.
  cairo_text_extents_t capital;
  cairo_text_extents(cr, "H", &capital);
  // y_bearing is negative for a letter standing on the baseline: with capitals 28 high and cy 100,
  // the baseline lands at 114 and the letters span 86 to 114.
  const double baseline = cy - capital.y_bearing / 2;

  cairo_new_path(cr);
  double x = cx - width / 2;
  for (std::size_t i = 0; i < text.size();) {
    // Walk UTF-8 code points so that spacing applies per letter.
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) {
      n = 4;
    } else if (c >= 0xE0) {
      n = 3;
    } else if (c >= 0xC0) {
      n = 2;
    }
    const std::string letter = text.substr(i, n);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, letter.c_str());
    cairo_text_extents_t e;
    cairo_text_extents(cr, letter.c_str(), &e);
    x += e.x_advance + style.letterSpacing;
    i += n;
  }
  // Filling and stroking consume the path, so a copy is kept for the three passes: shadow,
  // outline, fill. It is in user coordinates, so appending it under the shadow's translation moves
  // it.
  cairo_path_t* path = cairo_copy_path(cr);
  if (style.shadow > 0) {
    cairo_save(cr);
    cairo_translate(cr, 0, style.shadow);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColour(cr, style.outline, 0.45);
    if (style.outlineWidth > 0) {
      cairo_set_line_width(cr, style.outlineWidth * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (style.outlineWidth > 0) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColour(cr, style.outline);
    // A stroke is centred on the contour, so only half of it lies outside the letter. The width is
    // doubled to show outlineWidth there, and the fill painted afterwards covers the inner half.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
  return width;
}

}  // namespace assetgen
