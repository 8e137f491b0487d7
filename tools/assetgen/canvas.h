#pragma once
// A Cairo image surface to paint one picture on, with the helpers every painter uses: design
// coordinates (y up), pre-stretching for pictures that the game shows squeezed, shapes, the
// game's font and deterministic PNG output.

#include <string>

#include <cairo.h>

#include "geom.h"
#include "jar_shape.h"

namespace assetgen {

/// The game's font, loaded once from its TrueType file.
class Font {
 public:
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  cairo_font_face_t* face() const { return face_; }

 private:
  void* library_ = nullptr;  // FT_Library
  void* ftFace_ = nullptr;   // FT_Face
  cairo_font_face_t* face_ = nullptr;
};

class Canvas {
 public:
  /// A transparent picture of `width` x `height` pixels.
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  /// From here on, (x, y) with y up address the picture whose lower-left corner is at
  /// (left, bottom) in design units.
  void useDesignFrame(double left, double bottom);
  /// From here on, draw in the visual frame (y down, pixels) of a picture that the game shows at
  /// scale (squeezeX, squeezeY) on its window, which stretches design units by kWindowStretch
  /// vertically: the frame is `width * squeezeX` x `height * squeezeY * kWindowStretch`, and
  /// what is drawn in it looks undistorted on screen.
  void useVisualFrame(double squeezeX, double squeezeY);
  double visualWidth() const { return visualWidth_; }
  double visualHeight() const { return visualHeight_; }

  void save(const std::string& path) const;

 private:
  int width_;
  int height_;
  double visualWidth_;
  double visualHeight_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1);
Rgb mix(Rgb a, Rgb b, double t);
Rgb rgb255(int r, int g, int b);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const Polyline& points, bool close = true);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);

struct TextStyle {
  double size = 40;
  Rgb fill{1, 1, 1};
  Rgb outline{0.12, 0.2, 0.37};
  double outlineWidth = 0;  ///< 0: no outline
  double shadow = 0;        ///< drop shadow offset, 0: none
  double letterSpacing = 0;
};

/// Draws `text` centred on (cx, cy) in the current coordinates (y down). Shrinks the size until
/// the text fits `maxWidth` when that is positive. Returns the width drawn.
double drawText(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy,
                TextStyle style, double maxWidth = 0);

}  // namespace assetgen
