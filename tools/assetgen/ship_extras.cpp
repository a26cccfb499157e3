// The small pictures of the ship list: HUD icons, the 2-D shield bubble and the drone.
#include <cmath>

#include "player_draw.h"
#include "ship_parts.h"

namespace assetgen::ship {

using namespace player;

void DrawBombIcon(cairo_t* cr) {
  // A finned bomb, nose up: gold body with dark hazard bands and a red nose.
  Polygon(cr, {{4, 17}, {9, 12.5}, {14, 17}, {11.5, 17}, {9, 15.5}, {6.5, 17}});
  ShadedFill(cr, kSteelDark, 0.8);
  RoundedRect(cr, 5, 1.5, 8, 13.5, 4);
  ShadedFill(cr, kGold, 0.9);
  for (double y : {6.5, 10.0}) {
    cairo_rectangle(cr, 5.4, y, 7.2, 1.6);
    SetRgb(cr, Mix(kNavy, kGunmetal, 0.3));
    cairo_fill(cr);
  }
  cairo_arc(cr, 9, 3.6, 1.5, 0, 2 * M_PI);
  SetRgb(cr, kRed);
  cairo_fill(cr);
  Spark(cr, 7, 5.2, 0.8, 0.9);
}

void DrawShieldIcon(cairo_t* cr, int level) {
  // A crest whose colour and number of pips rise with the shield level.
  const Rgb colours[3] = {kCyan, {0.30, 1.0, 0.75}, kGold};
  const Rgb c = colours[level - 1];
  cairo_move_to(cr, 2, 2.5);
  cairo_line_to(cr, 16, 2.5);
  cairo_line_to(cr, 16, 8.5);
  cairo_curve_to(cr, 16, 12.5, 12.5, 15.2, 9, 16.8);
  cairo_curve_to(cr, 5.5, 15.2, 2, 12.5, 2, 8.5);
  cairo_close_path(cr);
  ShadedFill(cr, c, 1.0);
  for (int i = 0; i < level; ++i) {
    const double y = 5 + i * 3.4;
    cairo_move_to(cr, 5.5, y);
    cairo_line_to(cr, 9, y + 2.4);
    cairo_line_to(cr, 12.5, y);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void DrawShieldBubble(cairo_t* cr, int cell) {
  // The game has only the colour key, no blending, so the bubble is a bright rim with a sparse
  // band of twinkling dots inside it: the ship stays visible through the open middle.
  const double t = Phase(cell, 8) * 2 * M_PI;
  const double cx = 40, cy = 40, r = 36.8 + 0.9 * std::sin(t);
  const double pulse = 0.5 + 0.5 * std::sin(t);

  // Dot band: two polar rings of points inside the rim, lit by a travelling wave.
  for (int ring = 0; ring < 2; ++ring) {
    const double rr = r - 7 - ring * 3.5;
    const int n = 30 - ring * 6;
    for (int i = 0; i < n; ++i) {
      const double a = (i + 0.5 * ring) * 2 * M_PI / n;
      const double wave = std::sin(a * 3 - t * 2 + ring);
      if (wave < 0.3) continue;
      SetRgb(cr, Lighter(Mix(kBlue, kCyan, wave), 0.25 * pulse));
      cairo_arc(cr, cx + rr * std::cos(a), cy + rr * std::sin(a), 0.8 + 0.3 * wave, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // An inner dashed ring turning against the glint.
  const double dashes[2] = {5.0, 4.0};
  cairo_set_dash(cr, dashes, 2, -Phase(cell, 8) * 9 * 3);
  SetRgb(cr, Mix(kBlue, kCyan, 0.35));
  cairo_set_line_width(cr, 1.3);
  cairo_arc(cr, cx, cy, r - 3.6, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The rim, brighter with the pulse.
  SetRgb(cr, Mix(kBlue, kCyan, 0.5 + 0.5 * pulse));
  cairo_set_line_width(cr, 2.2);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  // A white sheen on the lit upper-left, and a glint running round the rim.
  cairo_set_source_rgba(cr, 0.85, 0.98, 1, 1);
  cairo_set_line_width(cr, 2.4);
  cairo_arc(cr, cx, cy, r - 0.2, M_PI * 1.05, M_PI * 1.45);
  cairo_stroke(cr);
  const double g = t - M_PI / 2;
  Glow(cr, cx + r * std::cos(g), cy + r * std::sin(g), 4.5, kCyan);
}

void DrawDrone(cairo_t* cr, int cell) {
  const double t = Phase(cell, 8);
  const double cx = 38, cy = 32;
  // Thruster flame below (solid, its shape fixed so every cell keeps the same outline).
  cairo_move_to(cr, cx - 3.5, 45);
  cairo_curve_to(cr, cx - 3.5, 50, cx - 1, 53, cx, 55);
  cairo_curve_to(cr, cx + 1, 53, cx + 3.5, 50, cx + 3.5, 45);
  cairo_close_path(cr);
  {
    const double f = 0.5 + 0.5 * std::cos(t * 4 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx, 46, cx, 57);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.3 + 0.2 * f, 0.55, 0.92, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.45, 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Side fins, then the hull.
  for (double sd : {1.0, -1.0}) {
    Polygon(cr, {{cx + sd * 9, 25}, {cx + sd * 18, 34}, {cx + sd * 18.5, 44}, {cx + sd * 9, 41}});
    ShadedFill(cr, kSteelDark, 1.0);
    Polygon(cr, {{cx + sd * 15.5, 36.5}, {cx + sd * 18, 38}, {cx + sd * 18.5, 44}, {cx + sd * 15.5, 43}});
    ShadedFill(cr, kCyan, 0);
  }
  Barrel(cr, cx, 22, cx, 4.5, 3.0, kSteelDark);
  MirroredPolygon(cr, {{cx, 16}, {cx + 6, 18}, {cx + 11, 26}, {cx + 11, 38}, {cx + 6, 46}, {cx, 47}}, cx);
  ShadedFill(cr, kSteel, 1.1);
  // Energy core: a pulsing orb framed by a dark ring with eight running lights.
  cairo_arc(cr, cx, cy, 7.5, 0, 2 * M_PI);
  ShadedFill(cr, kGunmetal, 0.8);
  const double pulse = 0.5 + 0.5 * std::cos(t * 2 * M_PI);
  Glow(cr, cx, cy, 5.5, kCyan, 1.0);
  cairo_arc(cr, cx, cy, 2 + 1.0 * pulse, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 4;
    const bool lit = i == cell || (i + 1) % 8 == cell;
    cairo_arc(cr, cx + 6.4 * std::cos(a), cy + 6.4 * std::sin(a), lit ? 1.0 : 0.7, 0, 2 * M_PI);
    SetRgb(cr, lit ? kWhite : Mix(kCyan, kBlue, 0.5));
    cairo_fill(cr);
  }
  Spark(cr, cx - 5, 22, 1.0, 0.8);
}

}  // namespace assetgen::ship
