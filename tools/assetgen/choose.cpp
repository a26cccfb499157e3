// The mission-choice pictures (area status, column pictures and captions, selection marks, bonus
// kinds), the entry box of the code and name screens, the win picture, the footer and the credits
// logo.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assetgen.h"
#include "ui_draw.h"

namespace assetgen {
namespace {

using namespace ui;

// The values index kTexts in Caption, so their order must match that table.
enum class Area { kSpace, kEarth, kBonus };

// Greys and darkens everything drawn so far in the clip: the look of a closed column.
void Shut(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  // The source is a pure grey with no saturation, so each pixel keeps its brightness and loses its
  // colour. The second pass then leaves 45% of that: a grey of 0.8 ends near 0.38. ATOP keeps the
  // alpha already there, and the restore at the end brings back the normal operator for whatever
  // is drawn next.
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 0.03, 0.04, 0.08, 0.55);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Padlock(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  // The lock is drawn around the origin, about 18 wide and 20 high, and s enlarges it, line widths
  // included. The shackle is the upper half of a circle stroked twice, dark at 4.2 and light at
  // 2.4, which leaves a 0.9 rim on each side; the body comes later and covers its feet.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 0, -4, 6, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 4.2);
  Set(cr, Hex(0x20242c));
  cairo_stroke(cr);
  cairo_arc(cr, 0, -4, 6, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 2.4);
  Set(cr, Hex(0xb8c0cc));
  cairo_stroke(cr);
  RoundedRect(cr, -9, -4, 18, 14, 2.5);
  PaintPath(cr, {Hex(0xffe090), Hex(0xc07810), Hex(0x2a1804), 1.0}, -4, 10);
  cairo_arc(cr, 0, 1.5, 2, 0, 2 * M_PI);
  cairo_rectangle(cr, -0.9, 1.5, 1.8, 5);
  Set(cr, Hex(0x2a1804));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Stars(cairo_t* cr, double w, double h, int n, uint64_t seed) {
  // Each star takes four numbers in a fixed order: x, y, brightness and size. The same seed and
  // area therefore repeat the same sky, and one more draw in the loop would move the stars after
  // it. About one star in eight gets the larger radius.
  Noise noise(seed);
  for (int i = 0; i < n; ++i) {
    double x = noise.Range(0, w), y = noise.Range(0, h), b = noise.Range(0.35, 1);
    double r = noise.Unit() < 0.12 ? 1.1 : 0.6;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.7 * b, 0.8 * b, b);
    cairo_fill(cr);
  }
}

// A little arrow-head fighter seen from above, nose up, for scenes.
void Fighter(cairo_t* cr, double cx, double cy, double s, Rgb accent, double turn = 0) {
  cairo_save(cr);
  // Translate, rotate, scale in this order keeps the turn about (cx, cy). In its own units the
  // ship runs from the nose at y -10 to the flame tip at 16, so s 3.2 makes it about 83 pixels
  // long. A positive turn leans the nose to the right. The flame goes first so that the hull
  // covers its root.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_scale(cr, s, s);
  // Engine flame.
  cairo_move_to(cr, -2.5, 7);
  cairo_line_to(cr, 0, 16);
  cairo_line_to(cr, 2.5, 7);
  cairo_close_path(cr);
  PaintPath(cr, {kWhite, Mix(accent, kWhite, 0.3), Scale(accent, 0.4), 0.4}, 7, 16);
  cairo_move_to(cr, 0, -10);
  cairo_line_to(cr, 3, -2);
  cairo_line_to(cr, 9, 5);
  cairo_line_to(cr, 9, 8);
  cairo_line_to(cr, 2.5, 6);
  cairo_line_to(cr, 0, 8);
  cairo_line_to(cr, -2.5, 6);
  cairo_line_to(cr, -9, 8);
  cairo_line_to(cr, -9, 5);
  cairo_line_to(cr, -3, -2);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xffffff), Hex(0x9aa8c0), Hex(0x1c2436), 0.6}, -10, 8);
  cairo_move_to(cr, 0, -5);
  cairo_line_to(cr, 1.6, 0);
  cairo_line_to(cr, -1.6, 0);
  cairo_close_path(cr);
  Set(cr, accent);
  cairo_fill(cr);
  cairo_rectangle(cr, -9, 5, 2, 3);
  cairo_rectangle(cr, 7, 5, 2, 3);
  Set(cr, accent);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Positions and sizes follow w and h. The sky is painted over the whole clip, so it has to come
