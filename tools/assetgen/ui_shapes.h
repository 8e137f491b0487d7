#pragma once
// Shared pieces of the screen pictures: panels, pill buttons, round icon buttons and the sea.

#include <string>

#include "canvas.h"

namespace assetgen {

void seaBackdrop(cairo_t* cr, double w, double h, bool darker, double seed);
/// A cream panel with a navy outline and a soft shadow.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius);
/// A glossy pill-shaped button filling (x, y, w, h) with centred text.
void pillButton(cairo_t* cr, const Font& font, double x, double y, double w, double h, Rgb colour,
                const std::string& text, double textSize);
/// A glossy round button with a white ring.
void roundBadge(cairo_t* cr, double cx, double cy, double r, Rgb colour);
/// A ribbon banner with text, as wide as (x, w).
void ribbon(cairo_t* cr, const Font& font, double x, double y, double w, double h, Rgb colour,
            const std::string& text, double textSize);
/// White title text with a navy outline and shadow.
TextStyle titleText(double size);

}  // namespace assetgen
