/*
 * Draws round tokens, letter tokens and slanted pills as cairo vector shapes. A letter token is
 * built in layers: Token lays down rim and disc, the letter goes on top, and TokenGlint comes last
 * so that its streak crosses both. The glint argument is the animation phase; Token takes none and
 * stays still.
 */
#include "pickup_draw.h"

#include <cmath>

#include "canvas.h"

namespace assetgen::pickup {

using namespace player;

void Token(cairo_t* cr, double cx, double cy, double r, Rgb rim) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  ShadedFill(cr, rim, 1.0);
  // The rim is 2.3 units wide at any size, so r must be larger: r 12 leaves a disc of 9.7.
  const double ri = r - 2.3;
  cairo_arc(cr, cx, cy, ri, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - ri * 0.35, cy - ri * 0.4, ri * 0.1, cx, cy, ri);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.42, 0.68);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.12, 0.17, 0.33);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.07, 0.09, 0.19);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Lit arc on the rim's upper left.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, cx, cy, r - 1.1, M_PI * 1.05, M_PI * 1.45);
  cairo_stroke(cr);
}

void TokenGlint(cairo_t* cr, double cx, double cy, double r, double glint) {
  const double ri = r - 2.3;
  // The streak is painted over opaque pixels only, so it may be translucent.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, ri, 0, 2 * M_PI);
  cairo_clip(cr);
  // The streak spans gx - 0.7r to gx + 0.4r. At glint 0 it ends at cx - 1.4r, left of the disc;
  // near 1 it starts at about cx + 2.5r, so the loop repeats without a visible jump.
  const double gx = cx - 1.8 * r + glint * 5 * r;
  Polygon(cr, {{gx, cy - r}, {gx + r * 0.4, cy - r}, {gx - r * 0.3, cy + r}, {gx - r * 0.7, cy + r}});
  cairo_set_source_rgba(cr, 0.85, 0.97, 1, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  const double a = -M_PI / 2 + glint * 2 * M_PI;
  // Drawn after the restore, since the clip at r - 2.3 would cut away a spark centred at r - 1.1.
  Spark(cr, cx + (r - 1.1) * std::cos(a), cy + (r - 1.1) * std::sin(a), 1.3, 1.0);
}

const char* LetterOf(int index) {
  static const char* const kLetters[5] = {"b", "o", "n", "u", "s"};
  return kLetters[index];
}

void LetterToken(cairo_t* cr, int index, double cx, double cy, double r, double glint) {
  Token(cr, cx, cy, r, kGold);
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, r * 1.55);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, LetterOf(index), &ext);
  // Centres the ink, not the advance: with width 10 and x_bearing 1 the pen starts at cx - 6 and
  // the ink runs from cx - 5 to cx + 5.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, LetterOf(index));
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.70);
  cairo_pattern_add_color_stop_rgb(p, 0.5, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.55, 0.12);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Darker(kGold, 0.7));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  TokenGlint(cr, cx, cy, r, glint);
}

Rgb PillColour(int pill) {
  static const Rgb kColours[3] = {{0.95, 0.18, 0.15}, {0.20, 0.85, 0.30}, {0.20, 0.45, 1.0}};
  return kColours[pill];
}

void Pill(cairo_t* cr, int pill, double cx, double cy, double length, double glint) {
  const double w = length * 0.42, half = length / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 4);
  const Rgb colour = PillColour(pill);
  const Rgb white{0.96, 0.97, 1.0};
  for (int side = 0; side < 2; ++side) {
    const Rgb c = side == 0 ? colour : white;
    cairo_save(cr);
    // Each pass draws the whole capsule through a clip on its own half. The restore matters
    // because clips only shrink: the second would otherwise meet the first in nothing.
    cairo_rectangle(cr, side == 0 ? -half - 1 : 0, -w, half + 1, 2 * w);
    cairo_clip(cr);
    RoundedRect(cr, -half, -w / 2, length, w, w / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -w / 2, 0, w / 2);
    Rgb hi = Lighter(c, 0.55), lo = Darker(c, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  RoundedRect(cr, -half, -w / 2, length, w, w / 2);
  SetRgb(cr, Darker(colour, 0.6));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // The seam, and a highlight that slides along the upper edge.
  cairo_move_to(cr, 0, -w / 2);
  cairo_line_to(cr, 0, w / 2);
  SetRgb(cr, Darker(colour, 0.3));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Keeps the highlight between the centres of the round ends: length 20 gives w 8.4 and hx from
  // -5.8 to 5.8.
  const double hx = -half + w * 0.5 + glint * (length - w);
  RoundedRect(cr, hx - w * 0.45, -w * 0.32, w * 0.9, w * 0.2, w * 0.1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::pickup
