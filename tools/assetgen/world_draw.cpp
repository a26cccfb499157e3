/*
 * Supplies the arithmetic behind procedural pictures: colour maths, noise whose lattice repeats,
 * and ways of putting the results on a cairo context. The noise classes draw their random tables
 * once in the constructor, so At is a pure lookup that gives the same answer for the same point.
 * PaintPixels calls a caller's function at each sample point, which is where noise and colour
 * helpers can be combined. It and KeyDarkPixels work on raw pixels and leave each one either empty
 * or fully opaque, while Glow and LinearSource go through cairo gradients.
 */
#include "world_draw.h"

#include <algorithm>
#include <cmath>

namespace assetgen::world {

// None of the three clamps: t outside 0..1 extrapolates, and sums may pass 1, which PaintPixels
// relies on while adding up samples.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb Add(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// e0 and e1 must differ, as their difference is the divisor. With e0 > e1 the ramp runs downwards:
// edges 10 and 0 at x = 2 give t = 0.8 and a result of 0.896.
double SmoothStep(double e0, double e1, double x) {
  double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

namespace {

// C++ % keeps the sign of i, so the second step lifts negatives into range: for n = 8, -1 becomes
// 7.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Slope and curvature are zero at 0 and 1, so neighbouring lattice squares meet without a visible
// crease.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

PeriodicNoise::PeriodicNoise(uint64_t seed, double period, int cells)
    : period_(period), cells_(cells), lattice_(size_t(cells) * cells) {
  Noise n(seed);
  for (double& v : lattice_) v = n.Unit();
}

double PeriodicNoise::At(double x, double y) const {
  double u = x / period_ * cells_, v = y / period_ * cells_;
  double fu = std::floor(u), fv = std::floor(v);
  // The last column blends into column 0, which closes the seam: with period 80 and 4 cells, x =
  // 70 gives u = 3.5, halfway between columns 3 and 0.
  int i0 = Wrap(static_cast<int>(fu), cells_), j0 = Wrap(static_cast<int>(fv), cells_);
  int i1 = i0 + 1 == cells_ ? 0 : i0 + 1, j1 = j0 + 1 == cells_ ? 0 : j0 + 1;
  double tu = Fade(u - fu), tv = Fade(v - fv);
  const double* row0 = &lattice_[size_t(j0) * cells_];
  const double* row1 = &lattice_[size_t(j1) * cells_];
  double top = row0[i0] + (row0[i1] - row0[i0]) * tu;
  double bottom = row1[i0] + (row1[i1] - row1[i0]) * tu;
  return top + (bottom - top) * tv;
}

PeriodicFbm::PeriodicFbm(uint64_t seed, double period, int base_cells, int octaves) {
  // Doubling keeps a whole number of cells in the period, so each octave repeats with it; every
  // octave gets its own seed so that the layers differ.
  for (int k = 0; k < octaves; ++k) octaves_.emplace_back(seed * 131 + k * 7919 + 1, period, base_cells << k);
}

double PeriodicFbm::At(double x, double y) const {
  double sum = 0, weight = 1, total = 0;
  for (const PeriodicNoise& o : octaves_) {
    sum += o.At(x, y) * weight;
    total += weight;
    weight *= 0.5;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or this divides zero
  // by zero.
  return sum / total;
}

PeriodicCells::PeriodicCells(uint64_t seed, double period, int cells, double jitter)
    : period_(period), cells_(cells), fx_(size_t(cells) * cells), fy_(size_t(cells) * cells) {
  Noise n(seed);
  for (size_t i = 0; i < fx_.size(); ++i) {
    // Jitter 0 puts the point in the middle of its cell; 0.8 keeps it between 0.1 and 0.9.
    fx_[i] = 0.5 + (n.Unit() - 0.5) * jitter;
    fy_[i] = 0.5 + (n.Unit() - 0.5) * jitter;
  }
}

CellHit PeriodicCells::At(double x, double y) const {
  double cell = period_ / cells_;
  int i = static_cast<int>(std::floor(x / cell)), j = static_cast<int>(std::floor(y / cell));
  CellHit hit;
  hit.d1 = hit.d2 = 1e9;
  for (int dj = -1; dj <= 1; ++dj)
    for (int di = -1; di <= 1; ++di) {
      int a = i + di, b = j + dj;
      // Only the table lookup wraps. The position below uses the unwrapped a and b, so distances
      // stay correct across the period's border.
      size_t k = size_t(Wrap(b, cells_)) * cells_ + Wrap(a, cells_);
      double px = (a + fx_[k]) * cell, py = (b + fy_[k]) * cell;
      double d = std::hypot(px - x, py - y);
      if (d < hit.d1) {
        // The former nearest point becomes the second nearest before it is overwritten.
        hit.d2 = hit.d1;
        hit.d1 = d;
        hit.px = px;
        hit.py = py;
        hit.id = static_cast<uint32_t>(k);
      } else if (d < hit.d2) {
        hit.d2 = d;
      }
    }
  return hit;
}

void PaintPixels(cairo_t* cr, int w, int h, const std::function<Rgba(double x, double y)>& fn, int ss) {
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(img);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      Rgb sum;
      double cover = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          Rgba p = fn(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss);
          double a = Clamp01(p.a);
          sum = Add(sum, Scale(p.c, a));
          cover += a;
        }
      // With ss = 2, two full samples out of four are enough to paint. Leaving here also keeps a
      // zero cover out of the division below, provided ss is at least 1.
      if (cover < 0.5 * ss * ss) {
        row[x] = 0;
        continue;
      }
      Rgb c = Scale(sum, 1.0 / cover);
      auto ch = [](double v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
      row[x] = 0xff000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  }
  cairo_surface_mark_dirty(img);
  cairo_save(cr);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

void KeyDarkPixels(const Canvas& canvas, int floor) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      uint32_t p = row[x];
      // Cairo stores channels multiplied by alpha, so half-transparent white reads as about 128
      // and turns into opaque mid grey, just as it would look over black.
      int m = static_cast<int>(std::max({(p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu}));
      row[x] = m < floor ? 0 : (p | 0xff000000u);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void Glow(cairo_t* cr, double x, double y, double r, Rgb core, Rgb edge, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, core.r, core.g, core.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, edge.r, edge.g, edge.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb dark) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  // Drops only the local reference; cr holds its own for as long as the gradient is its source.
  cairo_pattern_destroy(p);
}

void SetRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double Hash01(uint64_t seed, int64_t a, int64_t b) {
  // Different odd multipliers keep a and b from being interchangeable, and the unsigned casts make
  // negative values wrap in a defined way.
  Noise n(seed ^ (static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(b) * 0xC2B2AE3D27D4EB4Full));
  return n.Unit();
}

}  // namespace assetgen::world
