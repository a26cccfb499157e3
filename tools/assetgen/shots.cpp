// The shot list: the players' bullets, drone, satellite and piercing shots, the bomb, the laser
// beam, the enemies' aimed and falling shots and the tracer rocket. Every shot keeps one outline
// through its cells (cell 0 is its hit mask); the animation plays inside it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen.h"
#include "player_draw.h"

namespace assetgen {
namespace {

using namespace player;

// An opaque energy ball: white core, then the colour, then a deeper rim.
void Orb(cairo_t* cr, double cx, double cy, double r, Rgb colour, double core) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  Rgb c = colour, lo = Darker(colour, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, core, Lighter(c, 0.6).r, Lighter(c, 0.6).g, Lighter(c, 0.6).b);
  cairo_pattern_add_color_stop_rgb(p, std::min(0.95, core + 0.3), c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A vertical energy bolt of w x h centred on (cx, cy): a capsule with a white core whose bright
// band runs along it with the phase.
void Bolt(cairo_t* cr, double cx, double cy, double w, double h, Rgb colour, double phase) {
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w / 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  Rgb lo = Darker(colour, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, Lighter(colour, 0.7).r, Lighter(colour, 0.7).g, Lighter(colour, 0.7).b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The core, brightest near the head, with a travelling highlight.
  RoundedRect(cr, cx - w * 0.18, cy - h / 2 + w * 0.3, w * 0.36, h - w * 0.9, w * 0.18);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  const double band = cy - h / 2 + w * 0.4 + phase * (h - w * 1.2);
  Glow(cr, cx, band, w * 0.5, Lighter(colour, 0.5));
}

// Player bullets of levels 0..3: each level longer, broader and more elaborate.
void PlayerBullet(cairo_t* cr, int level, int cell) {
  const double ph = Phase(cell, 4);
  switch (level) {
    case 0:
      Bolt(cr, 10, 10, 4, 11, kCyan, ph);
      break;
    case 1:
      Bolt(cr, 10, 10, 6, 15, kCyan, ph);
      break;
    case 2:
      // A white bolt in a blue diamond sheath.
      Polygon(cr, {{10, 1.5}, {14.5, 8}, {12.5, 18.5}, {7.5, 18.5}, {5.5, 8}});
      ShadedFill(cr, kBlue, 0.8);
      Bolt(cr, 10, 10, 5, 16, Lighter(kBlue, 0.35), ph);
      break;
    default: {
      // A green plasma lance with swept flanges.
      Polygon(cr, {{10, 1}, {15.5, 11}, {13, 19}, {7, 19}, {4.5, 11}});
      ShadedFill(cr, Darker(kGreen, 0.15), 0.8);
      Bolt(cr, 10, 10.5, 6, 17, kGreen, ph);
      break;
    }
  }
}

void DroneShot(cairo_t* cr, int cell) {
  // A white diamond in a cyan ring of light that turns with the cells.
  const double t = Phase(cell, 4) * M_PI / 2;
  cairo_arc(cr, 10, 10, 7.5, 0, 2 * M_PI);
  SetRgb(cr, Darker(kCyan, 0.2));
  cairo_set_line_width(cr, 2.8);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = t + i * M_PI / 2;
    Spark(cr, 10 + 7.5 * std::cos(a), 10 + 7.5 * std::sin(a), 1.05, 1.0);
  }
  Polygon(cr, {{10, 2.5}, {13.5, 10}, {10, 17.5}, {6.5, 10}});
  ShadedFill(cr, Lighter(kCyan, 0.4), 0.8);
  Orb(cr, 10, 9.5, 2.6, kCyan, 0.5);
}

void BombShot(cairo_t* cr, int cell) {
  // The bomb in flight, nose up: fins, a flickering exhaust below and a blinking tip light.
  const double f = Phase(cell, 4);
  cairo_move_to(cr, 5.5, 20);
  cairo_curve_to(cr, 5.5, 22, 7, 23.5, 8, 23.8);
  cairo_curve_to(cr, 9, 23.5, 10.5, 22, 10.5, 20);
  cairo_close_path(cr);
  SetRgb(cr, cell % 2 ? Rgb{1.0, 0.85, 0.5} : Rgb{1.0, 0.6, 0.2});
  cairo_fill(cr);
  Polygon(cr, {{2, 21}, {8, 15}, {14, 21}, {11, 21}, {8, 19}, {5, 21}});
  ShadedFill(cr, kSteelDark, 0.8);
  cairo_save(cr);
  cairo_translate(cr, 8, 10.5);
  cairo_scale(cr, 5.3, 9);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  ShadedFill(cr, kGold, 0.9);
  cairo_rectangle(cr, 3, 12.5, 10, 1.6);
  SetRgb(cr, Mix(kNavy, kGunmetal, 0.3));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double a0 = -M_PI / 2 + i * 2 * M_PI / 3 - 0.5;
    cairo_move_to(cr, 8, 8.5);
    cairo_arc(cr, 8, 8.5, 3.8, a0, a0 + 1.05);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_arc(cr, 8, 8.5, 1.0, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 8, 2.6, 1.3, 0, 2 * M_PI);
  SetRgb(cr, f < 0.5 ? kRed : Darker(kRed, 0.5));
  cairo_fill(cr);
}

void LaserBeam(cairo_t* cr, int cell) {
  // A beam 10 wide and 370 tall: cyan flanks, a white core and bright pulses rising up it; a
  // flare at its foot on the ship's nose.
  const double ph = Phase(cell, 4);
  const double h = 370;
  RoundedRect(cr, 1, 0, 8, h, 4);
  cairo_pattern_t* p = cairo_pattern_create_linear(1, 0, 9, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.10, 0.35, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 0.3, 0.3, 0.85, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.9, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.7, 0.3, 0.85, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.35, 0.85);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (double y = -ph * 40; y < h; y += 40) {  // pulses rise away from the ship
    RoundedRect(cr, 3.5, y, 3, 22, 1.5);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  }
  Orb(cr, 5, h - 5, 5, kCyan, 0.45);
}

void PierceShot(cairo_t* cr, int cell) {
  // A green orb with a white four-point star that turns: it reads the same in every direction.
  Orb(cr, 10, 10, 8, kGreen, 0.2);
  const double a = Phase(cell, 4) * M_PI / 2;
  cairo_save(cr);
  cairo_translate(cr, 10, 10);
  cairo_rotate(cr, a);
  for (int i = 0; i < 4; ++i) {
    cairo_rotate(cr, M_PI / 2);
    cairo_move_to(cr, 0, -7);
    cairo_line_to(cr, 1.6, -1.6);
    cairo_line_to(cr, -1.6, -1.6);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_arc(cr, 10, 10, 2.4, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// A small pulsing energy ball (satellite and aimed enemy shots); the outline stays, the core and
// a glint pulse.
void PulsingOrb(cairo_t* cr, double size, Rgb colour, int cell) {
  const double c = size / 2, pulse = 0.5 + 0.5 * std::cos(Phase(cell, 4) * 2 * M_PI);
  Orb(cr, c, c, c - 0.5, colour, 0.15 + 0.25 * pulse);
  Spark(cr, c - size * 0.15, c - size * 0.15, size * 0.09, 0.6 + 0.4 * pulse);
}

void AimedShot3(cairo_t* cr, int cell) {
  // The heaviest aimed shot (also the boss volleys): a magenta orb in a spiked corona whose
  // spikes flash in two alternating sets.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    cairo_rotate(cr, i * M_PI / 4);
    cairo_move_to(cr, 0, -7.6);
    cairo_line_to(cr, 2, -3);
    cairo_line_to(cr, -2, -3);
    cairo_close_path(cr);
    cairo_restore(cr);
    SetRgb(cr, (i + cell) % 2 ? Lighter(kMagenta, 0.6) : Darker(kMagenta, 0.1));
    cairo_fill(cr);
  }
  Orb(cr, 8, 8, 5.5, kMagenta, 0.3 + 0.1 * (cell % 2));
}

// Shots falling straight down: a head at the bottom with a tapering trail above it.
void DropShot(cairo_t* cr, double w, double h, Rgb colour, int cell) {
  const double cx = w / 2, r = w / 2 - 0.5;
  cairo_move_to(cr, cx, 0.5);
  cairo_curve_to(cr, cx + r * 0.3, h * 0.4, cx + r, h - 2 * r, cx + r, h - r - 0.5);
  cairo_arc(cr, cx, h - r - 0.5, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, h - 2 * r, cx - r * 0.3, h * 0.4, cx, 0.5);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb lo = Mix(colour, Darker(colour, 0.35), 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, Lighter(colour, 0.4).r, Lighter(colour, 0.4).g, Lighter(colour, 0.4).b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Orb(cr, cx, h - r - 0.5, r * 0.75, Lighter(colour, 0.3), 0.35);
  // Sparks flickering along the trail.
  const double y = h * (0.25 + 0.12 * (cell % 4));
  Spark(cr, cx, y, w * 0.1, 0.9);
}

void TracerRocket(cairo_t* cr, int cell) {
  // A round warhead in a ring of exhaust ports whose glow runs round it: it reads alike whichever
  // way the rocket flies.
  const double c = 12;
  cairo_arc(cr, c, c, 10.5, 0, 2 * M_PI);
  SetRgb(cr, Darker(kBlue, 0.35));
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 4;
    const int d = (i - cell + 8) % 8;  // 0 = the port burning brightest this cell
    const double heat = d == 0 ? 1.0 : d == 7 ? 0.6 : d == 6 ? 0.3 : 0.1;
    Orb(cr, c + 8 * std::cos(a), c + 8 * std::sin(a), 2.3, Mix(kBlue, kCyan, heat), 0.1 + 0.5 * heat);
  }
  Ball(cr, c, c, 5.8, kSteel);
  cairo_arc(cr, c, c, 2.2, 0, 2 * M_PI);
  SetRgb(cr, kCyan);
  cairo_fill(cr);
}

void MakeShots(const Output& out) {
  std::vector<ItemData> items;
  auto four = [&](int w, int h, auto draw) { items.push_back(MakeCells(w, h, 4, 4, draw)); };
  for (int level = 0; level < 4; ++level)  // 0..3
    four(20, 20, [level](cairo_t* cr, int cell) { PlayerBullet(cr, level, cell); });
  four(20, 20, DroneShot);   // 4
  four(16, 24, BombShot);    // 5
  four(10, 370, LaserBeam);  // 6
  four(20, 20, PierceShot);  // 7
  four(12, 12, [](cairo_t* cr, int cell) { PulsingOrb(cr, 12, Lighter(kCyan, 0.2), cell); });  // 8
  four(12, 12, [](cairo_t* cr, int cell) { PulsingOrb(cr, 12, kOrange, cell); });              // 9
  four(14, 14, [](cairo_t* cr, int cell) { PulsingOrb(cr, 14, kRed, cell); });                 // 10
  four(16, 16, AimedShot3);                                                                    // 11
  four(12, 20, [](cairo_t* cr, int cell) { DropShot(cr, 12, 20, kOrange, cell); });             // 12
  four(14, 24, [](cairo_t* cr, int cell) { DropShot(cr, 14, 24, Mix(kRed, kMagenta, 0.3), cell); });  // 13
  items.push_back(MakeCells(24, 24, 8, 8, TracerRocket));                                      // 14
  WriteList(out, "laser", items);
}

}  // namespace

REGISTER_GENERATOR("shots", MakeShots);

}  // namespace assetgen
