// The small fish, the 30 puffer skins and their two shop looks.

#include <cmath>
#include <cstdint>

#include "fish_skins.h"
#include "painters.h"
#include "palette.h"
#include "sizes.h"

namespace assetgen {

namespace {

// Fills and uses up the current path; a caller that also wants an outline must copy the path first
// or build it again.
void fill(cairo_t* cr, Rgb colour, double alpha = 1) {
  setColour(cr, colour, alpha);
  cairo_fill(cr);
}

// Strokes the current path in ink and clears it. The line width and round joins stay set on `cr`
// until they are changed or a cairo_restore undoes them.
void outline(cairo_t* cr, double width, double alpha = 1) {
  setColour(cr, palette::kInk, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The fish looks towards +x, so the tail lies at negative x. It starts at -0.86 r, inside the body
// circle, so that the body drawn later covers the joint. Sizes are multiples of `r`, which lets
// one drawing serve each picture size.
void tail(cairo_t* cr, const Skin& s, double r) {
  cairo_move_to(cr, -0.86 * r, 0);
  if (s.fins == 1) {  // frilly
    cairo_curve_to(cr, -1.05 * r, -0.15 * r, -1.2 * r, -0.4 * r, -1.22 * r, -0.34 * r);
    cairo_curve_to(cr, -1.12 * r, -0.12 * r, -1.24 * r, -0.06 * r, -1.14 * r, 0);
    cairo_curve_to(cr, -1.24 * r, 0.06 * r, -1.12 * r, 0.12 * r, -1.22 * r, 0.34 * r);
    cairo_curve_to(cr, -1.2 * r, 0.4 * r, -1.05 * r, 0.15 * r, -0.86 * r, 0);
  } else if (s.fins == 2) {  // pointed
    cairo_line_to(cr, -1.23 * r, -0.36 * r);
    cairo_line_to(cr, -1.1 * r, 0);
    cairo_line_to(cr, -1.23 * r, 0.36 * r);
    cairo_close_path(cr);
  } else {
    cairo_curve_to(cr, -1.0 * r, -0.3 * r, -1.24 * r, -0.42 * r, -1.22 * r, -0.22 * r);
    cairo_curve_to(cr, -1.2 * r, 0, -1.2 * r, 0, -1.22 * r, 0.22 * r);
    cairo_curve_to(cr, -1.24 * r, 0.42 * r, -1.0 * r, 0.3 * r, -0.86 * r, 0);
  }
  cairo_close_path(cr);
  // cairo_fill clears the path, so a copy is kept for the outline. The copy belongs to this
  // function and must be destroyed.
  cairo_path_t* path = cairo_copy_path(cr);
  fill(cr, s.fin);
  cairo_append_path(cr, path);
  outline(cr, 0.05 * r);
  cairo_path_destroy(path);
}

// A ring of triangles with their bases at 0.92 r, hidden under the body drawn later, and their
// tips at 1.17 r. They share one path, so neighbours are filled and outlined together.
void spikes(cairo_t* cr, const Skin& s, double r) {
  const int count = 16;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * i / count + 0.1;
    const double deg = std::fmod(a * 180 / M_PI + 360, 360);
    // Spikes stand 22.5 degrees apart, starting near 5.7. Numbers 7, 8 and 9 fall at about 163,
    // 186 and 208 degrees and are left out, so 13 of the 16 remain.
    if (deg > 150 && deg < 210) continue;  // the tail is there
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double w = 0.13;
    cairo_move_to(cr, r * 0.92 * std::cos(a - w), r * 0.92 * std::sin(a - w));
    cairo_line_to(cr, r * 1.17 * ca, r * 1.17 * sa);
    cairo_line_to(cr, r * 0.92 * std::cos(a + w), r * 0.92 * std::sin(a + w));
    cairo_close_path(cr);
  }
  cairo_path_t* path = cairo_copy_path(cr);
  fill(cr, mix(s.fin, palette::kWhite, 0.25));
  cairo_append_path(cr, path);
  outline(cr, 0.035 * r, 0.9);
  cairo_path_destroy(path);
}

// Draws the skin's marking in its accent colour. Several shapes run past the body on purpose, so
// the caller must have clipped to the body circle. A number without a case leaves the body plain.
void pattern(cairo_t* cr, const Skin& s, double r) {
  const Rgb a = s.accent;
  switch (s.pattern) {
    case 1:
      // Integer division splits the dots into a row of four and a row of three, the second shifted
      // by 0.15 r. Dot 5, for example, lands at (-0.1 r, -0.11 r) with radius 0.16 r.
      for (int i = 0; i < 7; ++i) {
        const double px = r * (-0.55 + 0.3 * (i % 4) + (i / 4) * 0.15);
        const double py = r * (-0.55 + 0.32 * (i / 4) + 0.12 * (i % 2));
        // Without a new sub-path, cairo_arc would join each circle to the end of the previous one
        // with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, r * (0.1 + 0.03 * (i % 3)), 0, 2 * M_PI);
      }
      fill(cr, a, 0.75);
      break;
    case 2:
      // Four stripes with left edges at -0.61, -0.33, -0.05 and 0.23 r, each as tall as the whole
      // body; the clip trims them to the circle.
      for (int i = -2; i <= 1; ++i) {
        cairo_rectangle(cr, r * (0.28 * i - 0.05), -r, r * 0.13, 2 * r);
      }
      fill(cr, a, 0.6);
      break;
    case 3:
      // Sine and cosine with unrelated steps scatter the specks without random numbers, so each
      // run gives the same picture. Heights stay between -0.7 r and 0.2 r, mostly above the belly
      // patch.
      for (int i = 0; i < 16; ++i) {
        const double px = r * std::sin(i * 2.3) * 0.75;
        const double py = r * (std::cos(i * 1.7) * 0.45 - 0.25);
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, r * 0.04, 0, 2 * M_PI);
      }
      fill(cr, a, 0.85);
      break;
    case 4:
      // A wavy lower edge closed along the top of the body's box, which tints the back.
      cairo_move_to(cr, -r, -0.2 * r);
      cairo_curve_to(cr, -0.3 * r, 0.1 * r, 0.3 * r, -0.5 * r, r, -0.2 * r);
      cairo_line_to(cr, r, -r);
      cairo_line_to(cr, -r, -r);
      cairo_close_path(cr);
      fill(cr, a, 0.55);
      break;
    case 5:
      for (int i = 0; i < 5; ++i) {
        star(cr, r * (-0.55 + 0.27 * i), r * (-0.5 + 0.2 * (i % 2)), r * 0.13, r * 0.06, 5);
      }
      fill(cr, a, 0.9);
      break;
    case 6:
      for (int i = 0; i < 4; ++i) {
        const double hx = r * (-0.55 + 0.35 * i);
        const double hy = r * (-0.45 + 0.15 * (i % 2));
        const double k = r * 0.09;
        // A heart of two mirrored curves: from the lower tip up the left side to the notch, then
        // down the right side back to the tip.
        cairo_move_to(cr, hx, hy + k);
        cairo_curve_to(cr, hx - 2 * k, hy - 0.2 * k, hx - k, hy - 1.6 * k, hx, hy - 0.6 * k);
        cairo_curve_to(cr, hx + k, hy - 1.6 * k, hx + 2 * k, hy - 0.2 * k, hx, hy + k);
        cairo_close_path(cr);
      }
      fill(cr, a, 0.85);
      break;
    case 7:
      for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.3 * r, -0.2 * r, r * (0.2 + 0.2 * i), 0, 2 * M_PI);
      }
      setColour(cr, a, 0.6);
      cairo_set_line_width(cr, 0.07 * r);
      cairo_stroke(cr);
      break;
    case 8:
      cairo_move_to(cr, -r, -0.35 * r);
      // Eleven points, 0.2 r apart, run from -r to r and alternate between heights -0.3 r and -0.5
      // r.
      for (int i = 0; i <= 10; ++i) cairo_line_to(cr, -r + 0.2 * r * i, (i % 2 ? -0.5 : -0.3) * r);
      setColour(cr, a, 0.8);
      cairo_set_line_width(cr, 0.1 * r);
      cairo_stroke(cr);
      break;
    case 9: {
      const Rgb bands[] = {{1, 0.45, 0.45},   {1, 0.7, 0.3},   {1, 0.9, 0.35},
                           {0.5, 0.85, 0.45}, {0.4, 0.7, 1.0}, {0.7, 0.5, 0.95}};
      // Six bands of r/3 span the full 2 r. The extra 0.5 of width makes neighbours overlap, so no
      // thin gap shows between them. Each band is filled at once because its colour differs from
      // the next.
      for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, -r + i * r / 3, -r, r / 3 + 0.5, 2 * r);
        fill(cr, bands[i], 0.55);
      }
      break;
    }
    default:
      break;
  }
}