// first and the caller has to clip to the window.
void SpaceScene(cairo_t* cr, double w, double h) {
  cairo_pattern_t* sky = cairo_pattern_create_radial(w * 0.75, h * 0.3, 0, w * 0.75, h * 0.3, w * 0.8);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.25, 0.08, 0.35);
  cairo_pattern_add_color_stop_rgb(sky, 0.5, 0.06, 0.05, 0.18);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.02, 0.03, 0.09);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // One star per 120 square pixels: a 142 x 77 window gets 91.
  Stars(cr, w, h, static_cast<int>(w * h / 120), 0x5ace);
  // Ringed planet.
  const double px = w * 0.28, py = h * 0.58, pr = h * 0.3;
  cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
  cairo_pattern_t* pg = cairo_pattern_create_radial(px - pr * 0.4, py - pr * 0.4, pr * 0.1, px, py, pr);
  cairo_pattern_add_color_stop_rgb(pg, 0, 0.95, 0.75, 1);
  cairo_pattern_add_color_stop_rgb(pg, 0.5, 0.55, 0.25, 0.8);
  cairo_pattern_add_color_stop_rgb(pg, 1, 0.12, 0.04, 0.25);
  cairo_set_source(cr, pg);
  cairo_fill(cr);
  cairo_pattern_destroy(pg);
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, pr * 1.75, pr * 0.42);
  // Only the lower half of the ring is drawn, the part that passes in front of the planet.
  cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
  // The path keeps its stretched shape while the restore drops the scale before the stroke, so the
  // line has one width all along and is not squashed with the ellipse.
  cairo_restore(cr);
  cairo_set_line_width(cr, h * 0.04);
  cairo_set_source_rgb(cr, 0.55, 0.95, 0.75);
  cairo_stroke(cr);
  // A fighter heading out, with an alien saucer ahead of it.
  Fighter(cr, w * 0.7, h * 0.68, h / 70.0 * 1.4, Hex(0x40c8ff), 0.35);
  cairo_save(cr);
  cairo_translate(cr, w * 0.82, h * 0.24);
  cairo_scale(cr, h / 85.0, h / 85.0);
  cairo_save(cr);
  // Only the path is built under the uneven scale; the painting happens in the saucer's own units,
  // where its rim lies at y -4 and 4.
  cairo_scale(cr, 11, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  PaintPath(cr, {Hex(0xf0a0ff), Hex(0x8020a0), Hex(0x20062a), 0.7}, -4, 4);
  cairo_arc(cr, 0, -2, 4.5, M_PI, 2 * M_PI);
  PaintPath(cr, {Hex(0xe8ff90), Hex(0x70c020), Hex(0x1a3006), 0.6}, -6.5, -2);
  Spark(cr, 0, 1, 2.2, Hex(0xffd040));
  cairo_restore(cr);
}

void EarthScene(cairo_t* cr, double w, double h) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.18, 0.36, 0.7);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.55, 0.75, 0.95);
  // Two stops 1% apart make a sharp horizon, less than a pixel high at h 77. The glints below
  // start at 60% of the height to stay on the water.
  cairo_pattern_add_color_stop_rgb(sky, 0.56, 0.1, 0.35, 0.6);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.04, 0.16, 0.35);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Sea glints.
  Noise noise(0xea57);
  for (int i = 0; i < 40; ++i) {
    double x = noise.Range(0, w), y = noise.Range(h * 0.6, h);
    cairo_rectangle(cr, x, y, noise.Range(2, 6), 0.8);
    cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.6);
    cairo_fill(cr);
  }
  // Coast: khaki hills with an olive gun emplacement on the ridge.
  cairo_move_to(cr, 0, h * 0.5);
  cairo_curve_to(cr, w * 0.15, h * 0.36, w * 0.3, h * 0.44, w * 0.42, h * 0.5);
  cairo_curve_to(cr, w * 0.5, h * 0.56, w * 0.56, h * 0.72, w * 0.48, h * 0.86);
  cairo_line_to(cr, 0, h * 0.9);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xd8c888), Hex(0x6a7a30), Hex(0x24280c), 0.8}, h * 0.36, h * 0.9);
  cairo_move_to(cr, w * 0.62, h);
  cairo_curve_to(cr, w * 0.7, h * 0.78, w * 0.85, h * 0.7, w, h * 0.74);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xc8b878), Hex(0x5a6a28), Hex(0x24280c), 0.8}, h * 0.7, h);
  cairo_rectangle(cr, w * 0.16, h * 0.36, w * 0.09, h * 0.07);
  PaintPath(cr, {Hex(0xa0a070), Hex(0x4a5020), Hex(0x14180a), 0.6}, h * 0.36, h * 0.43);
  cairo_move_to(cr, w * 0.205, h * 0.37);
  cairo_line_to(cr, w * 0.3, h * 0.26);
  cairo_set_line_width(cr, h * 0.025);
  Set(cr, Hex(0x3a4018));
  cairo_stroke(cr);
  // Clouds.
  for (int i = 0; i < 3; ++i) {
    double cx = w * (0.55 + 0.17 * i), cy = h * (0.16 + 0.06 * (i % 2));
    // The puffs overlap in one path filled once, so the overlap is no denser than the rest; the
    // middle one sits higher.
    for (int k = 0; k < 3; ++k) cairo_arc(cr, cx + (k - 1) * h * 0.07, cy - (k == 1) * h * 0.03, h * 0.06, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
  }
  Fighter(cr, w * 0.72, h * 0.46, h / 70.0 * 1.4, Hex(0x40c8ff), -0.2);
}

