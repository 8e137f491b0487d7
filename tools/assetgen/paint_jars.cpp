// Glass jars, their lids and the table, painted from the same outlines as their bodies.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "painters.h"
#include "palette.h"
#include "sizes.h"

namespace assetgen {

namespace {

// Paints the jar in three layers on one context: the walls, the tint of the inside, then the
// outlines on top. The shape comes from jar.outer and jar.interior; left and right only set where
// the side-to-side gradient begins and ends.
void glassBody(cairo_t* cr, const JarShape& jar, double left, double right) {
  const Rgb tint = jar.style.tint;
  const Rgb edge = mix(tint, palette::kInk, 0.55);
  // The glass itself: stronger at the edges, almost clear in the middle.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Both outlines go into one path before the fill, so the even-odd rule leaves the interior out
  // and colours just the walls between them. Filling after each outline would lay the wall colour
  // over the inside as well.
  polygonPath(cr, jar.outer);
  polygonPath(cr, jar.interior);
  cairo_pattern_t* g = cairo_pattern_create_linear(left, 0, right, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, tint.r * 0.85, tint.g * 0.9, tint.b, 0.80);
  cairo_pattern_add_color_stop_rgba(g, 0.5, tint.r, tint.g, tint.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, tint.r * 0.8, tint.g * 0.85, tint.b * 0.95, 0.85);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The fill rule belongs to the context, which the decoration, the marks and the rims go on
  // using, so it is put back here.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

  // What shows through the glass: a faint tint, darker towards the bottom.
  polygonPath(cr, jar.interior);
  cairo_pattern_t* inside = cairo_pattern_create_linear(0, jar.floorY, 0, jar.roofY);
  cairo_pattern_add_color_stop_rgba(inside, 0, tint.r, tint.g, tint.b, 0.28);
  cairo_pattern_add_color_stop_rgba(inside, 1, tint.r, tint.g, tint.b, 0.10);
  cairo_set_source(cr, inside);
  cairo_fill(cr);
  cairo_pattern_destroy(inside);

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polygonPath(cr, jar.outer);
  setColour(cr, edge, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (const Polyline& chain : jar.chains) {
    polygonPath(cr, chain, false);
    setColour(cr, edge, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// Builds one pattern, chosen by the style's number, around a line at 22% of the way from floor to
// roof: with floorY 0 and roofY 300 the line is at 66. The patterns run straight from left to
// right and rely on the clip to cut them at the glass. The save and restore pair keeps that clip,
// the line widths and the joins away from the later layers.
void decoration(cairo_t* cr, const JarShape& jar, double left, double right) {
  const double y0 = jar.floorY;
  const double y1 = jar.roofY;
  const double band = y0 + (y1 - y0) * 0.22;
  const Rgb paint = mix(jar.style.capColour, palette::kWhite, 0.25);
  cairo_save(cr);
  polygonPath(cr, jar.outer);
  cairo_clip(cr);
  switch (jar.style.decoration) {
    case 1:  // a row of dots
      for (double x = left + 14; x < right; x += 26) {
        cairo_arc(cr, x, band, 5, 0, 2 * M_PI);
        // Without a new sub-path after each dot, the next arc would be joined to this one by a
        // line.
        cairo_new_sub_path(cr);
      }
      setColour(cr, paint, 0.55);
      cairo_fill(cr);
      break;
    case 2:  // a wave
      cairo_move_to(cr, left, band);
      // One full wave is 2 * pi * 14, about 88 units long, so a point every 4 units gives some 22
      // short lines for each wave, enough to look smooth.
      for (double x = left; x <= right; x += 4) {
        cairo_line_to(cr, x, band + 7 * std::sin((x - left) / 14));
      }
      setColour(cr, paint, 0.6);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    case 3:  // little etched stars (gold ones read as reached marks)
      for (double x = left + 24; x < right - 10; x += 48) {
        star(cr, x, band + ((static_cast<int>(x) / 48) % 2 ? 10 : -10), 9, 4, 5);
      }
      setColour(cr, palette::kWhite, 0.6);
      cairo_set_line_width(cr, 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    case 4:  // two painted stripes
      // The stripes cover band - 10 to band - 3 and band + 6 to band + 10, which leaves 9 units of
      // plain glass between them.
      cairo_rectangle(cr, left, band - 10, right - left, 7);
      cairo_rectangle(cr, left, band + 6, right - left, 4);
      setColour(cr, paint, 0.5);
      cairo_fill(cr);
      break;
    case 5:  // etched bubbles
      for (int i = 0; i < 9; ++i) {
        // Nine bubbles spread from 12% to 84% of the width (0.12 + 0.09 * 8). Their height swings
        // between 20 below and 60 above the band, and the radius cycles through 4, 7 and 10, so
        // the pattern looks scattered but is the same on every run.
        const double x = left + (right - left) * (0.12 + 0.09 * i);
        const double y = band + 40 * std::sin(i * 1.7) + 20;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 4 + (i % 3) * 3, 0, 2 * M_PI);
      }
      setColour(cr, palette::kWhite, 0.6);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 6:  // a zigzag
      cairo_move_to(cr, left, band);
      for (double x = left; x <= right; x += 14) {
        // The index counts 14-unit steps from the left end, so the corners alternate: 8 below the
        // band at step 0, 8 above at step 1, below again at step 2.
        cairo_line_to(cr, x, band + ((static_cast<int>((x - left) / 14)) % 2 ? 8 : -8));
      }
      setColour(cr, paint, 0.55);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      break;
    // A style number without a case leaves the glass plain.
    default:
      break;
  }
  cairo_restore(cr);
}

// Lays white shine over the glass and its decoration. Positions and widths are fractions of the
// jar's size, so the shine scales with the jar, and the clip to the outer outline cuts it off
// where the jar is narrower than its full width.
void highlights(cairo_t* cr, const JarShape& jar, double left, double right) {
  const double w = right - left;
  const double y0 = jar.floorY + 20;
  const double y1 = jar.roofY - 14;
  cairo_save(cr);
  polygonPath(cr, jar.outer);
  cairo_clip(cr);
  // A broad soft streak near the left wall, a thin one beside it and a faint one on the right.
  const struct {
    double at, width, alpha;
  } streaks[] = {{0.14, 0.07, 0.55}, {0.24, 0.018, 0.6}, {0.86, 0.03, 0.3}};
  for (const auto& s : streaks) {
    const double x = left + w * s.at;
    // Half a streak is at least 2 units, or the thin one would vanish on small jars: at w = 100 it
    // would be 100 * 0.018 / 2 = 0.9. The floor takes effect for that streak below a width of
    // about 222.
    const double half = std::max(2.0, w * s.width / 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - half, 0, x + half, 0);
    // The white fades to nothing at both sides of the streak, so the rounded rectangle filled with
    // it shows no hard edge.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, s.alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    roundedRect(cr, x - half, y0 + (y1 - y0) * 0.08, 2 * half, (y1 - y0) * 0.8, half);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // A small shine near the upper left.
  cairo_save(cr);
  cairo_translate(cr, left + w * 0.2, y1 - (y1 - y0) * 0.06);
  cairo_scale(cr, 1, 0.55);
  // The scale turns this circle into a flat ellipse, at most 22 by 12.1 in radius. A path keeps
  // its shape through cairo_restore, so the fill after it still paints the ellipse while the scale
  // no longer applies to later drawing.
  cairo_arc(cr, 0, 0, std::min(22.0, w * 0.06), 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, palette::kWhite, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Where to fill: a faint dashed line across the inside of the glass at the fill markers'
// height, and a faint dashed ring where each marker waits (it shows there once reached or after
// the drop), also where a marker sits up in a mouth. The same jar table places the markers in
// the play area.
void fillMarks(cairo_t* cr, const JarShape& jar, double left, double right) {
  // Markers that share a place or a height (most rows) get one ring and one line, so that the
  // marks stay equally faint on every jar.
  std::vector<Pt> spots;
  std::vector<double> heights;
  for (const Pt& m : jar.layout.markers) {
    // The comparison is exact, as it is for the heights: markers a rounding error apart would
    // count as two places and get two rings, one over the other.
    if (std::find(spots.begin(), spots.end(), m) == spots.end()) spots.push_back(m);
    if (std::find(heights.begin(), heights.end(), m.y) == heights.end()) heights.push_back(m.y);
  }
  // Strokes the current path twice, a wide pale pass and then a narrow dark one, so each dash has
  // a pale edge 1 unit wide and shows on light and dark glass. The path must be built beforehand.
  // The first pass preserves it for the second, which leaves it empty.
  const auto stroke = [cr] {
    setColour(cr, palette::kWhite, 0.75);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kInk, 0.3);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  };
  cairo_save(cr);
  const std::array<double, 2> dash{9, 6};
  cairo_set_dash(cr, dash.data(), 2, 0);
  // Round caps add half the line width to both ends of a dash. A 9-unit dash with a 6-unit gap
  // thus becomes 12.5 and 2.5 in the wide pass, and 10.5 and 4.5 in the narrow one.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Pt& m : spots) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, m.x, m.y, kMarkerWidth / 2.0 - 3, 0, 2 * M_PI);
  }
  // The rings are stroked before the clip is set, so a ring that reaches past the interior stays
  // whole. This also empties the path; otherwise the rings would become part of the clip area
  // below.
  stroke();
  polygonPath(cr, jar.interior);
  cairo_clip(cr);
  // The lines run the full width of the jar and the clip trims them to the interior, so no
  // crossing with the walls has to be worked out.
  for (double y : heights) {
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, right, y);
  }
  stroke();
  cairo_restore(cr);
}

// Draws a lip over each mouth, with its upper edge at rimY and 9 units deep. It reaches 2 units
// past the wall on both sides and covers the ends of the wall outlines, so it has to come after
// the glass.
void rims(cairo_t* cr, const JarShape& jar) {
  for (const Mouth& mouth : jar.mouths) {
    const double half = mouth.innerHalfWidth + kWallThickness + 2;
    roundedRect(cr, mouth.centreX - half, mouth.rimY - 9, 2 * half, 9, 4);
    setColour(cr, mix(jar.style.tint, palette::kWhite, 0.5), 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, mix(jar.style.tint, palette::kInk, 0.55), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

}  // namespace

// The layers share one context and are painted from back to front: glass, decoration, shine, fill
// marks, rims. Another order would put the shine over the marks or the wall outlines over the
// rims. The design frame lets them use the jar's own coordinates, in which y grows upwards.
void paintJar(const PaintContext& ctx, const JarShape& jar) {
  Canvas canvas(jar.width, jar.height);
  canvas.useDesignFrame(jar.left, jar.bottom);
  cairo_t* cr = canvas.cr();
  // The gradients and patterns span the picture less 4 units at both sides.
  const double left = jar.left + 4;
  const double right = jar.left + jar.width - 4;
  glassBody(cr, jar, left, right);
  decoration(cr, jar, left, right);
  highlights(cr, jar, left, right);
  fillMarks(cr, jar, left, right);
  rims(cr, jar);
  ctx.save(canvas, "Fish_Jar_" + std::to_string(jar.jar) + ".png");
}

// The lid is centred on the origin, from -L to L across and from -h to h in height. Plug and knob
// are painted first and reach 2 and 3 units into the lid, which then covers the joins.
void paintCap(const PaintContext& ctx, const CapShape& cap) {
  Canvas canvas(cap.width, cap.height);
  canvas.useDesignFrame(cap.left, cap.bottom);
  cairo_t* cr = canvas.cr();
  const double h = kLidHalfHeight;
  const double L = cap.lidHalfWidth;
  const Rgb base = cap.colour;
  const Rgb dark = mix(base, palette::kInk, 0.45);
  const Rgb light = mix(base, palette::kWhite, 0.45);

  // The plug that sits in the mouth.
  roundedRect(cr, -cap.plugHalfWidth, -h - cap.plugDepth, 2 * cap.plugHalfWidth, cap.plugDepth + 2,
              3);
  setColour(cr, cap.style == 1 ? mix(base, palette::kWoodDark, 0.3) : dark);
  cairo_fill(cr);

  // A knob height of zero means a lid without a knob.
  if (cap.knobHeight > 0) {
    roundedRect(cr, -cap.knobHalfWidth, h - 3, 2 * cap.knobHalfWidth, cap.knobHeight + 3, 6);
    setColour(cr, light);
    cairo_fill_preserve(cr);
    setColour(cr, dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  roundedRect(cr, -L, -h, 2 * L, 2 * h, cap.style == 1 ? 5 : 8);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, palette::kInk, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  if (cap.style == 1) {  // cork speckles
    for (int i = 0; i < 18; ++i) {
      // The remainders scatter the speckles without random numbers, so each run gives the same
      // picture. With L = 50 the range is 88, and speckle 3 lands at -44 + 111 - 88 = -21. L must
      // be above 6 and h above 5 to keep both ranges positive.
      const double x = -L + 6 + std::fmod(i * 37.0, 2 * L - 12);
      const double y = -h + 5 + std::fmod(i * 13.0, 2 * h - 10);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
    }
    setColour(cr, palette::kWoodDark, 0.7);
    cairo_fill(cr);
  } else if (cap.style == 3) {  // screw-lid ribs
    // Ribs stand 7 units apart and stop short of the rounded right end: with L = 50 they run from
    // -43 to 41, as the next one, 48, is past the limit of 46.
    for (double x = -L + 7; x < L - 4; x += 7) {
      cairo_move_to(cr, x, -h + 4);
      cairo_line_to(cr, x, h - 4);
    }
    setColour(cr, dark, 0.6);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  // Shine along the top.
  roundedRect(cr, -L + 6, h - 8, 2 * L - 12, 4, 2);
  setColour(cr, palette::kWhite, 0.55);
  cairo_fill(cr);
  ctx.save(canvas, cap.name + ".png");
}

// Paints from back to front: floor, shadow, block, drawers, top edge. It needs at least one table
// piece, and the first piece needs six or more points in a fixed order: 0 and 1 give the left and
// right sides of the block, and 2 to 5 run along the upper edge from right to left.
void paintTable(const PaintContext& ctx, const TableShape& table) {
  Canvas canvas(table.width, table.height);
  canvas.useDesignFrame(table.left, table.bottom);
  cairo_t* cr = canvas.cr();
  const double x0 = table.left;
  const double x1 = table.left + table.width;

  // Floor: sand-coloured boards across the whole width, below the floor line.
  cairo_rectangle(cr, x0, table.bottom, table.width, table.floorY - table.bottom);
  cairo_pattern_t* floor = cairo_pattern_create_linear(0, table.bottom, 0, table.floorY);
  cairo_pattern_add_color_stop_rgb(floor, 0, 0.72, 0.56, 0.40);
  cairo_pattern_add_color_stop_rgb(floor, 1, 0.93, 0.80, 0.60);
  cairo_set_source(cr, floor);
  cairo_fill(cr);
  cairo_pattern_destroy(floor);
  // The first gap between boards is 30 below the floor line and the others follow every 38 down to
  // the bottom of the picture.
  for (double y = table.floorY - 30; y > table.bottom; y -= 38) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  setColour(cr, palette::kWoodDark, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, x0, table.floorY - 6, table.width, 6);
  setColour(cr, palette::kWoodDark, 0.35);
  cairo_fill(cr);

  // The table block, with a soft shadow on the floor.
  const Polyline& top = table.tablePieces.front();
  cairo_save(cr);
  cairo_translate(cr, 0, -5);
  // The shadow is the table's own outline, 5 units lower and 4% wider. The widening is measured
  // from x = 0, so a point at 300 moves to 312.
  cairo_scale(cr, 1.04, 1);
  polygonPath(cr, top);
  cairo_restore(cr);
  setColour(cr, palette::kInk, 0.18);
  cairo_fill(cr);
  polygonPath(cr, top);
  cairo_pattern_t* wood = cairo_pattern_create_linear(top[0].x, 0, top[1].x, 0);
  cairo_pattern_add_color_stop_rgb(wood, 0, 0.70, 0.48, 0.30);
  cairo_pattern_add_color_stop_rgb(wood, 0.5, 0.84, 0.62, 0.40);
  cairo_pattern_add_color_stop_rgb(wood, 1, 0.68, 0.46, 0.28);
  cairo_set_source(cr, wood);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(wood);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Drawer fronts and a lighter top edge.
  const double bx0 = top[0].x + 30;
  const double bx1 = top[1].x - 30;
  const double mid = (bx0 + bx1) / 2;
  // Both drawers have the same width and a gap of 16 between them. With bx0 = -200 and bx1 = 200,
  // mid is 0 and the width 192, giving -200 to -8 and 8 to 200. The knob at 53 is halfway up the
  // front, which runs from 22 to 84.
  for (double xa : {bx0, mid + 8}) {
    roundedRect(cr, xa, 22, mid - bx0 - 8, 62, 8);
    setColour(cr, palette::kWoodDark, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, xa + (mid - bx0 - 8) / 2, 53, 6, 0, 2 * M_PI);
    setColour(cr, palette::kSun);
    cairo_fill(cr);
  }
  // Follows the upper edge from left to right as an open line, so the light stroke stays off the
  // sides and the foot of the block.
  cairo_move_to(cr, top[5].x, top[5].y);
  cairo_line_to(cr, top[4].x, top[4].y);
  cairo_line_to(cr, top[3].x, top[3].y);
  cairo_line_to(cr, top[2].x, top[2].y);
  setColour(cr, mix(palette::kWood, palette::kWhite, 0.45));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  ctx.save(canvas, "PA_Table.png");
}

}  // namespace assetgen
