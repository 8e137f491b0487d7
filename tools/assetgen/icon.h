#pragma once
// The game's icon: a glass jar of puffer fish on a tile of sea, drawn from the game's own
// painters and palette, at any size, as a picture or as a vector document.

#include <string>

#include <cairo.h>

namespace assetgen {

/// The jar of puffers alone, centred on (cx, cy), `size` units tall, in the current coordinates
/// (y down); what a maskable or other-shaped icon puts on its own background.
void drawIconJar(cairo_t* cr, double cx, double cy, double size);

/// The whole icon in the square (0, 0)-(size, size): the rounded sea tile and the jar on it.
void drawIcon(cairo_t* cr, double size);

/// The icon as a size x size PNG at `path`.
void writeIconPng(const std::string& path, int size);

/// The icon as an SVG document at `path` (paths and gradients only, no embedded pictures).
void writeIconSvg(const std::string& path);

/// The sizes of the desktop's icon theme, in pixels.
inline constexpr int kDesktopIconSizes[] = {48, 64, 96, 128, 256, 512};

/// The desktop icons laid out as the hicolor theme wants them under `dir`:
/// <size>x<size>/apps/<name>.png for each size and scalable/apps/<name>.svg.
void writeDesktopIcons(const std::string& dir, const std::string& name);

/// The web page's icons under `dir`: icon-192.png and icon-512.png, and icon-maskable-512.png,
/// whose sea fills the square and whose jar keeps inside the circle a launcher may cut it to.
void writeWebIcons(const std::string& dir);

}  // namespace assetgen
