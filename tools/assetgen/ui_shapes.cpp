/*
 * Each picture piece is painted with cairo from back to front: shadow or dark underside first,
 * then the face, its outline, and highlights or text on top. y grows downwards, and sizes are
 * mostly fractions of the given box with a few fixed pixel insets. The functions set the source
 * and line width without saving them, so callers must set their own afterwards. pillButton() and
 * ribbon() take their lettering from titleText().
 */
#include "ui_shapes.h"

#include <cmath>

#include "palette.h"

namespace assetgen {

void seaBackdrop(cairo_t* cr, double w, double h, bool darker, double seed) {
  const Rgb top = darker ? mix(palette::kSeaTop, palette::kSeaDeep, 0.5) : palette::kSeaTop;
  const Rgb bottom = darker ? palette::kSeaNight : palette::kSeaDeep;
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Light from above.
  for (int i = 0; i < 5; ++i) {
    // Shafts start at 8, 29, 50, 71 and 92 % of the width. The i * 25 below turns the lean from
    // right to left, so they draw together as they descend. One fill covers all five, so overlaps
    // get no brighter.
    const double x = w * (0.08 + 0.21 * i);
    cairo_move_to(cr, x - 25, 0);
    cairo_line_to(cr, x + 35, 0);
    cairo_line_to(cr, x + 120 - i * 25, h * 0.7);
    cairo_line_to(cr, x + 30 - i * 25, h * 0.7);
    cairo_close_path(cr);
  }
  // The white reaches zero alpha exactly where the shafts end, which hides their lower edge.
  g = cairo_pattern_create_linear(0, 0, 0, h * 0.7);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, darker ? 0.12 : 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Sand and pebbles at the bottom.
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, h * 0.9);
  cairo_curve_to(cr, w * 0.3, h * 0.86, w * 0.6, h * 0.94, w, h * 0.88);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  setColour(cr, darker ? mix(palette::kSand, palette::kSeaNight, 0.45) : palette::kSand);
  cairo_fill(cr);
  for (int i = 0; i < 50; ++i) {
    // The fraction of a large sine serves as a repeatable scatter: the same seed gives the same
    // picture, with no random engine involved. Only these rings depend on `seed`. Their centres
    // stay above 0.85 h, clear of the sand, whose curve starts lower.
    const double x = std::fmod(std::abs(std::sin(i * 12.9898 + seed) * 43758.5453), 1.0) * w;
    const double y = std::fmod(std::abs(std::sin(i * 78.233 + seed) * 12345.678), 1.0) * h * 0.85;
    const double r = 3 + std::fmod(i * 7.31, 9.0);
    // Without a new sub-path cairo would join each circle to the previous one with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  }
  setColour(cr, palette::kWhite, darker ? 0.25 : 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The shadow ends at y + h and the face at y + h - 8, so a strip shows below. The 4-pixel
  // outline is centred on the face's edge and just reaches x and y, keeping the panel inside its
  // box.
  roundedRect(cr, x + 4, y + 8, w - 8, h - 8, radius);
  setColour(cr, palette::kInk, 0.3);
  cairo_fill(cr);
  roundedRect(cr, x + 2, y + 2, w - 4, h - 10, radius);
  setColour(cr, palette::kCream);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  roundedRect(cr, x + 12, y + 12, w - 24, h - 30, radius * 0.7);
  setColour(cr, palette::kCreamShade);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void pillButton(cairo_t* cr, const Font& font, double x, double y, double w, double h, Rgb colour,
                const std::string& text, double textSize) {
  // Face and underside have the same size, shifted by `depth`. For h = 100 that is 9: the face
  // spans 2 to 89 and the underside 11 to 98, and the text is centred at 45.5, the middle of the
  // face.
  const double depth = h * 0.09;
  roundedRect(cr, x + 2, y + depth + 2, w - 4, h - depth - 4, (h - depth) / 2);
  setColour(cr, mix(colour, palette::kInk, 0.55));
  cairo_fill(cr);
  roundedRect(cr, x + 2, y + 2, w - 4, h - depth - 4, (h - depth) / 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h - depth);
  const Rgb light = mix(colour, palette::kWhite, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  roundedRect(cr, x + h * 0.3, y + h * 0.12, w - h * 0.6, h * 0.16, h * 0.08);
  setColour(cr, palette::kWhite, 0.45);
  cairo_fill(cr);
  TextStyle style = titleText(textSize);
  // Replaces the shadow that titleText() scales with the size, so large button text keeps a
  // shallow one.
  style.shadow = 2;
  drawText(cr, font, text, x + w / 2, y + (h - depth) / 2, style, w - h * 0.6);
}

void roundBadge(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  // The underside reaches r * 1.08 below the centre, so the badge needs a little more room there
  // than its radius. The path must be empty on entry, as cairo_arc draws a line from any current
  // point.
  cairo_arc(cr, cx, cy + r * 0.08, r, 0, 2 * M_PI);
  setColour(cr, mix(colour, palette::kInk, 0.55));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  const Rgb light = mix(colour, palette::kWhite, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
  setColour(cr, palette::kWhite, 0.85);
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
}

void ribbon(cairo_t* cr, const Font& font, double x, double y, double w, double h, Rgb colour,
            const std::string& text, double textSize) {
  const Rgb dark = mix(colour, palette::kInk, 0.45);
  // Folded tails behind the band.
  for (int side : {-1, 1}) {
    // `side` mirrors the tail. With x = 0 and w = 300 the right tail runs from 260 to 300 with its
    // notch at 282, the left one from 40 to 0 with its notch at 18.
    const double edge = side < 0 ? x : x + w;
    cairo_move_to(cr, edge - side * 40, y + h * 0.25);
    cairo_line_to(cr, edge, y + h * 0.25);
    cairo_line_to(cr, edge + side * 4 - side * 22, y + h * 0.62);
    cairo_line_to(cr, edge, y + h);
    cairo_line_to(cr, edge - side * 40, y + h);
    cairo_close_path(cr);
    setColour(cr, dark);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The band starts 26 pixels in and so covers the inner 14 of each 40-pixel tail; it must be
  // drawn after them.
  roundedRect(cr, x + 26, y + 2, w - 52, h * 0.8, 12);
  setColour(cr, colour);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  TextStyle style = titleText(textSize);
  drawText(cr, font, text, x + w / 2, y + 2 + h * 0.4, style, w - 90);
}

TextStyle titleText(double size) {
  TextStyle style;
  style.size = size;
  style.fill = palette::kWhite;
  style.outline = palette::kInk;
  // The floors keep small text legible: size 20 would get an outline of 1.4 and gets 2, while size
  // 100 gets 7.
  style.outlineWidth = std::max(2.0, size * 0.07);
  style.shadow = std::max(2.0, size * 0.05);
  style.letterSpacing = size * 0.03;
  return style;
}

}  // namespace assetgen