void BonusScene(cairo_t* cr, double w, double h) {
  cairo_pattern_t* sky = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.6);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.3, 0.05);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.06, 0.04, 0.1);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Rays.
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    cairo_move_to(cr, w / 2, h / 2);
    // With a current point at the centre, the arc first draws a line to its start, which makes a
    // wedge. Wedges 11.25 degrees wide repeat every 22.5, leaving equal gaps, and the radius w
    // runs past the corners of a wide window.
    cairo_arc(cr, w / 2, h / 2, w, a, a + M_PI / 16);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 0.8, 0.3, 0.18);
  cairo_fill(cr);
  Stars(cr, w, h, 30, 0xb0);
  // A big star with coins around it.
  StarPath(cr, w / 2, h / 2, h * 0.36, h * 0.16);
  PaintPath(cr, {Hex(0xfffbe0), Hex(0xffa820), Hex(0x4a2a04), 1.2, Hex(0xc07810), 3}, h * 0.14, h * 0.86);
  for (int i = 0; i < 4; ++i) {
    double cx = w * (i < 2 ? 0.18 : 0.82), cy = h * ((i % 2) ? 0.7 : 0.3);
    cairo_arc(cr, cx, cy, h * 0.1, 0, 2 * M_PI);
    PaintPath(cr, {Hex(0xfff0b0), Hex(0xd08a10), Hex(0x3a2204), 0.8}, cy - h * 0.1, cy + h * 0.1);
    Word(cr, "$", h * 0.13, cx, cy, {Hex(0x6a4008), Hex(0x4a2a04), Hex(0xffe8a0), 0.3});
  }
}

void Scene(cairo_t* cr, Area a, double w, double h) {
  switch (a) {
    case Area::kSpace: SpaceScene(cr, w, h); break;
    case Area::kEarth: EarthScene(cr, w, h); break;
    case Area::kBonus: BonusScene(cr, w, h); break;
  }
}

// A scene in a bevelled window.
void Framed(cairo_t* cr, double w, double h, bool open, const std::function<void(cairo_t*, double, double)>& scene) {
  Panel(cr, 0, 0, w, h, 8, open ? kBevel : Scale(kBevel, 0.45), 0);
  // The scene sees a window 8 smaller each way with its origin at (4, 4): a 150 x 85 picture gives
  // it 142 x 77. The clip stops the scenes, which paint without bounds, from covering the frame.
  cairo_save(cr);
  RoundedRect(cr, 4, 4, w - 8, h - 8, 5);
  cairo_clip(cr);
  cairo_translate(cr, 4, 4);
  scene(cr, w - 8, h - 8);
  // Runs inside the clip and after the scene, so it leaves the frame alone; that is dimmed by its
  // own colour above.
  if (!open) Shut(cr, w - 8, h - 8);
  cairo_restore(cr);
}

ItemData ColumnPicture(Area a, bool open) {
  return MakeSingle(150, 85, [&](cairo_t* cr) {
    Framed(cr, 150, 85, open, [&](cairo_t* c, double w, double h) { Scene(c, a, w, h); });
    // Added after Framed has greyed the window, so the lock keeps its colours.
    if (!open) Padlock(cr, 75, 42, 1.6);
  });
}

