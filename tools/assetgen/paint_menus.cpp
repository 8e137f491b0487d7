// The splash pictures, the main menu and the fish shop screen.

#include <cmath>

#include "painters.h"
#include "palette.h"
#include "sizes.h"
#include "ui_shapes.h"

namespace assetgen {

namespace {

// A little jar full of puffers, for the splash and the menu.
void jarVignette(cairo_t* cr, double cx, double cy, double w, double h) {
  // The caller gives the centre; everything below is a fraction of the box measured from its top
  // left corner, with y growing downwards. The lid takes the top 12% and the glass the rest.
  const double x = cx - w / 2;
  const double y = cy - h / 2;
  roundedRect(cr, x, y + h * 0.12, w, h * 0.88, w * 0.22);
  setColour(cr, palette::kSeaTop, 0.35);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  const double r = w * 0.13;
  int skin = 3;
  for (int row = 0; row < 3; ++row) {
    // Two rows of three and a top row of two, shifted by 0.14, half a column, so its fish sit over
    // the gaps. Columns are 0.28 * w apart and a fish is 0.26 * w across, which leaves a narrow
    // space between neighbours.
    for (int col = 0; col < 3 - (row == 2 ? 1 : 0); ++col) {
      const double fx = x + w * (0.22 + 0.28 * col + (row == 2 ? 0.14 : 0));
      const double fy = y + h * (0.84 - 0.22 * row);
      drawPuffer(cr, skin, fx, fy, r);
      // Steps by 4 and wraps within 1 to 30: the eight fish get skins 3, 7, 11, 15, 19, 23, 27 and
      // then 1, as (27 + 3) % 30 + 1 is 1. No skin appears twice.
      skin = (skin + 3) % 30 + 1;
    }
  }
  roundedRect(cr, x + w * 0.2, y, w * 0.6, h * 0.12, 8);
  setColour(cr, palette::kCoral);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, x + w * 0.08, y + h * 0.28, w * 0.06, h * 0.45, w * 0.03);
  setColour(cr, palette::kWhite, 0.6);
  cairo_fill(cr);
}

// The outline grows with the lettering, 9.9 units at size 110, so the name keeps its look at the
// different sizes used on the splash and menu pictures.
void logo(cairo_t* cr, const Font& font, double cx, double cy, double size) {
  TextStyle style = titleText(size);
  style.fill = palette::kSun;
  style.outlineWidth = size * 0.09;
  drawText(cr, font, "Quillmoor", cx, cy, style);
}

// The portrait splash is split into a backdrop picture and one with just the logo and the jar,
// which gets no backdrop of its own. The landscape one holds everything in a single picture.
void paintSplash(const PaintContext& ctx) {
  {
    Canvas canvas(768, kFittedBackgroundHeight);
    canvas.useVisualFrame(1, 1);  // stretched by 1.285 inside the layer squeezed by 0.78
    seaBackdrop(canvas.cr(), 768, canvas.visualHeight(), false, 7);
    ctx.save(canvas, "QB_SpaceScreenPortrait.png");
  }
  {
    // Shown at 0.8 of its height and squeezed again by the tall-screen fit.
    Canvas canvas(768, 1024);
    canvas.useVisualFrame(1, 0.8 * kTallSqueeze);
    cairo_t* cr = canvas.cr();
    // Vertical places are fractions of the visual height, which depends on the squeeze, while
    // sizes stay fixed so that the lettering and the jar keep their proportions.
    const double h = canvas.visualHeight();
    logo(cr, ctx.font, 384, h * 0.24, 110);
    drawText(cr, ctx.font, "a puffer fish puzzle", 384, h * 0.24 + 88,
             {34, palette::kWhite, palette::kInk, 2.5, 2, 1});
    jarVignette(cr, 384, h * 0.68, 300, 300);
    ctx.save(canvas, "SpaceScreenPortrait.png");
  }
  {
    Canvas canvas(1024, 768);
    cairo_t* cr = canvas.cr();
    seaBackdrop(cr, 1024, 768, false, 11);
    logo(cr, ctx.font, 512, 200, 120);
    jarVignette(cr, 512, 500, 260, 260);
    ctx.save(canvas, "SpaceScreenLandscape.png");
  }
}

// All parts are fractions of s around the centre. The two note heads share one path without a
// break: the line joining them encloses no area, so the fill doesn't show it. A stroke would.
void iconNote(cairo_t* cr, double cx, double cy, double s) {
  cairo_arc(cr, cx - 0.22 * s, cy + 0.22 * s, 0.14 * s, 0, 2 * M_PI);
  cairo_arc(cr, cx + 0.22 * s, cy + 0.14 * s, 0.14 * s, 0, 2 * M_PI);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  // The stems start at the height of the head centres and just inside their right edges, so no gap
  // shows between stem and head.
  cairo_move_to(cr, cx - 0.1 * s, cy + 0.22 * s);
  cairo_line_to(cr, cx - 0.1 * s, cy - 0.3 * s);
  cairo_line_to(cr, cx + 0.34 * s, cy - 0.38 * s);
  cairo_line_to(cr, cx + 0.34 * s, cy + 0.14 * s);
  cairo_set_line_width(cr, 0.08 * s);
  cairo_stroke(cr);
}

void iconSpeaker(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - 0.38 * s, cy - 0.12 * s);
  cairo_line_to(cr, cx - 0.2 * s, cy - 0.12 * s);
  cairo_line_to(cr, cx + 0.02 * s, cy - 0.32 * s);
  cairo_line_to(cr, cx + 0.02 * s, cy + 0.32 * s);
  cairo_line_to(cr, cx - 0.2 * s, cy + 0.12 * s);
  cairo_line_to(cr, cx - 0.38 * s, cy + 0.12 * s);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  // Two sound waves, each open to the right and reaching 0.9 radians, about 52 degrees, above and
  // below the middle. The new sub-path after each keeps the stroke from joining them.
  for (double r : {0.2, 0.34}) {
    cairo_arc(cr, cx + 0.06 * s, cy, r * s, -0.9, 0.9);
    cairo_new_sub_path(cr);
  }
  cairo_set_line_width(cr, 0.07 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Goes over a finished icon, so it must be called after iconNote or iconSpeaker with the same
// centre and size.
void offSlash(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - 0.38 * s, cy - 0.38 * s);
  cairo_line_to(cr, cx + 0.38 * s, cy + 0.38 * s);
  setColour(cr, palette::kCoral);
  cairo_set_line_width(cr, 0.12 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Builds eight teeth, 45 degrees apart, and the disc as one path and fills them together. The
// teeth reach in to 0.6 * r, under the disc of 0.72 * r, so they join it without a gap. The
// transforms are undone after each tooth but the path stays. The hole is painted in kSky, the
// colour the caller gives the badge, so the gear looks pierced.
void gear(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * M_PI / 4);
    cairo_rectangle(cr, -r * 0.18, -r, r * 0.36, r * 0.4);
    cairo_restore(cr);
  }
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
  setColour(cr, palette::kSky);
  cairo_fill(cr);
}

void paintMainMenu(const PaintContext& ctx) {
  {
    Canvas canvas(768, 1024);
    canvas.useVisualFrame(1, 1);
    cairo_t* cr = canvas.cr();
    // Heights are multiplied by this, but x positions and radii are not, so the puffers stay
    // round.
    const double down = kWindowStretch;  // picture rows to the visual frame's
    seaBackdrop(cr, 768, canvas.visualHeight(), false, 2);
    // Puffers drifting in the corners, well clear of the buttons.
    drawPuffer(cr, 2, 110, 330 * down, 38);
    drawPuffer(cr, 7, 676, 420 * down, 30);
    drawPuffer(cr, 13, 640, 720 * down, 26);
    drawPuffer(cr, 22, 90, 760 * down, 22);
    ctx.save(canvas, "MS_BG.png");
  }
  {
    // The canvas height and the frame must use the same squeeze; the positions below are set out
    // for a picture 200 high.
    Canvas canvas(640, canvasHeight(200, kButtonSqueeze));
    canvas.useVisualFrame(1, kButtonSqueeze);
    cairo_t* cr = canvas.cr();
    logo(cr, ctx.font, 320, 92, 112);
    drawText(cr, ctx.font, "pour, puff and fill the jar", 320, 168,
             {28, palette::kWhite, palette::kInk, 2.5, 2, 0.5});
    ctx.save(canvas, "MS_Title.png");
  }
  const struct {
    const char* name;
    const char* text;
    Rgb colour;
  } buttons[] = {{"MS_Btn_Quest.png", "LEVELS", palette::kCoral},
                 {"MS_Btn_Timer.png", "TIME ATTACK", palette::kSky}};
  for (const auto& b : buttons) {
    Canvas canvas(380, canvasHeight(107, kButtonSqueeze));
    canvas.useVisualFrame(1, kButtonSqueeze);
    pillButton(canvas.cr(), ctx.font, 0, 0, 380, canvas.visualHeight(), b.colour, b.text, 50);
    ctx.save(canvas, b.name);
  }
  {
    Canvas tab(100, canvasHeight(100, kButtonSqueeze));
    tab.useVisualFrame(1, kButtonSqueeze);
    cairo_t* cr = tab.cr();
    // The tab is 130 wide on a canvas of 100, so its right end falls outside the picture: only the
    // left corners are rounded, and no outline closes the right side.
    roundedRect(cr, 3, 3, 130, tab.visualHeight() - 6, 26);
    setColour(cr, palette::kCream);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    ctx.save(tab, "MS_SettingBG.png");

    Canvas button(64, canvasHeight(64, kButtonSqueeze));
    button.useVisualFrame(1, kButtonSqueeze);
    roundBadge(button.cr(), 32, 32, 30, palette::kSky);
    gear(button.cr(), 32, 32, 19);
    ctx.save(button, "MS_SettingBtn.png");
  }
  // Each pass paints one state of both switches. The off state keeps the icon and changes the
  // badge to grey with a slash on top.
  for (int on = 0; on < 2; ++on) {
    Canvas music(76, canvasHeight(76, kButtonSqueeze));
    music.useVisualFrame(1, kButtonSqueeze);
    roundBadge(music.cr(), 38, 38, 35, on ? palette::kLeaf : palette::kGrey);
    iconNote(music.cr(), 38, 38, 44);
    if (!on) offSlash(music.cr(), 38, 38, 44);
    ctx.save(music, on ? "MS_Music_on.png" : "MS_Music_off.png");

    Canvas sound(76, canvasHeight(76, kButtonSqueeze));
    sound.useVisualFrame(1, kButtonSqueeze);
    roundBadge(sound.cr(), 38, 38, 35, on ? palette::kSun : palette::kGrey);
    iconSpeaker(sound.cr(), 38, 38, 44);
    if (!on) offSlash(sound.cr(), 38, 38, 44);
    ctx.save(sound, on ? "MS_Sound_on.png" : "MS_Sound-off.png");
  }
  {
    Canvas shop(100, canvasHeight(100, kButtonSqueeze));
    shop.useVisualFrame(1, kButtonSqueeze);
    cairo_t* cr = shop.cr();
    // The word inside the badge, as round as the switches beside it: hanging below it, the word
    // sat on the sand's edge.
    roundBadge(cr, 50, 50, 46, palette::kGrape);
    // The fish covers about 21 to 59 in height, which leaves the lower part of the badge for the
    // word centred at 75.
    drawPuffer(cr, 5, 52, 40, 19);
    TextStyle label = titleText(19);
    drawText(cr, ctx.font, "SHOP", 50, 75, label);
    ctx.save(shop, "MS_Puffer.png");
  }
}

void paintShop(const PaintContext& ctx) {
  {
    Canvas canvas(768, 1024);
    canvas.useVisualFrame(1, 1);
    cairo_t* cr = canvas.cr();
    const double down = kWindowStretch;  // picture rows to the visual frame's
    seaBackdrop(cr, 768, canvas.visualHeight(), false, 5);
    // The title plate is centred on the picture, 150 to 618 across, and its middle row, 30 + 84 /
    // 2 = 72, is where the title is written.
    roundedRect(cr, 150, 30 * down, 468, 84 * down, 30);
    setColour(cr, palette::kGrape);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    drawText(cr, ctx.font, "FISH SHOP", 384, 72 * down, titleText(52));
    // The scrolling grid (660 wide, centred, from 40 to 890 above the bottom) sits on a soft
    // panel.
    roundedRect(cr, 44, 130 * down, 680, 864 * down, 34);
    // In picture rows the grid covers 134 to 984 and the panel 130 to 994, and across it is 54 to
    // 714 against 44 to 724. A change to the grid's size needs the panel changed with it.
    setColour(cr, palette::kWhite, 0.25);
    cairo_fill(cr);
    ctx.save(canvas, "Shop_BG.png");
  }
  {
    Canvas back(76, canvasHeight(76, kButtonSqueeze));
    back.useVisualFrame(1, kButtonSqueeze);
    cairo_t* cr = back.cr();
    roundBadge(cr, 38, 38, 34, palette::kCoral);
    // The shaft ends at 24, 2 units short of the tip, where the thick rounded head covers its end.
    // Shaft and head are one path, so a single stroke draws the arrow.
    cairo_move_to(cr, 54, 38);
    cairo_line_to(cr, 24, 38);
    cairo_move_to(cr, 36, 25);
    cairo_line_to(cr, 22, 38);
    cairo_line_to(cr, 36, 51);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 6.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    ctx.save(back, "Shop_BackButton.png");
  }
}

}  // namespace

// The three painters share only the context passed in and draw on canvases of their own, so no
// picture builds on another.
void paintMenus(const PaintContext& ctx) {
  paintSplash(ctx);
  paintMainMenu(ctx);
  paintShop(ctx);
}

}  // namespace assetgen