// Expects an empty path, since its first arc would otherwise be joined to a leftover point. `size`
// is the radius of the white; face 3 widens it by 15 percent.
void eye(cairo_t* cr, double x, double y, double size, int face, bool closed) {
  if (closed || face == 1) {
    // With y pointing down, 1.1 to 1.9 pi runs over the top of the circle, so a closed eye is an
    // upward arch.
    cairo_arc(cr, x, y + size * 0.2, size * 0.7, M_PI * 1.1, M_PI * 1.9);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, size * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return;
  }
  const double white = face == 3 ? size * 1.15 : size;
  cairo_arc(cr, x, y, white, 0, 2 * M_PI);
  cairo_path_t* path = cairo_copy_path(cr);
  fill(cr, palette::kWhite);
  cairo_append_path(cr, path);
  outline(cr, size * 0.18);
  cairo_path_destroy(path);
  // Pupil and glint are shifted towards +x, the way the fish looks. The pupil reaches at most
  // about 0.79 of `size` from the eye's centre, so it stays inside the white.
  cairo_arc(cr, x + size * 0.18, y + size * 0.1, white * 0.58, 0, 2 * M_PI);
  fill(cr, palette::kInk);
  cairo_arc(cr, x + size * 0.35, y - size * 0.15, white * 0.22, 0, 2 * M_PI);
  fill(cr, palette::kWhite);
}

