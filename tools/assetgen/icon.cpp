#include "icon.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include <cairo-svg.h>

#include "canvas.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {

namespace {

// The size the SVG document says it is: the largest picture size, so viewers show it sharp.
constexpr int kSvgSize = 512;

void fillGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void check(cairo_status_t status, const std::string& path) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

// Cairo names the document's drawing after a surface counter of the whole process, so the same
// icon would get another name after more pictures were painted before it; the name is set to
// the one a fresh process gives.
void renameDrawing(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << std::regex_replace(svg, std::regex("<g id=\"surface[0-9]+\">"), "<g id=\"surface1\">",
                            std::regex_constants::format_first_only);
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void drawIconJar(cairo_t* cr, double cx, double cy, double size) {
  // Proportions of the menu's jar, with fewer and larger fish so that 48 pixels still read.
  const double w = size * 0.78;
  const double h = size;
  const double x = cx - w / 2;
  const double y = cy - h / 2;
  const double line = size * 0.035;
  const double lidHeight = h * 0.13;
  roundedRect(cr, x, y + lidHeight * 0.7, w, h - lidHeight * 0.7, w * 0.24);
  setColour(cr, palette::kSeaTop, 0.55);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);

  const double r = w * 0.2;
  drawPuffer(cr, 1, x + w * 0.3, y + h * 0.74, r);
  drawPuffer(cr, 7, x + w * 0.7, y + h * 0.75, r);
  drawPuffer(cr, 3, x + w * 0.5, y + h * 0.42, r);

  // The glass' shine over the fish, then the lid.
  roundedRect(cr, x + w * 0.09, y + h * 0.27, w * 0.07, h * 0.5, w * 0.035);
  setColour(cr, palette::kWhite, 0.65);
  cairo_fill(cr);
  roundedRect(cr, x + w * 0.16, y, w * 0.68, lidHeight, lidHeight * 0.35);
  setColour(cr, palette::kCoral);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, line * 0.85);
  cairo_stroke(cr);
}

void drawIcon(cairo_t* cr, double size) {
  // A margin as the desktop's icon themes leave one, and a tile from sunlit to deep sea.
  const double margin = size * 0.04;
  roundedRect(cr, margin, margin, size - 2 * margin, size - 2 * margin, size * 0.2);
  fillGradient(cr, margin, size - margin, palette::kSeaTop, palette::kSeaDeep);
  drawIconJar(cr, size / 2, size * 0.52, size * 0.74);
}

void writeIconPng(const std::string& path, int size) {
  Canvas canvas(size, size);
  drawIcon(canvas.cr(), size);
  canvas.save(path);
}

void writeIconSvg(const std::string& path) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kSvgSize, kSvgSize);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  drawIcon(cr, kSvgSize);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  check(drawn, path);
  check(written, path);
  renameDrawing(path);
}

void writeDesktopIcons(const std::string& dir, const std::string& name) {
  for (const int size : kDesktopIconSizes) {
    const std::string folder =
        dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(folder);
    // Once an icon size, in a tool: the temporaries do not matter.
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
    writeIconPng(folder + "/" + name + ".png", size);
  }
  std::filesystem::create_directories(dir + "/scalable/apps");
  writeIconSvg(dir + "/scalable/apps/" + name + ".svg");
}

void writeWebIcons(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const int size : {192, 512}) {
    writeIconPng(dir + "/icon-" + std::to_string(size) + ".png", size);
  }
  // A maskable icon is cut to any shape holding the circle of 0.4 of its size round its
  // centre: the sea reaches every edge and the jar (0.39 x 0.5 of it) stays inside that circle.
  constexpr int kMaskable = 512;
  Canvas canvas(kMaskable, kMaskable);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, kMaskable, kMaskable);
  fillGradient(cr, 0, kMaskable, palette::kSeaTop, palette::kSeaDeep);
  drawIconJar(cr, kMaskable / 2.0, kMaskable / 2.0, kMaskable * 0.5);
  canvas.save(dir + "/icon-maskable-512.png");
}

}  // namespace assetgen
