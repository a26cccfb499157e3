// The pictures of the transporter bonus level: the two floor triggers (idle, and pressed with a
// running-chevron animation) and the transporter at its seven steering poses.
#include <cmath>
#include <vector>

#include "assetgen.h"
#include "player_draw.h"

namespace assetgen {
namespace {

using namespace player;

// ---- Triggers, 50 x 50. The idle picture is the pressing mask, so the plate fills most of the
// box and the pressed cells keep its outline.

void TriggerPlate(cairo_t* cr, bool pressed) {
  RoundedRect(cr, 3, 3, 44, 44, 7);
  ShadedFill(cr, pressed ? Lighter(kSteelDark, 0.15) : kSteelDark, 1.4);
  RoundedRect(cr, 8, 8, 34, 34, 4.5);
  cairo_pattern_t* p = cairo_pattern_create_linear(8, 8, 42, 42);
  const Rgb hi = pressed ? Rgb{0.10, 0.16, 0.30} : Rgb{0.22, 0.32, 0.55};
  const Rgb lo = pressed ? Rgb{0.05, 0.07, 0.14} : Rgb{0.09, 0.12, 0.24};
  // A pressed plate is sunk: lit from the lower right instead of the upper left.
  cairo_pattern_add_color_stop_rgb(p, pressed ? 1 : 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, pressed ? 0 : 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, pressed ? kGold : Mix(kCyan, kSteelDark, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Corner bolts.
  for (double x : {5.8, 44.2})
    for (double y : {5.8, 44.2}) Spark(cr, x, y, 1.0, pressed ? 1.0 : 0.7);
}

// Three chevrons pointing left (dir -1) or right (+1); `lit` in [0, 3) lights them in turn.
void Chevrons(cairo_t* cr, double dir, bool pressed, double lit) {
  for (int i = 0; i < 3; ++i) {
    const double x = 25 + dir * (6 - 7.5 * i);  // the leading chevron first
    cairo_move_to(cr, x - dir * 4, 15);
    cairo_line_to(cr, x + dir * 4, 25);
    cairo_line_to(cr, x - dir * 4, 35);
    cairo_set_line_width(cr, 4.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (!pressed) {
      SetRgb(cr, Mix(kCyan, kBlue, 0.4 + 0.2 * i));
    } else {
      // The light runs from the back chevron to the leading one.
      const double d = std::fmod(lit - (2 - i) + 3, 3.0);
      const double heat = d < 1 ? 1 - d * 0.6 : 0.4;
      SetRgb(cr, Mix(Darker(kGold, 0.35), Lighter(kGold, 0.6), heat));
    }
    cairo_stroke(cr);
  }
}

void Trigger(cairo_t* cr, double dir, bool pressed, int cell) {
  TriggerPlate(cr, pressed);
  Chevrons(cr, dir, pressed, Phase(cell, 8) * 3 * 2);
}

// ---- Transporter, 80 x 120, nose up. Steering tilts it up to 9 degrees and fires the side
// thrusters that turn it.

constexpr double kCx = 40, kCy = 60;

// A small side jet from (x, y) pointing sideways (dir -1 left, +1 right).
void SideJet(cairo_t* cr, double x, double y, double dir, double len) {
  cairo_move_to(cr, x, y - 2.2);
  cairo_curve_to(cr, x + dir * len * 0.5, y - 2.2, x + dir * len * 0.8, y - 0.6, x + dir * len, y);
  cairo_curve_to(cr, x + dir * len * 0.8, y + 0.6, x + dir * len * 0.5, y + 2.2, x, y + 2.2);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + dir * len, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 0.55, 0.9, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.5, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void MainFlame(cairo_t* cr, double x, double y, double w, double len) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y + len * 0.5, x - w * 0.15, y + len * 0.8, x, y + len);
  cairo_curve_to(cr, x + w * 0.15, y + len * 0.8, x + w / 2, y + len * 0.5, x + w / 2, y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x, y + len);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.55, 0.9, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.45, 0.9);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Container(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  RoundedRect(cr, x, y, w, h, 2);
  ShadedFill(cr, colour, 1.0);
  SetRgb(cr, Darker(colour, 0.35), 0.9);
  cairo_set_line_width(cr, 0.8);
  for (double rx = x + 3; rx < x + w - 1.5; rx += 3) {
    cairo_move_to(cr, rx, y + 2);
    cairo_line_to(cr, rx, y + h - 2);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, x + 1, y + h / 2 - 1, w - 2, 2);
  SetRgb(cr, Lighter(colour, 0.35));
  cairo_fill(cr);
}

void Transporter(cairo_t* cr, int steering) {
  cairo_translate(cr, kCx, kCy);
  cairo_rotate(cr, steering * 3.0 * M_PI / 180);
  cairo_translate(cr, -kCx, -kCy);

  // Main engines, then the side thrusters that steer: turning left fires the front right and
  // rear left jets, turning right the opposite pair.
  for (double x : {32.0, 40.0, 48.0}) MainFlame(cr, x, 106, 5, 7);
  if (steering != 0) {
    const double len = 2.5 + 1.6 * std::abs(steering);
    const double front = steering < 0 ? 1 : -1;
    SideJet(cr, kCx + front * 27, 36, front, len);
    SideJet(cr, kCx - front * 27, 92, -front, len);
  }

  // Struts and the cargo containers on both sides of the spine.
  SetRgb(cr, kSteelDark);
  cairo_set_line_width(cr, 3);
  for (double y : {45.0, 65.0, 85.0}) {
    cairo_move_to(cr, 24, y);
    cairo_line_to(cr, 56, y);
  }
  cairo_stroke(cr);
  const Rgb ochre{0.90, 0.62, 0.22}, teal{0.20, 0.62, 0.62};
  for (int row = 0; row < 3; ++row) {
    const double y = 36 + row * 20;
    Container(cr, 14, y, 12, 18, row % 2 ? teal : ochre);
    Container(cr, 54, y, 12, 18, row % 2 ? ochre : teal);
  }
  // Thruster pods at the corners of the cargo frame.
  for (double x : {13.0, 67.0})
    for (double y : {36.0, 92.0}) {
      cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
      ShadedFill(cr, kSteel, 0.8);
    }

  // The spine hull, nose up.
  MirroredPolygon(cr, {{40, 8}, {45, 10}, {50, 16}, {52, 26}, {52, 100}, {48, 106}, {40, 107}}, kCx);
  ShadedFill(cr, kSteel, 1.2);
  for (double x : {32.0, 40.0, 48.0}) {
    Polygon(cr, {{x - 2.5, 102}, {x + 2.5, 102}, {x + 3.2, 107.5}, {x - 3.2, 107.5}});
    ShadedFill(cr, kGunmetal, 0.7);
  }
  // Bridge windows and hazard bands.
  for (int i = 0; i < 4; ++i) {
    RoundedRect(cr, 31.5 + i * 4.5, 18, 3.4, 5, 1.2);
    ShadedFill(cr, Mix(kBlue, kCyan, 0.4), 0);
  }
  for (double y : {28.0, 96.0}) {
    cairo_save(cr);
    cairo_rectangle(cr, 28, y, 24, 3.5);
    cairo_clip_preserve(cr);
    SetRgb(cr, kGold);
    cairo_fill(cr);
    SetRgb(cr, Mix(kNavy, kGunmetal, 0.4));
    for (double x = 24; x < 56; x += 5) {
      cairo_move_to(cr, x, y + 3.5);
      cairo_line_to(cr, x + 2.5, y + 3.5);
      cairo_line_to(cr, x + 5, y);
      cairo_line_to(cr, x + 2.5, y);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Spine panel lines and the lit edge.
  SetRgb(cr, Darker(kSteel, 0.4), 0.8);
  cairo_set_line_width(cr, 0.7);
  for (double y : {40.0, 55.0, 70.0, 85.0}) {
    cairo_move_to(cr, 29, y);
    cairo_line_to(cr, 51, y);
  }
  cairo_move_to(cr, 40, 33);
  cairo_line_to(cr, 40, 94);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 38, 10);
  cairo_line_to(cr, 30, 24);
  cairo_line_to(cr, 29.5, 98);
  cairo_stroke(cr);
  // Beacon on the nose.
  cairo_arc(cr, 40, 12.5, 1.6, 0, 2 * M_PI);
  SetRgb(cr, kRed);
  cairo_fill(cr);
}

void MakeBonus3(const Output& out) {
  std::vector<ItemData> buttons;
  buttons.push_back(MakeSingle(50, 50, [](cairo_t* cr) { Trigger(cr, -1, false, 0); }));
  buttons.push_back(MakeSingle(50, 50, [](cairo_t* cr) { Trigger(cr, +1, false, 0); }));
  buttons.push_back(MakeCells(50, 50, 8, 4, [](cairo_t* cr, int cell) { Trigger(cr, -1, true, cell); }));
  buttons.push_back(MakeCells(50, 50, 8, 4, [](cairo_t* cr, int cell) { Trigger(cr, +1, true, cell); }));
  WriteList(out, "dxbutton", buttons);

  // Item order by steering: 0; -1, -2, -3; +1, +2, +3.
  std::vector<ItemData> transports;
  for (int steering : {0, -1, -2, -3, 1, 2, 3})
    transports.push_back(MakeSingle(80, 120, [steering](cairo_t* cr) { Transporter(cr, steering); }));
  WriteList(out, "dxtransport", transports);
}

}  // namespace

REGISTER_GENERATOR("bonus3", MakeBonus3);

}  // namespace assetgen