// Eyes and mouth sit right of the centre, turning the face towards +x. Face 1 shuts both eyes
// inside eye(), while face 2 shuts just the right one for a wink.
void face(cairo_t* cr, const Skin& s, double r) {
  const double e = 0.17 * r;
  eye(cr, 0.12 * r, -0.18 * r, e, s.face, false);
  eye(cr, 0.56 * r, -0.18 * r, e, s.face, s.face == 2);
  if (s.face == 5 || s.face == 0) {
    for (double x : {0.0, 0.72}) {
      cairo_save(cr);
      cairo_translate(cr, x * r, 0.1 * r);
      // The squash applies while the path is built; restoring before the fill keeps the flattened
      // circle and drops the transform.
      cairo_scale(cr, 1, 0.6);
      cairo_arc(cr, 0, 0, 0.11 * r, 0, 2 * M_PI);
      cairo_restore(cr);
      fill(cr, {1, 0.5, 0.55}, 0.5);
    }
  }
  const double mx = 0.36 * r;
  const double my = 0.14 * r;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (s.face) {
    case 3:  // surprised: a little "o"
      cairo_arc(cr, mx, my + 0.04 * r, 0.07 * r, 0, 2 * M_PI);
      fill(cr, mix(palette::kCoral, palette::kInk, 0.4));
      break;
    case 4:  // tongue out
      cairo_arc(cr, mx, my, 0.13 * r, 0.15 * M_PI, 0.85 * M_PI);
      outline(cr, 0.05 * r);
      cairo_arc(cr, mx + 0.02 * r, my + 0.13 * r, 0.06 * r, 0, M_PI);
      fill(cr, palette::kCoral);
      break;
    default:
      // From 0.15 to 0.85 pi the arc passes through the bottom of the circle, which makes a smile.
      cairo_arc(cr, mx, my - 0.02 * r, 0.13 * r, 0.15 * M_PI, 0.85 * M_PI);
      outline(cr, 0.05 * r);
  }
}

