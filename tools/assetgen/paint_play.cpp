// Everything of the play areas that is not glass or fish: backgrounds, the status bar, the dial,
// markers, buttons, the floor strip and the time-attack bar.

#include <array>
#include <cmath>

#include "painters.h"
#include "palette.h"
#include "sizes.h"
#include "ui_shapes.h"

namespace assetgen {

namespace {

void seaGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void lightRays(cairo_t* cr, double w, double h) {
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.1 + 0.2 * i);
    cairo_move_to(cr, x - 30, 0);
    cairo_line_to(cr, x + 40, 0);
    cairo_line_to(cr, x + 140 - i * 30, h * 0.75);
    cairo_line_to(cr, x + 40 - i * 30, h * 0.75);
    cairo_close_path(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Bubbles up the two sides only: behind the jars they showed through the glass and, on a mark
// line, read as marks.
void bubbles(cairo_t* cr, double w, double h, int count, double seed) {
  constexpr double kSide = 140;  // the jars stand between the two side bands
  for (int i = 0; i < count; ++i) {
    const double u = std::fmod(std::abs(std::sin(i * 12.9898 + seed) * 43758.5453), 1.0);
    const double x = u < 0.5 ? u * 2 * kSide : w - kSide + (u - 0.5) * 2 * kSide;
    const double y = std::fmod(std::abs(std::sin(i * 78.233 + seed) * 12345.678), 1.0) * h;
    const double r = 3 + std::fmod(i * 7.31, 9.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  }
  setColour(cr, palette::kWhite, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void seaweed(cairo_t* cr, double x, double baseY, double height, Rgb colour) {
  cairo_move_to(cr, x - 10, baseY);
  for (int i = 0; i <= 8; ++i) {
    const double y = baseY - height * i / 8;
    cairo_line_to(cr, x + 14 * std::sin(i * 0.9) - 8 * (1 - i / 8.0), y);
  }
  for (int i = 8; i >= 0; --i) {
    const double y = baseY - height * i / 8;
    cairo_line_to(cr, x + 14 * std::sin(i * 0.9) + 10 * (1 - i / 8.0) + 2, y);
  }
  cairo_close_path(cr);
  setColour(cr, colour, 0.8);
  cairo_fill(cr);
}

void paintBackground(const PaintContext& ctx, const std::string& name, bool darker) {
  // Stretched by 1.285 inside the layer squeezed by 0.78: shown at the normal scale.
  Canvas canvas(768, kFittedBackgroundHeight);
  canvas.useVisualFrame(1, 1);
  const double h = canvas.visualHeight();
  cairo_t* cr = canvas.cr();
  const Rgb top = darker ? mix(palette::kSeaTop, palette::kSeaDeep, 0.45) : palette::kSeaTop;
  const Rgb bottom = darker ? palette::kSeaNight : palette::kSeaDeep;
  seaGradient(cr, 768, h, top, bottom);
  lightRays(cr, 768, h);
  // Plants on both sides, rising from behind the table.
  for (double x : {40.0, 90.0, 690.0, 735.0}) {
    seaweed(cr, x, h - 120, 380 + std::fmod(x, 120.0), mix(palette::kLeaf, palette::kSeaDeep, 0.5));
  }
  bubbles(cr, 768, h - 200, 40, darker ? 3.0 : 1.0);
  ctx.save(canvas, name);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  cairo_arc(cr, cx, cy + 4, r, 0, 2 * M_PI);
  setColour(cr, mix(colour, palette::kInk, 0.5));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  const Rgb light = mix(colour, palette::kWhite, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, palette::kWhite);
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r + r * 0.05, 0, 2 * M_PI);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void backArrow(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx + 0.45 * s, cy);
  cairo_line_to(cr, cx - 0.35 * s, cy);
  cairo_move_to(cr, cx - 0.05 * s, cy - 0.32 * s);
  cairo_line_to(cr, cx - 0.4 * s, cy);
  cairo_line_to(cr, cx - 0.05 * s, cy + 0.32 * s);
  setColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 0.17 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void paintPlayItems(const PaintContext& ctx) {
  paintBackground(ctx, "PA_BG.png", false);

  {  // Status bar: a cream banner with a scalloped lower edge.
    Canvas canvas(768, canvasHeight(120, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    const double h = canvas.visualHeight();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 768, 0);
    cairo_line_to(cr, 768, h - 24);
    for (int i = 12; i >= 0; --i) {
      const double x = 768.0 * i / 12;
      cairo_curve_to(cr, x + 20, h - 4, x + 44, h - 4, x + 64, h - 24);
      cairo_line_to(cr, x, h - 24);
    }
    cairo_close_path(cr);
    setColour(cr, palette::kCream);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 30, 768, 6);
    setColour(cr, palette::kCreamShade);
    cairo_fill(cr);
    ctx.save(canvas, "PA_Status.png");
  }
  {  // Dial frame and its fill: small enough to keep off the tallest caps below the status bar.
    for (int part = 0; part < 2; ++part) {
      Canvas canvas(96, canvasHeight(96, kTallSqueeze));
      canvas.useVisualFrame(1, kTallSqueeze);
      cairo_t* cr = canvas.cr();
      const double c = 48;
      if (part == 0) {
        cairo_arc(cr, c, c, 45, 0, 2 * M_PI);
        setColour(cr, palette::kCream);
        cairo_fill_preserve(cr);
        setColour(cr, palette::kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, c, c, 31, 0, 2 * M_PI);
        setColour(cr, palette::kCreamShade);
        cairo_fill(cr);
      } else {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(cr, c, c, 41, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 33, 0, 2 * M_PI);
        setColour(cr, palette::kLeaf);
        cairo_fill(cr);
      }
      ctx.save(canvas, part == 0 ? "PA_Progress_BG.png" : "PA_Progress.png");
    }
  }
  {  // The win tick: a large green disc that covers the whole dial, so a won jar cannot be missed.
    Canvas canvas(140, canvasHeight(140, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    const double c = 70;
    cairo_arc(cr, c, c, 64, 0, 2 * M_PI);
    setColour(cr, palette::kLeaf);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, c - 32, c + 2);
    cairo_line_to(cr, c - 8, c + 26);
    cairo_line_to(cr, c + 35, c - 22);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    ctx.save(canvas, "PA_Right.png");
  }
  {  // The win's banner: a deep green ribbon, left blank for the line the game writes on it.
    Canvas canvas(560, canvasHeight(110, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    ribbon(canvas.cr(), ctx.font, 0, 0, 560, canvas.visualHeight(),
           mix(palette::kLeaf, palette::kInk, 0.3), "", 46);
    ctx.save(canvas, "PA_WinBanner.png");
  }
  {  // Fill markers: an empty ring before, a gold star disc once a fish reached it.
    for (int reached = 0; reached < 2; ++reached) {
      Canvas canvas(kMarkerWidth, kMarkerHeight);
      canvas.useVisualFrame(1, kTallSqueeze);
      cairo_t* cr = canvas.cr();
      // A disc in the middle of the marker's box (the box is what the game's checks test).
      const double c = kMarkerWidth / 2.0;
      cairo_translate(cr, 0, canvas.visualHeight() / 2 - c);
      cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
      setColour(cr, reached ? palette::kSun : palette::kWhite, reached ? 1 : 0.55);
      cairo_fill_preserve(cr);
      setColour(cr, palette::kInk);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      if (reached) {
        star(cr, c, c + 0.5, c - 5, (c - 5) * 0.45, 5);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
      } else {
        cairo_set_dash(cr, std::array<double, 2>{3, 3}.data(), 2, 0);
        cairo_arc(cr, c, c, c - 7, 0, 2 * M_PI);
        setColour(cr, palette::kInk, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      ctx.save(canvas, reached ? "PA_ProgressStatus_2.png" : "PA_ProgressStatus_1.png");
    }
  }
  {  // The floor strip is invisible in play; a faint red shows it in debug views.
    Canvas canvas(kStripWidth, kStripHeight);
    cairo_rectangle(canvas.cr(), 0, 0, kStripWidth, kStripHeight);
    setColour(canvas.cr(), palette::kCoral, 0.35);
    cairo_fill(canvas.cr());
    ctx.save(canvas, "PA_Dummy.png");
  }
  {  // Back button and fish button.
    Canvas back(76, canvasHeight(76, kTallSqueeze));
    back.useVisualFrame(1, kTallSqueeze);
    roundButton(back.cr(), 38, 36, 32, palette::kCoral);
    backArrow(back.cr(), 38, 36, 36);
    ctx.save(back, "back-button.png");

    Canvas fish(88, canvasHeight(88, kTallSqueeze));
    fish.useVisualFrame(1, kTallSqueeze);
    roundButton(fish.cr(), 44, 42, 38, palette::kSky);
    drawPuffer(fish.cr(), 1, 46, 43, 21);
    ctx.save(fish, "PA_FIshBtn.png");
  }
  {  // Time attack: the panel at the bottom, the bar, its frame and the jar icon.
    Canvas panel(768, 280);
    panel.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = panel.cr();
    const double h = panel.visualHeight();
    roundedRect(cr, -20, 8, 808, h + 20, 30);
    setColour(cr, palette::kCream);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A clock beside where the bar sits (the bar's frame is centred 420 across, near the top).
    cairo_arc(cr, 84, 56, 30, 0, 2 * M_PI);
    setColour(cr, palette::kSun);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 84, 56);
    cairo_line_to(cr, 84, 36);
    cairo_move_to(cr, 84, 56);
    cairo_line_to(cr, 98, 62);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    drawText(cr, ctx.font, "TIME", 84, 110, {26, palette::kInk, palette::kInk, 0, 0, 1});
    ctx.save(panel, "PAT_TimeProgress.png");

    for (int part = 0; part < 2; ++part) {
      Canvas bar(560, 56);
      bar.useVisualFrame(1, kTallSqueeze);
      cairo_t* b = bar.cr();
      const double bh = bar.visualHeight();
      if (part == 0) {
        roundedRect(b, 2, 2, 556, bh - 4, (bh - 4) / 2);
        setColour(b, palette::kCreamShade);
        cairo_fill_preserve(b);
        setColour(b, palette::kInk);
        cairo_set_line_width(b, 3);
        cairo_stroke(b);
      } else {
        roundedRect(b, 8, 7, 544, bh - 14, (bh - 14) / 2);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 560, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, palette::kCoral.r, palette::kCoral.g,
                                         palette::kCoral.b);
        cairo_pattern_add_color_stop_rgb(g, 0.5, palette::kSun.r, palette::kSun.g, palette::kSun.b);
        cairo_pattern_add_color_stop_rgb(g, 1, palette::kLeaf.r, palette::kLeaf.g,
                                         palette::kLeaf.b);
        cairo_set_source(b, g);
        cairo_fill(b);
        cairo_pattern_destroy(g);
        roundedRect(b, 20, 10, 520, 6, 3);
        setColour(b, palette::kWhite, 0.5);
        cairo_fill(b);
      }
      ctx.save(bar, part == 0 ? "PAT_Progress_back.png" : "PAT_Progress.png");
    }

    Canvas icon(64, canvasHeight(64, kTallSqueeze));
    icon.useVisualFrame(1, kTallSqueeze);
    cairo_t* ic = icon.cr();
    roundedRect(ic, 12, 16, 40, 44, 12);
    setColour(ic, palette::kSeaTop, 0.8);
    cairo_fill_preserve(ic);
    setColour(ic, palette::kInk);
    cairo_set_line_width(ic, 3);
    cairo_stroke(ic);
    roundedRect(ic, 16, 6, 32, 11, 4);
    setColour(ic, palette::kCoral);
    cairo_fill_preserve(ic);
    setColour(ic, palette::kInk);
    cairo_stroke(ic);
    drawPuffer(ic, 1, 32, 42, 11);
    ctx.save(icon, "PAT_JarIcon.png");
  }
}

}  // namespace assetgen
