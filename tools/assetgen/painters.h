#pragma once
// The painters: each writes its pictures into the asset folder and returns their file names.

#include <string>
#include <vector>

#include "canvas.h"
#include "jar_shape.h"
#include "table_shape.h"

namespace assetgen {

struct PaintContext {
  std::string outDir;
  const Font& font;
  std::vector<std::string>* written;  ///< every file name painted, in order
  void save(const Canvas& canvas, const std::string& name) const;
};

void paintJar(const PaintContext& ctx, const JarShape& jar);
void paintCap(const PaintContext& ctx, const CapShape& cap);
void paintTable(const PaintContext& ctx, const TableShape& table);
void paintPlayItems(const PaintContext& ctx);  // markers, strip, dial, buttons, status bar
void paintFish(const PaintContext& ctx);       // small fish, 30 puffers, the shop looks
void paintMenus(const PaintContext& ctx);      // splash, main menu, shop screen
void paintPopups(const PaintContext& ctx);     // game-over screens, video offer, loading
void paintHints(const PaintContext& ctx);      // hand, ring, arrow

/// A puffer of skin 1..30 centred on (cx, cy) with body radius r, in the current coordinates.
void drawPuffer(cairo_t* cr, int skin, double cx, double cy, double r);

}  // namespace assetgen