// Draws the accessory on top of the finished fish; a number without a case adds nothing. Up is
// negative y, and the body's top is at -r.
void extra(cairo_t* cr, const Skin& s, double r) {
  switch (s.extra) {
    case 1:  // crown
      cairo_move_to(cr, -0.28 * r, -0.86 * r);
      cairo_line_to(cr, -0.3 * r, -1.14 * r);
      cairo_line_to(cr, -0.15 * r, -1.0 * r);
      cairo_line_to(cr, 0.0, -1.2 * r);
      cairo_line_to(cr, 0.15 * r, -1.0 * r);
      cairo_line_to(cr, 0.3 * r, -1.14 * r);
      cairo_line_to(cr, 0.28 * r, -0.86 * r);
      cairo_close_path(cr);
      fill(cr, palette::kSun);
      // The same outline again, because the fill above used up the path. Both copies must be
      // changed together.
      cairo_move_to(cr, -0.28 * r, -0.86 * r);
      cairo_line_to(cr, -0.3 * r, -1.14 * r);
      cairo_line_to(cr, -0.15 * r, -1.0 * r);
      cairo_line_to(cr, 0.0, -1.2 * r);
      cairo_line_to(cr, 0.15 * r, -1.0 * r);
      cairo_line_to(cr, 0.3 * r, -1.14 * r);
      cairo_line_to(cr, 0.28 * r, -0.86 * r);
      cairo_close_path(cr);
      outline(cr, 0.04 * r);
      break;
    case 2:  // bow
      // The two loops mirror each other about x = -0.35 r and meet in a point there, which the
      // knot then covers.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, -0.35 * r, -0.85 * r);
        cairo_line_to(cr, -0.35 * r + side * 0.28 * r, -1.05 * r);
        cairo_line_to(cr, -0.35 * r + side * 0.28 * r, -0.7 * r);
        cairo_close_path(cr);
      }
      fill(cr, palette::kCoral);
      cairo_arc(cr, -0.35 * r, -0.87 * r, 0.07 * r, 0, 2 * M_PI);
      fill(cr, mix(palette::kCoral, palette::kInk, 0.3));
      break;
    case 3:  // a sprout
      cairo_move_to(cr, 0, -0.95 * r);
      cairo_curve_to(cr, 0, -1.1 * r, 0.05 * r, -1.15 * r, 0.05 * r, -1.18 * r);
      outline(cr, 0.04 * r);
      for (int side : {-1, 1}) {
        // Each leaf is a circle squashed, tilted to its own side and moved to the top of the stem.
        cairo_save(cr);
        cairo_translate(cr, side * 0.12 * r, -1.1 * r);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, 0.12 * r, 0, 2 * M_PI);
        cairo_restore(cr);
        fill(cr, palette::kLeaf);
      }
      break;
    case 4:  // glasses
      // These are the eye centres used in face() and must move with them. A lens of 0.23 r clears
      // even the widest white, 0.17 r x 1.15, or about 0.2 r. The lenses overlap slightly, from
      // 0.33 r to 0.35 r, where the bridge is drawn.
      for (double x : {0.12, 0.56}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x * r, -0.18 * r, 0.23 * r, 0, 2 * M_PI);
      }
      cairo_move_to(cr, 0.35 * r, -0.2 * r);
      cairo_line_to(cr, 0.33 * r, -0.2 * r);
      outline(cr, 0.05 * r);
      break;
    default:
      break;
  }
}

}  // namespace

