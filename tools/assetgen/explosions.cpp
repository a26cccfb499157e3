// Explosions and the debris they throw.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen.h"
#include "world_draw.h"

namespace assetgen {
namespace {

using namespace world;

constexpr int kBlastCells = 8, kBlastSize = 120;
constexpr int kDebrisCells = 16, kDebrisSize = 16;

// Fire colour by heat: white, yellow, orange, red, then sooty smoke.
Rgb FireColour(double heat) {
  struct Stop {
    double at;
    Rgb c;
  };
  static const Stop stops[] = {{0.0, C255(58, 50, 48)},   {0.18, C255(92, 70, 58)},  {0.3, C255(170, 46, 20)},
                               {0.45, C255(236, 110, 24)}, {0.65, C255(255, 196, 60)}, {0.85, C255(255, 244, 190)},
                               {1.0, C255(255, 255, 250)}};
  heat = Clamp01(heat);
  for (size_t i = 1; i < std::size(stops); ++i)
    if (heat <= stops[i].at)
      return Mix(stops[i - 1].c, stops[i].c, (heat - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops[std::size(stops) - 1].c;
}

// One explosion in eight steps: a flash, a fireball of billowing lobes that swells and cools,
// then tears apart into smoke and embers. The game shows steps 0 to 5; 6 and 7 finish the fade.
ItemData Blast() {
  const PeriodicFbm billow(401, 120, 4, 4), tear(402, 120, 6, 3);
  const double radius[kBlastCells] = {18, 28, 36, 42, 46, 49, 51, 52};
  const double heat[kBlastCells] = {1.05, 0.95, 0.84, 0.7, 0.56, 0.42, 0.3, 0.2};
  const double holes[kBlastCells] = {0, 0, 0.06, 0.18, 0.36, 0.54, 0.68, 0.8};
  struct Lobe {
    double angle, reach, size;
  };
  std::vector<Lobe> lobes;
  Noise n(404);
  for (int i = 0; i < 7; ++i) lobes.push_back({i * 2 * M_PI / 7 + n.Range(-0.3, 0.3), n.Range(0.35, 0.6), n.Range(0.45, 0.62)});
  return MakeCells(kBlastSize, kBlastSize, kBlastCells, 4, [&](cairo_t* cr, int k) {
    const double c = kBlastSize / 2.0, R = radius[k];
    PaintPixels(cr, kBlastSize, kBlastSize, [&](double x, double y) {
      const double dx = x - c, dy = y - c;
      // The noise grows with the ball, so its lumps swell instead of sliding.
      const double sx = c + dx * 34 / R, sy = c + dy * 34 / R;
      const double detail = SmoothStep(0.25, 0.75, billow.At(sx, sy));
      double body = 1 - std::hypot(dx, dy) / (R * 0.62);
      for (const Lobe& l : lobes) {
        const double lx = c + R * l.reach * std::cos(l.angle), ly = c + R * l.reach * std::sin(l.angle);
        body = std::max(body, 1 - std::hypot(x - lx, y - ly) / (R * l.size));
      }
      body += 0.28 * (detail - 0.5);
      if (body <= 0) return Rgba{{}, 0};
      if (body < holes[k] * (0.4 + 1.2 * tear.At(sx + k * 9, sy))) return Rgba{{}, 0};
      const double h = heat[k] * (0.3 + 0.75 * std::pow(Clamp01(body * 1.25), 0.8)) * (0.8 + 0.4 * detail);
      // Soot gathers on the outside of the cooling ball.
      const double soot = (1 - SmoothStep(0.0, 0.3, body)) * 0.5 * k / 7.0;
      return Rgba{FireColour(h - soot), 1};
    }, 2);
    if (k <= 1) {  // the flash throws rays
      Noise rays(403 + k);
      for (int i = 0; i < 10; ++i) {
        const double a = rays.Range(0, 2 * M_PI), len = R * rays.Range(1.2, 1.7);
        cairo_move_to(cr, c + 0.5 * R * std::cos(a - 0.08), c + 0.5 * R * std::sin(a - 0.08));
        cairo_line_to(cr, c + len * std::cos(a), c + len * std::sin(a));
        cairo_line_to(cr, c + 0.5 * R * std::cos(a + 0.08), c + 0.5 * R * std::sin(a + 0.08));
        cairo_close_path(cr);
      }
      SetRgb(cr, C255(255, 236, 170));
      cairo_fill(cr);
    }
    if (k >= 3) {  // embers flung out of the breaking ball
      Noise embers(410 + k);
      for (int i = 0; i < 16; ++i) {
        const double a = embers.Range(0, 2 * M_PI), d = R * embers.Range(0.8, 1.15);
        SetRgb(cr, FireColour(std::min(0.8, heat[k] + 0.15)));
        cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), embers.Range(1.0, 2.0), 0, 2 * M_PI);
        cairo_fill(cr);
      }
    }
  });
}

// ---- Debris, 16 cells each: the piece turns and fades as it falls.

double Spin(int cell, double turns) { return turns * 2 * M_PI * cell / kDebrisCells; }

// Small hot sparks, cooling from white through orange to a dull red ember.
ItemData Sparks() {
  return MakeCells(kDebrisSize, kDebrisSize, kDebrisCells, kDebrisCells, [&](cairo_t* cr, int i) {
    const double t = i / double(kDebrisCells - 1);
    const Rgb hot = FireColour(1.0 - 0.7 * t);
    const double a = Spin(i, 1.5), len = 5.5 - 2.5 * t;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.6 - 0.8 * t);
    SetRgb(cr, Scale(hot, 0.7));
    cairo_move_to(cr, 8 - len * std::cos(a), 8 - len * std::sin(a));
    cairo_line_to(cr, 8 + len * std::cos(a), 8 + len * std::sin(a));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4 - 0.4 * t);
    SetRgb(cr, hot);
    cairo_move_to(cr, 8 - len * 0.6 * std::cos(a), 8 - len * 0.6 * std::sin(a));
    cairo_line_to(cr, 8 + len * 0.6 * std::cos(a), 8 + len * 0.6 * std::sin(a));
    cairo_stroke(cr);
    if (i % 3 == 0) {  // a second, smaller chip
      SetRgb(cr, hot);
      cairo_arc(cr, 8 + 4 * std::cos(a + 2), 8 + 4 * std::sin(a + 2), 1.0, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  });
}

// Never thrown; kept so the list's numbering holds.
ItemData UnusedDebris() {
  return MakeCells(kDebrisSize, kDebrisSize, kDebrisCells, kDebrisCells, [&](cairo_t* cr, int) {
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_rectangle(cr, 4.5, 4.5, 7, 7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// A tumbling metal piece: the outline turns in the picture plane and flips about its long axis,
// so it shows its lit face, its edge and its dark back in turn.
void TumblingPiece(cairo_t* cr, int i, const std::vector<std::pair<double, double>>& shape, Rgb metal, double turns) {
  const double spin = Spin(i, turns), flip = Spin(i, 2.0);
  const double squash = std::max(0.18, std::fabs(std::cos(flip)));
  const bool front = std::cos(flip) >= 0;
  cairo_save(cr);
  cairo_translate(cr, 8, 8);
  cairo_rotate(cr, spin);
  cairo_scale(cr, 1.0, squash);
  for (size_t k = 0; k < shape.size(); ++k) {
    if (k == 0) cairo_move_to(cr, shape[k].first, shape[k].second);
    else cairo_line_to(cr, shape[k].first, shape[k].second);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  const Rgb lit = front ? Mix(metal, C255(255, 255, 255), 0.35) : Scale(metal, 0.7);
  const Rgb dark = front ? Scale(metal, 0.75) : Scale(metal, 0.42);
  LinearSource(cr, 2, 2, 14, 14, lit, dark);
  cairo_fill_preserve(cr);
  SetRgb(cr, Scale(metal, 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (front && squash > 0.5) {  // rivets on the face
    for (double p : {-2.5, 2.5}) {
      const double rx = p * std::cos(spin), ry = p * std::sin(spin) * squash;
      SetRgb(cr, C255(230, 232, 236));
      cairo_arc(cr, 8 + rx, 8 + ry, 0.8, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

ItemData MetalPlate(bool bent) {
  const std::vector<std::pair<double, double>> plate = {{-6, -4}, {6, -4.5}, {5.5, 4}, {-5, 4.5}};
  const std::vector<std::pair<double, double>> strip = {{-6.5, -3}, {3, -3}, {3, 5.5}, {0, 5.5}, {0, 0}, {-6.5, 0}};
  return MakeCells(kDebrisSize, kDebrisSize, kDebrisCells, kDebrisCells, [&](cairo_t* cr, int i) {
    TumblingPiece(cr, i, bent ? strip : plate, bent ? C255(150, 156, 166) : C255(170, 172, 178), bent ? -1.0 : 1.0);
  });
}

// A charred chunk with a glowing rim and flames licking off it, burning down over the cells.
ItemData BurningChunk(uint64_t seed) {
  Noise shape_noise(seed);
  std::vector<std::pair<double, double>> shape;
  for (int k = 0; k < 6; ++k) {
    const double a = k * M_PI / 3, r = shape_noise.Range(2.8, 4.3);
    shape.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return MakeCells(kDebrisSize, kDebrisSize, kDebrisCells, kDebrisCells, [&](cairo_t* cr, int i) {
    const double burn = 1 - i / double(kDebrisCells);  // 1 fresh, falling towards 0
    Noise flicker(seed * 31 + i);
    // Flames trail upwards, the way the piece falls away from them.
    for (int f = 0; f < 3; ++f) {
      const double fx = 8 + flicker.Range(-2.5, 2.5), len = (4 + 5 * burn) * flicker.Range(0.75, 1.15);
      cairo_move_to(cr, fx - 3, 11);
      cairo_curve_to(cr, fx - 2.5, 11 - len * 0.6, fx + flicker.Range(-1.5, 1.5), 11 - len, fx, 11 - len * 1.1);
      cairo_curve_to(cr, fx + 1, 11 - len * 0.6, fx + 3, 11 - len * 0.4, fx + 3, 11);
      cairo_close_path(cr);
      SetRgb(cr, FireColour(f == 0 ? 0.5 + 0.3 * burn : 0.62 + 0.3 * burn));
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 8, 11);
    cairo_rotate(cr, Spin(i, seed % 2 ? 1.0 : -1.0));
    for (size_t k = 0; k < shape.size(); ++k) {
      if (k == 0) cairo_move_to(cr, shape[k].first, shape[k].second);
      else cairo_line_to(cr, shape[k].first, shape[k].second);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    SetRgb(cr, FireColour(0.3 + 0.3 * burn));  // glowing rim
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 4, 7, 12, 15, C255(96, 78, 66), C255(40, 34, 32));
    cairo_fill(cr);
    SetRgb(cr, FireColour(0.45 * burn + 0.3));  // an ember in a crack
    cairo_arc(cr, 8 + flicker.Range(-1.2, 1.2), 11 + flicker.Range(-1.2, 1.2), 1.1, 0, 2 * M_PI);
    cairo_fill(cr);
  });
}

void MakeExplosions(const Output& out) {
  WriteList(out, "explosion", {Blast()});
  WriteList(out, "partikel", {Sparks(), UnusedDebris(), MetalPlate(false), MetalPlate(true), BurningChunk(421), BurningChunk(432)});
}

}  // namespace

REGISTER_GENERATOR("explosions", MakeExplosions);

}  // namespace assetgen