// Caption under a column: its name, two lines about it and a badge.
ItemData Caption(Area a, bool open) {
  struct Text {
    const char* name;
    const char* line1;
    const char* line2;
    const char* badge;
  };
  // One row per Area value, in the order of the enum. The badge is shown for an open area only.
  static const Text kTexts[3] = {{"space", "fight the alien", "fleet in orbit", "easy"},
                                 {"earth", "drive them off", "our home world", "hard"},
                                 {"bonus", "a quick extra", "round for credit", "reward"}};
  const Text& t = kTexts[static_cast<int>(a)];
  return MakeSingle(150, 160, [&](cairo_t* cr) {
    Panel(cr, 1, 1, 148, 158, 10, open ? kBevel : Scale(kBevel, 0.45), open ? 0.35 : 0);
    Word(cr, t.name, 30, 75, 30, open ? SelectedText() : DimText(), 130);
    cairo_rectangle(cr, 18, 55, 114, 1.5);
    Set(cr, open ? Scale(kBevel, 0.8) : Scale(kBevel, 0.35));
    cairo_fill(cr);
    const TextLook line = open ? NormalText() : DimText();
    Word(cr, t.line1, 13, 75, 74, line, 136);
    Word(cr, t.line2, 13, 75, 93, line, 136);
    if (open) {
      RoundedRect(cr, 35, 116, 80, 28, 14);
      PaintPath(cr, {Hex(0x60d070), Hex(0x1a6a2a), Hex(0x06200c), 1.0}, 116, 144);
      Word(cr, t.badge, 15, 75, 130, {kWhite, Hex(0xd8ffe0), Hex(0x06280c), 1.0});
    } else {
      RoundedRect(cr, 30, 116, 90, 28, 14);
      PaintPath(cr, {Hex(0xc05040), Hex(0x601810), Hex(0x200604), 1.0}, 116, 144);
      Word(cr, "closed", 15, 75, 130, {Hex(0xffd8d0), Hex(0xff9a88), Hex(0x300804), 1.0});
    }
  });
}

// Area status under a column. Open and closed leave the counters' places (column-relative x 120,
// rows 36 and 52) on dark insets for the game's small-font numbers.
ItemData AreaStatus(int kind /* 0 finished, 1 open, 2 closed */) {
  return MakeSingle(150, 70, [&](cairo_t* cr) {
    Panel(cr, 1, 1, 148, 68, 8, kind == 2 ? Scale(kBevel, 0.45) : kBevel, 0);
    if (kind == 0) {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_move_to(cr, 16, 35);
      cairo_line_to(cr, 26, 46);
      cairo_line_to(cr, 44, 20);
      cairo_set_line_width(cr, 9);
      Set(cr, Hex(0x06280c));
      // Keeps the path for the second, narrower stroke, which leaves a dark rim of 1.75 on each
      // side of the green tick.
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 5.5);
      Set(cr, kGreen);
      cairo_stroke(cr);
      Word(cr, "finished", 18, 95, 27, SelectedText(), 88);
      Word(cr, "all 10 won", 12, 95, 50, NormalText(), 88);
      return;
    }
    const bool open = kind == 1;
    Word(cr, open ? "open" : "closed", 16, 75, 15, open ? TextLook{kWhite, kGreen, Hex(0x06280c), 1.2} : WarnText());
    const TextLook label = open ? NormalText() : DimText();
    for (int row = 0; row < 2; ++row) {
      // Gives 36 for row 0 and 52 for row 1. The inset starts 4 left of the counter's x and 2
      // above its row, which leaves a margin round the digits.
      const double y = 36 + 16 * row;
      Word(cr, row ? "missions left" : "missions done", 11, 58, y + 4.5, label, 100);
      RoundedRect(cr, 116, y - 2, 28, 12, 3);
      Set(cr, Hex(0x060a18));
      cairo_fill(cr);
    }
  });
}