// Draws the fish from back to front around (cx, cy), where `r` is the body's radius alone: spikes,
// tail and hats reach up to about 1.24 r. The helpers work around the origin, so the translation
// comes first. The closing restore gives the caller back its transform and line settings.
void drawPuffer(cairo_t* cr, int skinNumber, double cx, double cy, double r) {
  const Skin& s = skin(skinNumber);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Tail, spikes and dorsal fin come before the body, which hides their inner ends.
  tail(cr, s, r);
  spikes(cr, s, r);
  // Dorsal fin.
  cairo_move_to(cr, -0.45 * r, -0.8 * r);
  cairo_curve_to(cr, -0.4 * r, -1.12 * r, -0.05 * r, -1.1 * r, 0.05 * r, -0.95 * r);
  cairo_close_path(cr);
  fill(cr, s.fin);
  // Rebuilt without closing it, so just the curved edge is inked.
  cairo_move_to(cr, -0.45 * r, -0.8 * r);
  cairo_curve_to(cr, -0.4 * r, -1.12 * r, -0.05 * r, -1.1 * r, 0.05 * r, -0.95 * r);
  outline(cr, 0.04 * r);

  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  // The inner circle lies up and to the left of the centre, so the fish looks lit from there and
  // darkens towards its rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(-0.35 * r, -0.4 * r, 0.1 * r, 0, 0, r);
  const Rgb light = mix(s.body, palette::kWhite, 0.35);
  const Rgb dark = mix(s.body, palette::kInk, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.7, s.body.r, s.body.g, s.body.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);

  // This save exists for the clip: a clip can only shrink, and the matching restore lifts it
  // again.
  cairo_save(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_clip(cr);
  pattern(cr, s, r);
  cairo_save(cr);
  // The belly is an ellipse from about 0.11 r to 1.13 r below the centre, cut off by the clip at
  // the body's edge. Painted after the pattern, it nearly hides the markings there.
  cairo_translate(cr, 0.05 * r, 0.62 * r);
  cairo_scale(cr, 1, 0.62);
  cairo_arc(cr, 0, 0, 0.82 * r, 0, 2 * M_PI);
  cairo_restore(cr);
  fill(cr, s.belly, 0.9);
  cairo_restore(cr);

  // Drawn once the clip is lifted; otherwise the outer half of the line would be lost.
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  outline(cr, 0.06 * r);
  // Side fin.
  cairo_save(cr);
  // The transform is undone before stroking, so that the outline keeps an even width instead of
  // being squashed with the fin.
  cairo_translate(cr, -0.3 * r, 0.22 * r);
  cairo_rotate(cr, 0.5);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, 0.22 * r, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_path_t* fin = cairo_copy_path(cr);
  fill(cr, s.fin);
  cairo_append_path(cr, fin);
  outline(cr, 0.04 * r);
  cairo_path_destroy(fin);
  face(cr, s, r);
  extra(cr, s, r);
  cairo_restore(cr);
}

namespace {

// Measures are in pixels and do not scale with kSmallFishSize. The tail is placed from the left
// edge and the body from the centre, so they join only while the body's left end, c - 16, stays
// below the tail's 14.
void paintSmallFish(const PaintContext& ctx) {
  Canvas canvas(kSmallFishSize, kSmallFishSize);
  cairo_t* cr = canvas.cr();
  const double c = kSmallFishSize / 2.0;
  const Rgb body{0.55, 0.80, 0.96};
  // Tail.
  cairo_move_to(cr, 14, c);
  cairo_line_to(cr, 2, c - 10);
  cairo_curve_to(cr, 5, c - 3, 5, c + 3, 2, c + 10);
  cairo_close_path(cr);
  setColour(cr, palette::kSky);
  // Keeping the path lets the stroke below reuse it without a copy.
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Body.
  cairo_save(cr);
  cairo_translate(cr, c + 3, c);
  cairo_scale(cr, 1, 0.8);
  cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, c - 16, 0, c + 16);
  cairo_pattern_add_color_stop_rgb(g, 0, body.r * 0.8, body.g * 0.9, body.b);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.98, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Stripe, fin, eye, smile.
  cairo_move_to(cr, c - 2, c - 13);
  cairo_curve_to(cr, c + 2, c - 4, c + 2, c + 4, c - 2, c + 13);
  setColour(cr, palette::kSun, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, c + 11, c - 3, 4.2, 0, 2 * M_PI);
  setColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Pupil and smile are painted in the ink still set from the eye's rim.
  cairo_arc(cr, c + 12, c - 2.6, 2.3, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, c + 14, c + 4, 3.5, 0.2 * M_PI, 0.8 * M_PI);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  ctx.save(canvas, "Small_Fish.png");
}

void paintPuffers(const PaintContext& ctx) {
  for (int n = 1; n <= kSkinCount; ++n) {
    Canvas canvas(kPufferSize, kPufferSize);
    // Spike tips touch the body's circle (the picture's box at scale 0.4); the tail and
    // hats use the corners.
    drawPuffer(canvas.cr(), n, kPufferSize / 2.0 + 3, kPufferSize / 2.0 + 2, kPufferSize * 0.416);
    ctx.save(canvas, "Puffer_Fish_" + std::to_string(n) + ".png");
  }
}

// Shop cells are shown at the button scale (1, 0.75): pictures are pre-stretched to match.
constexpr int kCardWidth = 180;
constexpr int kCardHeight = 213;
constexpr int kFrameWidth = 200;
// At 0.75 a frame shows as 200 by 180 and a card as 180 by about 160, which leaves a border of
// some 10 units around the card.
constexpr int kFrameHeight = 240;

void cardBackground(cairo_t* cr, double w, double h, bool locked) {
  roundedRect(cr, 4, 4, w - 8, h - 8, 22);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgb top = locked ? Rgb{0.85, 0.87, 0.9} : palette::kSeaTop;
  const Rgb bottom = locked ? Rgb{0.7, 0.73, 0.78} : mix(palette::kSeaTop, palette::kSeaDeep, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Five bubbles near the bottom edge, with radii 3, 4, 5, 3 and 4 and every other one 10 higher.
  for (int i = 0; i < 5; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 22 + i * 33, h - 20 - (i % 2) * 10, 3 + i % 3, 0, 2 * M_PI);
  }
  setColour(cr, palette::kWhite, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// `size` is half the badge's width: 20 gives a badge 40 wide and 28 high. The triangle is set
// slightly to the right.
void videoBadge(cairo_t* cr, double cx, double cy, double size) {
  roundedRect(cr, cx - size, cy - size * 0.7, 2 * size, 1.4 * size, size * 0.35);
  setColour(cr, palette::kCoral);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kWhite);
  cairo_set_line_width(cr, size * 0.14);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - size * 0.3, cy - size * 0.42);
  cairo_line_to(cr, cx + size * 0.48, cy);
  cairo_line_to(cr, cx - size * 0.3, cy + size * 0.42);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
}

// Rewrites the pixels in place, behind cairo's back: the flush finishes pending drawing before
// they are read, and cairo must be told of the change afterwards. Alpha is kept, so rounded
// corners stay smooth.
void toGrey(Canvas& canvas) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // The stride is in bytes and may be more than four times the width, so rows are found by byte
  // offset.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      const double r = (p >> 16) & 0xFF;
      const double g = (p >> 8) & 0xFF;
      const double b = p & 0xFF;
      // Premultiplied: a grey at most the alpha, a little lighter than plain luminance.
      const double grey = std::min<double>(a, (0.3 * r + 0.59 * g + 0.11 * b) * 0.8 + a * 0.15);
      // Opaque white gives 255 x 0.95, or 242, and opaque black gives 38, so the contrast shrinks
      // at both ends. A premultiplied channel above its alpha would be invalid, which the cap
      // rules out.
      const auto v = static_cast<std::uint32_t>(std::lround(grey));
      row[x] = (a << 24) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(s);
}

