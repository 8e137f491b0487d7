// The game-over screens, the video offer, the loading overlay and the hint pictures.

#include <cmath>

#include "painters.h"
#include "palette.h"
#include "sizes.h"
#include "ui_shapes.h"

namespace assetgen {

namespace {

// Sunken box behind a score label.
void scoreWell(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.3);
  setColour(cr, palette::kCreamShade, 0.6);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk, 0.5);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

TextStyle caption(double size) { return {size, palette::kInk, palette::kInk, 0, 0, size * 0.08}; }

void paintGameOver(const PaintContext& ctx) {
  {
    Canvas canvas(768, kFittedBackgroundHeight);
    canvas.useVisualFrame(1, 1);  // stretched by 1.285 inside the layer squeezed by 0.78
    seaBackdrop(canvas.cr(), 768, canvas.visualHeight(), true, 9);
    ctx.save(canvas, "GO_BG.png");
  }
  {
    // Centred at layer y 518; score at 548, replay at 399 (upright on the window).
    Canvas canvas(560, 538);
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    const double h = canvas.visualHeight();
    const double centre = h / 2;
    panel(cr, 0, 0, 560, h, 40);
    drawText(cr, ctx.font, "GAME OVER", 280, 74, titleText(54));
    drawText(cr, ctx.font, "SCORE", 280, 128, caption(26));
    scoreWell(cr, 280, centre - 30 * kTallSqueeze * kWindowStretch, 230, 82);
    drawPuffer(cr, 1, 76, centre - 24, 26);
    drawPuffer(cr, 7, 484, centre - 24, 26);
    ctx.save(canvas, "GO_Popup.png");
  }
  {
    // Time mode: score at 670, jars at 460 and replay at 315 around the centre at 518.
    Canvas canvas(560, 564);
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    const double h = canvas.visualHeight();
    const double centre = h / 2;
    panel(cr, 0, 0, 560, h, 40);
    const double scoreY = centre - (670 - 518) * kTallSqueeze * kWindowStretch;
    const double jarsY = centre - (460 - 518) * kTallSqueeze * kWindowStretch;
    // The digits stand a little above their label's centre and are almost 64 units tall: each
    // box is centred on them with room above and below (74 high on the label's centre, the
    // digits crossed its top).
    const double lift = 4 * kTallSqueeze * kWindowStretch;
    drawText(cr, ctx.font, "SCORE", 280, scoreY - lift - 58, caption(24));
    scoreWell(cr, 280, scoreY - lift, 220, 86);
    drawText(cr, ctx.font, "JARS FILLED", 280, jarsY - lift - 58, caption(24));
    scoreWell(cr, 280, jarsY - lift, 220, 86);
    drawPuffer(cr, 11, 80, jarsY, 24);
    drawPuffer(cr, 4, 480, scoreY, 24);
    ctx.save(canvas, "GO_TIme_Popup.png");
  }
  const struct {
    const char* name;
    const char* text;
    Rgb colour;
  } reasons[] = {{"GO_Not_Enough.png", "NOT ENOUGH", palette::kSky},
                 {"GO_OverFill.png", "OVERFILL", palette::kCoral},
                 {"GO_TimeUp.png", "TIME UP", palette::kSun}};
  for (const auto& r : reasons) {
    Canvas canvas(500, canvasHeight(90, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    ribbon(canvas.cr(), ctx.font, 0, 0, 500, canvas.visualHeight(), r.colour, r.text, 46);
    ctx.save(canvas, r.name);
  }
  {
    Canvas canvas(260, canvasHeight(86, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    pillButton(canvas.cr(), ctx.font, 0, 0, 260, canvas.visualHeight(), palette::kLeaf, "REPLAY",
               40);
    ctx.save(canvas, "GO_Replay.png");
  }
}

void tv(cairo_t* cr, double cx, double cy, double s) {
  roundedRect(cr, cx - s, cy - 0.7 * s, 2 * s, 1.4 * s, 0.3 * s);
  setColour(cr, palette::kSky);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 0.3 * s, cy - 0.4 * s);
  cairo_line_to(cr, cx + 0.45 * s, cy);
  cairo_line_to(cr, cx - 0.3 * s, cy + 0.4 * s);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
}

void paintVideoOffer(const PaintContext& ctx) {
  // The offer's sliding layer is squeezed to 0.75 in width, inside the play area's 0.78 height.
  {
    Canvas canvas(667, 538);
    canvas.useVisualFrame(kButtonSqueeze, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    const double w = canvas.visualWidth();
    const double h = canvas.visualHeight();
    panel(cr, 0, 0, w, h, 36);
    drawText(cr, ctx.font, "SECOND CHANCE!", w / 2, 56, titleText(40), w - 60);
    drawText(cr, ctx.font, "Watch a video", w / 2, 106, caption(26));
    drawText(cr, ctx.font, "and keep your level", w / 2, 138, caption(26));
    tv(cr, w / 2, 178 - 4, 16);
    ctx.save(canvas, "WatchVide_popup.png");
  }
  {
    Canvas canvas(400, canvasHeight(80, kTallSqueeze));
    canvas.useVisualFrame(kButtonSqueeze, kTallSqueeze);
    pillButton(canvas.cr(), ctx.font, 0, 0, canvas.visualWidth(), canvas.visualHeight(),
               palette::kLeaf, "WATCH VIDEO", 34);
    ctx.save(canvas, "Watch_videoBtn.png");
  }
  {
    Canvas canvas(293, canvasHeight(60, kTallSqueeze));
    canvas.useVisualFrame(kButtonSqueeze, kTallSqueeze);
    pillButton(canvas.cr(), ctx.font, 0, 0, canvas.visualWidth(), canvas.visualHeight(),
               palette::kCoral, "NO THANKS", 28);
    ctx.save(canvas, "Watch_Cancle.png");
  }
}

void paintLoading(const PaintContext& ctx) {
  {
    // Covers the whole window even inside the squeezed play area (drawn at opacity 180).
    Canvas canvas(800, 1700);
    cairo_rectangle(canvas.cr(), 0, 0, 800, 1700);
    setColour(canvas.cr(), palette::kSeaNight);
    cairo_fill(canvas.cr());
    ctx.save(canvas, "Loading_BG_2.png");
  }
  {
    Canvas canvas(120, 120);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 10; ++i) {
      const double a = 2 * M_PI * i / 10;
      cairo_arc(cr, 60 + 44 * std::cos(a), 60 + 44 * std::sin(a), 6 + i * 0.6, 0, 2 * M_PI);
      setColour(cr, mix(palette::kSky, palette::kWhite, 0.4), 0.2 + 0.08 * i);
      cairo_fill(cr);
    }
    ctx.save(canvas, "LF_loading.png");
  }
}

void paintHintPictures(const PaintContext& ctx) {
  {
    // The hand's anchor is (0.3, 1): the fingertip sits 30 % across the top edge.
    Canvas canvas(100, canvasHeight(120, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    const double tip = 30;
    cairo_move_to(cr, tip - 9, 14);
    cairo_curve_to(cr, tip - 9, 2, tip + 9, 2, tip + 9, 14);
    cairo_line_to(cr, tip + 9, 52);
    cairo_curve_to(cr, tip + 14, 44, tip + 26, 46, tip + 27, 56);
    cairo_curve_to(cr, tip + 32, 50, tip + 44, 52, tip + 44, 62);
    cairo_curve_to(cr, tip + 50, 58, tip + 60, 62, tip + 60, 72);
    cairo_line_to(cr, tip + 60, 92);
    cairo_curve_to(cr, tip + 60, 108, tip + 50, 116, tip + 36, 116);
    cairo_line_to(cr, tip + 6, 116);
    cairo_curve_to(cr, tip - 8, 116, tip - 14, 106, tip - 20, 94);
    cairo_line_to(cr, tip - 26, 78);
    cairo_curve_to(cr, tip - 30, 68, tip - 18, 62, tip - 9, 72);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    roundedRect(cr, tip - 2, 104, 56, 12, 5);
    setColour(cr, palette::kCoral);
    cairo_fill(cr);
    ctx.save(canvas, "Hand_Indication.png");
  }
  {
    Canvas canvas(110, canvasHeight(110, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 55, 55, 48, 0, 2 * M_PI);
    setColour(cr, palette::kSun);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kWhite, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ctx.save(canvas, "round_indication.png");
  }
  {
    // Anchor (0.5, 0): the arrow stands on the middle of its bottom edge and points up.
    Canvas canvas(64, canvasHeight(90, kTallSqueeze));
    canvas.useVisualFrame(1, kTallSqueeze);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 32, 4);
    cairo_line_to(cr, 60, 40);
    cairo_line_to(cr, 42, 40);
    cairo_line_to(cr, 42, 86);
    cairo_line_to(cr, 22, 86);
    cairo_line_to(cr, 22, 40);
    cairo_line_to(cr, 4, 40);
    cairo_close_path(cr);
    setColour(cr, palette::kSun);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    ctx.save(canvas, "arrow.png");
  }
  {
    // The plate under the hint's caption, stretched to the text: a soft cream card that keeps
    // the caption's ink readable over the glass and the sea alike.
    Canvas canvas(740, 130);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 3, 3, 734, 124, 30);
    setColour(cr, palette::kCream, 0.88);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ctx.save(canvas, "Hint_Caption.png");
  }
}

}  // namespace

void paintPopups(const PaintContext& ctx) {
  paintGameOver(ctx);
  paintVideoOffer(ctx);
  paintLoading(ctx);
}

void paintHints(const PaintContext& ctx) {
  paintHintPictures(ctx);
  // White, so that the particle colours tint it.
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_arc(cr, 16, 16, 16, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  star(cr, 16, 16, 15, 5.5, 5);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  ctx.save(canvas, "particle_star.png");
}

}  // namespace assetgen