// Selection mark beside the chosen column: a pulsing gold arrow pointing at it (left mark points
// right; the right mark is its mirror).
ItemData SelectionMark(bool right_side) {
  return MakeCells(60, 60, 8, 8, [&](cairo_t* cr, int cell) {
    if (right_side) {
      // Turns x into 60 - x, so the tip at 50 lands on 10 and one outline serves both marks.
      cairo_translate(cr, 60, 0);
      cairo_scale(cr, -1, 1);
    }
    // One full sine over the 8 cells, so the last leads back into the first. Cell 2 has the tip at
    // 55 with full glow, cell 6 at 45 with none; the tail, 42 behind, stays between 3 and 13, so
    // the arrow's outline does not leave the 60-pixel cell.
    const double ph = cell / 8.0 * 2 * M_PI;
    const double dx = 5 * std::sin(ph), glow = 0.5 + 0.5 * std::sin(ph);
    const double tip = 50 + dx, cy = 30;
    cairo_move_to(cr, tip, cy);
    cairo_line_to(cr, tip - 26, cy - 20);
    cairo_line_to(cr, tip - 26, cy - 8);
    cairo_line_to(cr, tip - 42, cy - 8);
    cairo_line_to(cr, tip - 42, cy + 8);
    cairo_line_to(cr, tip - 26, cy + 8);
    cairo_line_to(cr, tip - 26, cy + 20);
    cairo_close_path(cr);
    PaintPath(cr, {Hex(0xfffbe0), Mix(Hex(0xd07010), Hex(0xffc040), glow), Hex(0x3a2004), 1.4,
                   Hex(0xc07810), 2 + 2.5 * glow},
              cy - 20, cy + 20);
  });
}

// ---- bonus kinds ----

void Coin(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  PaintPath(cr, {Hex(0xfff0b0), Hex(0xd08a10), Hex(0x3a2204), 0.8}, cy - r, cy + r);
  Word(cr, "$", r * 1.3, cx, cy, {Hex(0x6a4008), Hex(0x4a2a04), Hex(0xffe8a0), 0.3});
}

void Alien(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // The right half is traced down to the notch at (0, 5) and then mirrored back up, so a change to
  // one side needs the same change, with x negated, on the other.
  cairo_move_to(cr, 0, -7);
  cairo_curve_to(cr, 6, -7, 9, -2, 9, 2);
  cairo_line_to(cr, 5, 6);
  cairo_line_to(cr, 3, 2);
  cairo_line_to(cr, 0, 5);
  cairo_line_to(cr, -3, 2);
  cairo_line_to(cr, -5, 6);
  cairo_line_to(cr, -9, 2);
  cairo_curve_to(cr, -9, -2, -6, -7, 0, -7);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xf0a0ff), Hex(0x8020a0), Hex(0x20062a), 0.7}, -7, 6);
  Spark(cr, -3, -1.5, 1.6, Hex(0xffd040));
  Spark(cr, 3, -1.5, 1.6, Hex(0xffd040));
  cairo_restore(cr);
}

// kind must be 0 to 3, as it indexes the captions. It also shifts the star seed, so each picture
// has its own sky.
ItemData BonusKind(int kind) {
  static const char* const kCaptions[4] = {"collect items", "shoot the wave", "save transport", "no bonus"};
  return MakeSingle(150, 90, [&](cairo_t* cr) {
    const bool none = kind == 3;
    // Kind 3 is framed as closed, so Shut greys its window; with no scene of its own it shows only
    // stars and the caption.
    Framed(cr, 150, 90, !none, [&](cairo_t* c, double w, double h) {
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.06, 0.16);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.03, 0.08);
      cairo_set_source(c, g);
      cairo_paint(c);
      cairo_pattern_destroy(g);
      Stars(c, w, h, 40, 0xb0 + kind);
      switch (kind) {
        case 0:
          Coin(c, 28, 22, 8);
          Coin(c, 52, 16, 7);
          Coin(c, 100, 20, 8);
          Coin(c, 122, 30, 7);
          Fighter(c, 74, 40, 1.5, Hex(0x40c8ff));
          break;
        case 1:
          for (int i = 0; i < 5; ++i) Alien(c, 22 + i * 25, 18 + (i % 2) * 6, 1.1);
          cairo_arc(c, 72, 24, 12, 0, 2 * M_PI);
          cairo_move_to(c, 54, 24);
          cairo_line_to(c, 90, 24);
          cairo_move_to(c, 72, 6);
          cairo_line_to(c, 72, 42);
          cairo_set_line_width(c, 2);
          Set(c, Hex(0xff4a3a));
          cairo_stroke(c);
          Fighter(c, 72, 52, 1.2, Hex(0x40c8ff));
          break;
        case 2:
          // The transporter between its two steering buttons, a rock ahead.
          RoundedRect(c, 54, 14, 34, 42, 8);
          PaintPath(c, {Hex(0xe8ecf4), Hex(0x7a8aa8), Hex(0x1a2234), 0.8}, 14, 56);
          cairo_rectangle(c, 60, 22, 22, 6);
          cairo_rectangle(c, 60, 32, 22, 6);
          Set(c, Hex(0x30a0e0));
          cairo_fill(c);
          for (int side = 0; side < 2; ++side) {
            double bx = side ? 122 : 20;
            cairo_arc(c, bx, 40, 10, 0, 2 * M_PI);
            PaintPath(c, {Hex(0xa0ffb0), Hex(0x20a040), Hex(0x063010), 0.8}, 30, 50);
            cairo_move_to(c, bx + (side ? -4 : 4), 34);
            cairo_line_to(c, bx + (side ? 4 : -4), 40);
            cairo_line_to(c, bx + (side ? -4 : 4), 46);
            cairo_set_line_width(c, 2);
            Set(c, Hex(0x063010));
            cairo_stroke(c);
          }
          cairo_arc(c, 112, 12, 7, 0, 2 * M_PI);
          PaintPath(c, {Hex(0xb09a80), Hex(0x5a4a38), Hex(0x1e1810), 0.8}, 5, 19);
          break;
        default:
          break;
      }
      // Being part of the scene, the caption is clipped to the window, and for kind 3 it is greyed
      // along with it.
      Word(c, kCaptions[kind], 14, w / 2, h - 11, none ? DimText() : NormalText(), w - 10);
    });
  });
}