// Makes two cards for each skin, then the two frames around the cards and the mark of the selected
// one. Each is drawn in on-screen proportions, so circles look round once the button is squeezed.
void paintShopLooks(const PaintContext& ctx) {
  for (int n = 1; n <= kSkinCount; ++n) {
    for (bool locked : {false, true}) {
      Canvas canvas(kCardWidth, kCardHeight);
      canvas.useVisualFrame(1, kButtonSqueeze);
      cairo_t* cr = canvas.cr();
      const double w = canvas.visualWidth();
      const double h = canvas.visualHeight();
      cardBackground(cr, w, h, false);
      drawPuffer(cr, n, w / 2 + 4, h / 2 + 2, 50);
      if (locked) {
        // Greying comes before the veil and the badge, so the badge keeps its coral colour and
        // stands out.
        toGrey(canvas);
        canvas.useVisualFrame(1, kButtonSqueeze);
        roundedRect(cr, 4, 4, w - 8, h - 8, 22);
        setColour(cr, palette::kInk, 0.18);
        cairo_fill(cr);
        videoBadge(cr, w - 36, h - 30, 20);
      }
      ctx.save(canvas,
               (locked ? "SS_FishScroll_Ads_" : "SS_FishScroll_") + std::to_string(n) + ".png");
    }
  }
  for (int look = 0; look < 2; ++look) {
    Canvas canvas(kFrameWidth, kFrameHeight);
    canvas.useVisualFrame(1, kButtonSqueeze);
    cairo_t* cr = canvas.cr();
    const double w = canvas.visualWidth();
    const double h = canvas.visualHeight();
    // Under the even-odd rule the inner rectangle, covered twice, becomes a hole, which leaves a
    // border 12 wide with the fish card visible through it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 2, 2, w - 4, h - 4, 26);
    roundedRect(cr, 14, 14, w - 28, h - 28, 18);
    setColour(cr, look == 0 ? palette::kCream : Rgb{0.78, 0.8, 0.84});
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, 2, 2, w - 4, h - 4, 26);
    roundedRect(cr, 14, 14, w - 28, h - 28, 18);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A locked frame is only greyer: the locked fish picture inside carries the video badge.
    ctx.save(canvas, look == 0 ? "ScrollButton.png" : "ScrollButtonAds.png");
  }
  {
    // The ring hugs the frame; the check badge sits on the ring's corner, out beyond the fish
    // picture, which is drawn over the frame and the mark (inside it, half the badge was hidden).
    constexpr double kOut = 14;
    // The 14 added on each side makes the picture 240 by 284, larger than the frame, so ring and
    // badge can reach beyond it.
    Canvas canvas(212 + 2 * static_cast<int>(kOut), 256 + 2 * static_cast<int>(kOut));
    canvas.useVisualFrame(1, kButtonSqueeze);
    cairo_t* cr = canvas.cr();
    const double w = canvas.visualWidth();
    const double h = canvas.visualHeight();
    roundedRect(cr, kOut + 5, kOut + 5, w - 2 * kOut - 10, h - 2 * kOut - 10, 28);
    setColour(cr, palette::kSun);
    cairo_set_line_width(cr, 8);
    // The ink line follows the same path, so it runs along the middle of the yellow band.
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Radius 19 plus half of the 3-wide rim is 20.5, so a centre 21 from the top and right edges
    // just keeps the badge inside the picture.
    const double bx = w - 21;
    const double by = 21;
    cairo_arc(cr, bx, by, 19, 0, 2 * M_PI);
    setColour(cr, palette::kLeaf);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The tick uses the white still set from the badge's rim.
    cairo_move_to(cr, bx - 10, by);
    cairo_line_to(cr, bx - 2, by + 8);
    cairo_line_to(cr, bx + 11, by - 8);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ctx.save(canvas, "ScrollButtonSelected.png");
  }
}

}  // namespace

// The three groups are independent; their order decides just the order in which names are
// recorded, which the contact sheet receives.
void paintFish(const PaintContext& ctx) {
  paintSmallFish(ctx);
  paintPuffers(ctx);
  paintShopLooks(ctx);
}

}  // namespace assetgen
