// Drawing helpers for the backgrounds and effects: colours, noise that repeats with a period (so
// tiles and textures join without seams), per-pixel painting and soft glows.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"

namespace assetgen::world {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// Colour from 0..255 components.
constexpr Rgb C255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double k);
Rgb Add(Rgb a, Rgb b);

double Clamp01(double v);
double SmoothStep(double e0, double e1, double x);

// Value noise in [0, 1] on a lattice of `cells` x `cells` across one period: At(x + period, y)
// equals At(x, y), and likewise for y.
class PeriodicNoise {
 public:
  PeriodicNoise(uint64_t seed, double period, int cells);
  double At(double x, double y) const;

 private:
  double period_;
  int cells_;
  std::vector<double> lattice_;
};

// Octaves of PeriodicNoise, each with twice the cells of the one before and half its weight;
// the sum is scaled back to [0, 1].
class PeriodicFbm {
 public:
  PeriodicFbm(uint64_t seed, double period, int base_cells, int octaves);
  double At(double x, double y) const;

 private:
  std::vector<PeriodicNoise> octaves_;
};

// Cellular noise with one feature point per lattice cell, periodic like PeriodicNoise.
struct CellHit {
  double d1 = 0, d2 = 0;  // distances to the nearest and second nearest point
  double px = 0, py = 0;  // the nearest point (may lie outside the period)
  uint32_t id = 0;        // stable number of the nearest point's cell
};

class PeriodicCells {
 public:
  PeriodicCells(uint64_t seed, double period, int cells, double jitter = 0.8);
  CellHit At(double x, double y) const;

 private:
  double period_;
  int cells_;
  std::vector<double> fx_, fy_;  // feature offsets within their cell, 0..1
};

// A straight-alpha colour for per-pixel painting.
struct Rgba {
  Rgb c;
  double a = 1;
};

// Paints fn(x, y) over a w x h area at the current origin of cr, sampling ss x ss points per
// pixel. Pixels at least half covered become opaque with the mean colour of their covered
// samples, the rest stay empty: the key colour decides in the end, and averaging only over
// covered samples keeps edges from darkening.
void PaintPixels(cairo_t* cr, int w, int h, const std::function<Rgba(double x, double y)>& fn, int ss = 1);

// Turns every pixel of the canvas whose brightest channel is below `floor` (0..255) into the
// key and makes the rest opaque: soft shapes drawn over black keep only their visible part, so
// they do not cover what lies behind them with near-black.
void KeyDarkPixels(const Canvas& canvas, int floor);

// A radial glow: `core` at the centre through `edge` at 60 % of the radius to nothing at r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb core, Rgb edge, double alpha = 1.0);

// Sets a linear gradient from `light` at (x0, y0) to `dark` at (x1, y1) as the source.
void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb dark);
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// Deterministic hash of integers to [0, 1).
double Hash01(uint64_t seed, int64_t a, int64_t b = 0);

}  // namespace assetgen::world