// Entry box for the code and the name: a frame whose inside is key colour, since the code screen
// draws it over the typed text.
ItemData EntryBox() {
  return MakeSingle(500, 100, [](cairo_t* cr) {
    Panel(cr, 0, 0, 500, 100, 14, kBevel, 0.3);
    RoundedRect(cr, 13, 13, 474, 74, 8);
    Set(cr, kBevel);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Corner brackets in gold.
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 4; ++k) {
      // Bit 0 of k picks right, bit 1 bottom, and sx and sy turn the arms inwards: k 3 has its
      // corner at (493, 93) with arms to y 71 and x 463.
      double x = (k & 1) ? 493 : 7, y = (k & 2) ? 93 : 7, sx = (k & 1) ? -1 : 1, sy = (k & 2) ? -1 : 1;
      cairo_move_to(cr, x, y + sy * 22);
      cairo_line_to(cr, x, y);
      cairo_line_to(cr, x + sx * 30, y);
    }
    Set(cr, kGold);
    cairo_stroke(cr);
    // The inside, cut to the key colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // CLEAR sets alpha to 0, which ToItem stores as the key colour. It must stay the last step,
    // since the operator remains in force until MakeCells restores the context. The cut starts at
    // 15, just past the inner line, whose 3-wide stroke around 13 ends at 14.5.
    RoundedRect(cr, 15, 15, 470, 70, 7);
    cairo_fill(cr);
  });
}

