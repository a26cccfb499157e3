// The hull shared by both players: a delta fighter, nose up, wing tips at x 8 and 72.
#include <cmath>

#include "player_draw.h"
#include "ship_parts.h"

namespace assetgen::ship {

using namespace player;

namespace {

constexpr double kAxis = 40;

void FuselagePath(cairo_t* cr) {
  MirroredPolygon(cr, {{40, 4}, {42.5, 9}, {44.5, 16}, {46, 24}, {47.5, 34}, {48, 50}, {47, 64}, {45, 71},
                       {40, 72}},
                  kAxis);
}

// Right wing (the left one is its mirror through MirroredPolygon on the whole body).
void WingStripe(cairo_t* cr, double side) {
  auto x = [&](double v) { return kAxis + side * (v - kAxis); };
  Polygon(cr, {{x(49), 37}, {x(52), 37}, {x(69), 54}, {x(68.5), 57}});
}

}  // namespace

void BodyPath(cairo_t* cr) {
  MirroredPolygon(cr,
                  {{40, 4},
                   {42.5, 9},
                   {44.5, 16},
                   {46, 24},
                   {47.5, 33},
                   {56, 41},
                   {66, 50.5},
                   {71, 55.5},
                   {72, 63},
                   {62, 64.5},
                   {50.5, 65.5},
                   {53.5, 74},
                   {51, 76},
                   {46, 73},
                   {40, 73}},
                  kAxis);
}

void DrawBody(cairo_t* cr, int player) {
  const Accent a = PlayerAccent(player);
  // Wings and tail in a slightly deeper steel, the fuselage over them in the light hull colour.
  BodyPath(cr);
  ShadedFill(cr, Mix(kSteelDark, kSteel, 0.35), 1.2);

  cairo_save(cr);
  BodyPath(cr);
  cairo_clip(cr);
  // Accent stripes along the leading edges and trim at the wing tips and tail fins.
  for (double side : {1.0, -1.0}) {
    WingStripe(cr, side);
    ShadedFill(cr, a.main, 0);
    auto x = [&](double v) { return kAxis + side * (v - kAxis); };
    Polygon(cr, {{x(68), 53}, {x(73), 55}, {x(73), 64}, {x(67), 64}});
    ShadedFill(cr, a.deep, 0);
    Polygon(cr, {{x(49.5), 66}, {x(54), 74.5}, {x(51), 77}, {x(47), 72}});
    ShadedFill(cr, a.deep, 0);
    // Panel lines on the wing.
    SetRgb(cr, Darker(kSteelDark, 0.35), 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, x(52), 45);
    cairo_line_to(cr, x(60), 62);
    cairo_move_to(cr, x(50), 58);
    cairo_line_to(cr, x(66), 60);
    cairo_stroke(cr);
  }
  cairo_restore(cr);

  FuselagePath(cr);
  ShadedFill(cr, kSteel, 0.9);

  // Spine highlight on the lit (left) side.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 38.6, 9);
  cairo_curve_to(cr, 36, 20, 34, 34, 34.5, 52);
  cairo_stroke(cr);

  // Seams across the fuselage.
  SetRgb(cr, Darker(kSteel, 0.45), 0.8);
  cairo_set_line_width(cr, 0.7);
  for (double y : {42.0, 55.0}) {
    cairo_move_to(cr, 33, y);
    cairo_line_to(cr, 47, y);
  }
  cairo_stroke(cr);

  // Nose gun: a dark slit with an accent collar where the main shot leaves.
  RoundedRect(cr, 38.6, 7, 2.8, 6, 1.2);
  SetRgb(cr, Darker(kGunmetal, 0.5));
  cairo_fill(cr);
  RoundedRect(cr, 37.5, 12.5, 5, 2, 0.8);
  ShadedFill(cr, a.main, 0);

  // Canopy: dark tinted glass with a reflection.
  cairo_save(cr);
  cairo_translate(cr, 40, 28);
  cairo_scale(cr, 4.6, 9);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  {
    cairo_pattern_t* p = cairo_pattern_create_linear(36, 19, 44, 37);
    Rgb hi = Lighter(a.main, 0.3), lo = Darker(a.deep, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, a.deep.r, a.deep.g, a.deep.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetRgb(cr, Darker(kSteel, 0.6));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, 38, 24);
  cairo_curve_to(cr, 37.6, 22, 38.4, 20.5, 39.5, 20);
  cairo_stroke(cr);

  // Dark engine bay at the tail; the engine add-on fits its nozzles over it.
  RoundedRect(cr, 32.5, 63, 15, 9, 2);
  ShadedFill(cr, kGunmetal, 0.8);
  for (double x : {35.0, 45.0}) {
    cairo_arc(cr, x, 69, 1.8, 0, 2 * M_PI);
    SetRgb(cr, Mix(a.flame, kNavy, 0.3));
    cairo_fill(cr);
  }
}

}  // namespace assetgen::ship
