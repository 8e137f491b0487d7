/*
 * Reads the finished PNGs back from disk and lays them out on one tall sheet: jars assembled from
 * their layout, then the fish, then the remaining pictures. makeContactSheet picks the pictures,
 * works out the page height and runs the sections from top to bottom. Each section takes the y
 * where it starts and returns the y below its last row, from which the next heading is placed. The
 * pictures must exist beforehand, since one that cannot be read throws before the sheet is saved.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "fish_skins.h"
#include "palette.h"

namespace assetgen {

namespace {

constexpr int kSheetWidth = 1740;
constexpr double kJarScale = 0.25;
constexpr int kJarColumns = 10;
// The part of the play area the jar cells show, in design units.
constexpr double kViewLeft = 60, kViewRight = 716, kViewBottom = 120, kViewTop = 880;

// Cairo reports a failed read through the surface's status, not a null pointer, and even the error
// surface has to be destroyed. On success the caller owns the surface.
cairo_surface_t* load(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error("contact sheet: cannot read " + path);
  }
  return s;
}

// Draws a picture whose anchor point sits at design point `at`, in the current design space.
void placeAnchored(cairo_t* cr, cairo_surface_t* s, Pt at, Pt anchor) {
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  cairo_save(cr);
  // The design space has y up but picture rows run down, so the origin moves to the picture's
  // top-left corner and y is flipped. A 40 x 20 picture anchored at its middle on (100, 100)
  // starts at (80, 110).
  cairo_translate(cr, at.x - anchor.x * w, at.y + (1 - anchor.y) * h);
  cairo_scale(cr, 1, -1);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void label(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy,
           double size) {
  drawText(cr, font, text, cx, cy, {size, palette::kInk, palette::kInk, 0, 0, 0});
}

void heading(cairo_t* cr, const Font& font, const std::string& text, double y) {
  TextStyle style{30, palette::kInk, palette::kInk, 0, 0, 1};
  drawText(cr, font, text, kSheetWidth / 2.0, y, style);
}

double jarSection(cairo_t* cr, const std::string& dir, const std::vector<JarShape>& jars,
                  const Font& font, double top) {
  // A cell is 656 * 0.25 + 8 = 172 wide, so ten columns and a margin of 10 on both sides fill the
  // sheet's 1740. Its height is 760 * 0.25 + 24 = 214, a number the page height repeats.
  const double cellW = (kViewRight - kViewLeft) * kJarScale + 8;
  const double cellH = (kViewTop - kViewBottom) * kJarScale + 24;
  // Loaded once and shared by all the cells, unlike the jar and cap pictures, which are loaded and
  // released per jar.
  cairo_surface_t* marker = load(dir + "/PA_ProgressStatus_1.png");
  for (std::size_t i = 0; i < jars.size(); ++i) {
    const JarShape& jar = jars[i];
    const double x = 10 + static_cast<double>(i % kJarColumns) * cellW;
    const double y = top + static_cast<double>(i / kJarColumns) * cellH;
    roundedRect(cr, x + 2, y + 2, cellW - 4, cellH - 4, 8);
    setColour(cr, jar.layout.drawable ? palette::kSeaTop : palette::kGrey, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    // Together these transforms put the view's top-left corner, (kViewLeft, kViewTop), at (x + 4,
    // y + 4) with y up, so that everything until the restore can use the layout's own coordinates.
    cairo_translate(cr, x + 4, y + 4);
    cairo_scale(cr, kJarScale, -kJarScale);
    cairo_translate(cr, -kViewLeft, -kViewTop);
    // Table top line.
    cairo_rectangle(cr, 150, kTableTop - 30, 450, 30);
    setColour(cr, palette::kWood, 0.8);
    cairo_fill(cr);
    cairo_surface_t* glass = load(dir + "/Fish_Jar_" + std::to_string(jar.jar) + ".png");
    placeAnchored(cr, glass, jar.layout.centre, jar.anchor);
    cairo_surface_destroy(glass);
    for (const CapShape& cap : jar.caps) {
      cairo_surface_t* lid = load(dir + "/" + cap.name + ".png");
      placeAnchored(cr, lid, cap.position, cap.anchor);
      cairo_surface_destroy(lid);
    }
    // Markers as the game places them, ringed so that they show at this scale.
    for (const Pt& m : jar.layout.markers) {
      placeAnchored(cr, marker, m, {0.5, 0.5});
      // The rings gather in one path that is stroked once after the loop. Starting a new sub-path
      // keeps Cairo from joining one ring to the next with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, m.x, m.y, 18, 0, 2 * M_PI);
    }
    setColour(cr, palette::kSun);
    // Line widths are scaled too: 7 design units come out as 1.75 pixels on the sheet.
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, jar.layout.spawnMinX, jar.layout.spawnY);
    cairo_line_to(cr, jar.layout.spawnMaxX, jar.layout.spawnY);
    setColour(cr, palette::kCoral);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, jar.layout.centre.x, jar.layout.centre.y, 7, 0, 2 * M_PI);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    label(cr, font,
          "jar " + std::to_string(jar.jar) + (jar.layout.drawable ? "" : " (never drawn)"),
          x + cellW / 2, y + cellH - 12, 13);
  }
  cairo_surface_destroy(marker);
  // Rounds up so that a part-filled row counts in full: 21 jars take 3 rows.
  const auto rows = (jars.size() + kJarColumns - 1) / kJarColumns;
  return top + static_cast<double>(rows) * cellH;
}

double fishSection(cairo_t* cr, const std::string& dir, const Font& font, double top) {
  // The small fish takes index 0, so for the others the index is also the skin number shown in the
  // label.
  std::vector<std::string> names = {"Small_Fish.png"};
  for (int n = 1; n <= kSkinCount; ++n)
    names.push_back("Puffer_Fish_" + std::to_string(n) + ".png");
  const double cell = 136;
  const int columns = 12;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const double x = 10 + static_cast<double>(i % columns) * cell;
    const double y = top + static_cast<double>(i / columns) * (cell + 16);
    cairo_surface_t* s = load(dir + "/" + names[i]);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    // Fish are centred in their cells at full size, without scaling; the sheet itself has y down,
    // so no flip is needed.
    cairo_set_source_surface(cr, s, x + (cell - w) / 2, y + (cell - h) / 2);
    cairo_paint(cr);
    cairo_surface_destroy(s);
    label(cr, font, i == 0 ? "small" : std::to_string(i), x + cell / 2, y + cell + 4, 13);
  }
  const auto rows = (names.size() + columns - 1) / columns;
  return top + static_cast<double>(rows) * (cell + 16);
}

double pictureSection(cairo_t* cr, const std::string& dir, const std::vector<std::string>& names,
                      const Font& font, double top) {
  const double cell = 160;
  const int columns = 10;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const double x = 10 + static_cast<double>(i % columns) * cell;
    const double y = top + static_cast<double>(i / columns) * (cell + 20);
    cairo_surface_t* s = load(dir + "/" + names[i]);
    const double w = cairo_image_surface_get_width(s);
    const double h = cairo_image_surface_get_height(s);
    // Shrinks the longer side to at most 150 and never enlarges. A 600 x 300 picture gets k =
    // 0.25, is drawn 150 x 75 and sits 5 from the left and 42.5 from the top of its cell.
    const double k = std::min(1.0, (cell - 10) / std::max(w, h));
    cairo_save(cr);
    cairo_translate(cr, x + (cell - w * k) / 2, y + (cell - h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    // Cuts the four characters of the ".png" ending from the label.
    std::string shown = names[i].substr(0, names[i].size() - 4);
    label(cr, font, shown, x + cell / 2, y + cell + 6, 11);
  }
  const auto rows = (names.size() + columns - 1) / columns;
  return top + static_cast<double>(rows) * (cell + 20);
}

}  // namespace

void makeContactSheet(const std::string& assetDir, const std::vector<JarShape>& jars,
                      const std::vector<std::string>& pictures, const Font& font,
                      const std::string& outPath) {
  std::vector<std::string> others;
  for (const std::string& name : pictures) {
    // rfind with position 0 can only match at the start, so it serves as a prefix test. These
    // pictures already appear in the jar and fish sections.
    const bool covered = name.rfind("Fish_Jar_", 0) == 0 || name.rfind("PA_Cap_", 0) == 0 ||
                         name.rfind("Puffer_Fish_", 0) == 0 || name == "Small_Fish.png";
    const bool shopLook = name.rfind("SS_FishScroll_", 0) == 0;
    const bool sample = name == "SS_FishScroll_1.png" || name == "SS_FishScroll_Ads_4.png";
    // Of the shop looks only the two samples pass: SS_FishScroll_1.png is kept and
    // SS_FishScroll_2.png is left out.
    if (!covered && (!shopLook || sample)) others.push_back(name);
  }
  const int rowsOfOthers = static_cast<int>((others.size() + 9) / 10);
  // Each 60 is a heading and the last 20 a bottom margin. The 5 jar rows of 214 and 3 fish rows of
  // 152 are fixed here, so they must be changed along with the cell sizes, the column counts or
  // the number of jars or skins. The last section's 10 columns and 180 row height must also match
  // pictureSection.
  const int height = 60 + 5 * 214 + 60 + 3 * 152 + 60 + rowsOfOthers * 180 + 20;
  Canvas sheet(kSheetWidth, height);
  cairo_t* cr = sheet.cr();
  // The canvas starts out transparent, so the background has to go down before anything else.
  cairo_rectangle(cr, 0, 0, kSheetWidth, height);
  setColour(cr, {0.96, 0.96, 0.94});
  cairo_fill(cr);
  heading(cr, font, "Jars with caps, fill markers, spawn line (red) and centre (dot)", 30);
  double y = jarSection(cr, assetDir, jars, font, 60);
  heading(cr, font, "Small fish and the 30 puffer skins", y + 30);
  y = fishSection(cr, assetDir, font, y + 60);
  heading(cr, font, "Screens (shop looks: fish 1 unlocked, fish 4 locked)", y + 30);
  pictureSection(cr, assetDir, others, font, y + 60);
  sheet.save(outPath);
}

}  // namespace assetgen