// Win picture: the two pilots' ships climbing away from a sunrise over the earth, under the word.
ItemData WinPicture() {
  return MakeSingle(640, 180, [](cairo_t* cr) {
    RoundedRect(cr, 0, 0, 640, 180, 16);
    // The area outside the rounded corners is never painted and so becomes key colour.
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 180);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.02, 0.03, 0.1);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.1, 0.1, 0.3);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Stars(cr, 640, 180, 300, 0x717);
    // Earth's limb with the dawn on it.
    cairo_arc(cr, 320, 1150, 1030, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(320, 1150, 1020, 320, 1150, 1075);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.8, 0.4, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.3, 0.4, 0.7, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.1, 0.2, 0.6, 0);
    cairo_new_path(cr);
    // A disc with its top at y 75 fades outwards to nothing; the earth drawn next covers all but
    // the band between the radii 1030 and 1075.
    cairo_arc(cr, 320, 1150, 1075, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The centre lies far below the picture, so only a shallow arc shows: its top is at y 120 in
    // the middle and it drops to about 171 at the sides.
    cairo_arc(cr, 320, 1150, 1030, 0, 2 * M_PI);
    cairo_pattern_t* land = cairo_pattern_create_linear(0, 120, 0, 180);
    cairo_pattern_add_color_stop_rgb(land, 0, 0.2, 0.45, 0.75);
    cairo_pattern_add_color_stop_rgb(land, 1, 0.05, 0.15, 0.35);
    cairo_set_source(cr, land);
    cairo_fill(cr);
    cairo_pattern_destroy(land);
    // Sunrise glare on the limb (over the opaque sky, so a true fade works here).
    cairo_pattern_t* sun = cairo_pattern_create_radial(320, 121, 0, 320, 121, 60);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 1, 0.95, 1);
    cairo_pattern_add_color_stop_rgba(sun, 0.15, 1, 0.85, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(cr, sun);
    // Past its radius of 60 the gradient stays at its last stop, which is fully transparent, so
    // painting the whole clip changes only the glare.
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    // Ships with their trails.
    for (int p = 0; p < 2; ++p) {
      double x = p ? 470 : 170, y = p ? 100 : 92, turn = p ? 0.45 : -0.45;
      Rgb accent = p ? Hex(0xff7a20) : Hex(0x40c8ff);
      // Walks back from the ship against its heading. For the right ship, turn 0.45 at (470, 100),
      // the trail starts near (450, 141), inside the flame whose tip is 51 from the centre, and
      // ends near (383, 280), below the picture, where the clip cuts it.
      const double tx = x - std::sin(turn) * 45, ty = y + std::cos(turn) * 45;
      const double ex = x - std::sin(turn) * 200, ey = y + std::cos(turn) * 200;
      cairo_pattern_t* trail = cairo_pattern_create_linear(tx, ty, ex, ey);
      cairo_pattern_add_color_stop_rgba(trail, 0, 1, 1, 1, 0.9);
      cairo_pattern_add_color_stop_rgba(trail, 0.2, accent.r, accent.g, accent.b, 0.7);
      cairo_pattern_add_color_stop_rgba(trail, 1, accent.r, accent.g, accent.b, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, ex, ey);
        // The narrow second pass lies on top of the wide one and makes a brighter core.
        cairo_set_line_width(cr, k ? 2.5 : 7);
        cairo_set_source(cr, trail);
        cairo_stroke(cr);
      }
      cairo_pattern_destroy(trail);
      Fighter(cr, x, y, 3.2, accent, turn);
    }
    Word(cr, "victory", 64, 320, 50, {Hex(0xfffff0), Hex(0xffb030), Hex(0x3a1602), 2.5, Hex(0xff7a10), 6});
  });
}

ItemData Footer() {
  return MakeSingle(200, 50, [](cairo_t* cr) {
    // A dark strip behind the words keeps them legible over the menu's water.
    RoundedRect(cr, 14, 16, 172, 22, 11);
    Set(cr, Hex(0x0a1024));
    // The path is kept for the rim. The strip spans 14 to 186 across and 16 to 38 down, so its
    // centre is (100, 27), where the words are centred.
    cairo_fill_preserve(cr);
    Set(cr, Scale(kBevel, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Word(cr, "(c) the dravost team", 12, 100, 27, NormalText(), 160);
  });
}

void MakeChoose(const Output& out) {
  std::vector<ItemData> items(26);
  // Each slot gets a picture first, so an index not set below still holds a valid item; that is
  // the case for 22.
  for (auto& it : items) it = Placeholder();
  items[0] = AreaStatus(0);
  items[1] = AreaStatus(1);
  items[2] = AreaStatus(2);
  const Area kAreas[3] = {Area::kSpace, Area::kEarth, Area::kBonus};
  for (int a = 0; a < 3; ++a) {
    // Open and closed alternate: the earth area, a 1, takes pictures 5 and 6 and captions 11 and
    // 12.
    items[3 + 2 * a] = ColumnPicture(kAreas[a], true);
    items[4 + 2 * a] = ColumnPicture(kAreas[a], false);
    items[9 + 2 * a] = Caption(kAreas[a], true);
    items[10 + 2 * a] = Caption(kAreas[a], false);
  }
  items[15] = SelectionMark(false);
  items[16] = SelectionMark(true);
  for (int k = 0; k < 4; ++k) items[17 + k] = BonusKind(k);
  items[21] = EntryBox();
  items[23] = WinPicture();
  items[24] = Footer();
  items[25] = MakeSingle(600, 200, [](cairo_t* cr) { Logo(cr, 600, 200); });
  WriteList(out, "choose", items);
}

}  // namespace

REGISTER_GENERATOR("choose", MakeChoose);

}  // namespace assetgen
