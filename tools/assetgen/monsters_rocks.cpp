// The asteroids of monster.dxg, 80 x 160. The turning ones spin about their long (vertical) axis,
// so the outline, and with it the hit mask, stays the same while craters and glowing crystal veins
// travel across the face: 18 cells make one full turn.
#include <cmath>

#include "enemy_kit.h"
#include "monster_designs.h"

namespace assetgen::enemy {
namespace {

using namespace pal;

struct RockShape {
  double cx, cy, half_h, radius;
  uint64_t seed;
  // Fixed bumps on each side keep the outline from looking turned on a lathe.
  double Half(double y, int side) const {
    const double t = (y - cy) / half_h;
    if (std::fabs(t) >= 1) return 0;
    const double base = radius * std::pow(1 - t * t, 0.55);
    const double s = static_cast<double>(seed % 97);
    const double bump = 0.10 * std::sin(t * 7 + s + side * 1.7) + 0.06 * std::sin(t * 15 + s * 0.3 + side) +
                        0.035 * std::sin(t * 31 + s * 0.7 + side * 2.3);
    return base * (1 + bump);
  }
  double Mid(double y) const { return (Half(y, 0) + Half(y, 1)) / 2; }
};

void Outline(cairo_t* cr, const RockShape& s) {
  std::vector<Pt> pts;
  const int n = 28;
  for (int i = 0; i <= n; ++i) {
    const double y = s.cy - s.half_h + 2 * s.half_h * i / n;
    pts.push_back({s.cx + s.Half(y, 1), y});
  }
  for (int i = n - 1; i > 0; --i) {
    const double y = s.cy - s.half_h + 2 * s.half_h * i / n;
    pts.push_back({s.cx - s.Half(y, 0), y});
  }
  Smooth(cr, pts);
}

// A point of the surface at longitude lon (turned by the cell) and height y, seen from the front.
struct Projected {
  double x, y, facing;  // facing: 1 at the centre of the face, 0 at the limb, < 0 behind
};

Projected Project(const RockShape& s, double lon, double y) {
  return {s.cx + s.Mid(y) * std::sin(lon), y, std::cos(lon)};
}

void Crater(cairo_t* cr, const RockShape& s, double lon, double y, double r, Rgb rock) {
  const Projected p = Project(s, lon, y);
  if (p.facing < 0.12) return;
  const double rx = r * p.facing, a = std::min(1.0, p.facing * 1.6);
  cairo_new_path(cr);
  Ellipse(cr, p.x + 0.6, p.y + 0.6, rx + 0.8, r + 0.8);
  Flat(cr, Lighter(rock, 0.3), 0.6 * a);  // the rim catching the light
  cairo_new_path(cr);
  Ellipse(cr, p.x, p.y, rx, r);
  Flat(cr, Darker(rock, 0.45), 0.85 * a);
  cairo_new_path(cr);
  Ellipse(cr, p.x - rx * 0.25, p.y - r * 0.25, rx * 0.55, r * 0.55);
  Flat(cr, Darker(rock, 0.3), 0.7 * a);
}

void Vein(cairo_t* cr, const RockShape& s, double lon, double y0, double len, double wiggle, Rgb glow) {
  const int n = 14;
  Projected prev{};
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const double zig = std::fabs(std::fmod(t * 4, 1.0) - 0.5) * 4 - 1;  // a jagged crack
    const Projected p = Project(s, lon + wiggle * (0.3 * zig + std::sin(t * 3)), y0 + len * t);
    if (i > 0 && p.facing > 0.1 && prev.facing > 0.1) {
      const double a = std::min(1.0, p.facing * 1.5);
      cairo_new_path(cr);
      cairo_move_to(cr, prev.x, prev.y);
      cairo_line_to(cr, p.x, p.y);
      Line(cr, glow, 3, 0.8 * a);
      cairo_new_path(cr);
      cairo_move_to(cr, prev.x, prev.y);
      cairo_line_to(cr, p.x, p.y);
      Line(cr, {1, 0.95, 1}, 1, a);
    }
    prev = p;
  }
}

}  // namespace

void SpinningRock(cairo_t* cr, int cell, bool big) {
  const RockShape shape = big ? RockShape{40, 80, 77, 38, 61} : RockShape{40, 84, 68, 33, 62};
  const Rgb rock = big ? Darker(kRock, 0.75) : Darker(Mix(kRock, kRust, 0.45), 0.85);
  const Rgb glow = big ? kPinkGlow : kGreenGlow;
  const double turn = 2 * kPi * cell / 18;
  cairo_new_path(cr);
  Outline(cr, shape);
  Orb(cr, rock, 1.8);
  cairo_save(cr);
  Outline(cr, shape);
  cairo_clip(cr);
  Noise noise(shape.seed * 7919);
  for (int i = 0; i < 70; ++i) {  // speckles
    const double lon = noise.Range(0, 2 * kPi) + turn, y = noise.Range(shape.cy - shape.half_h, shape.cy + shape.half_h);
    const bool light = noise.Unit() < 0.5;
    const Projected p = Project(shape, lon, y);
    if (p.facing < 0.1) continue;
    cairo_new_path(cr);
    Ellipse(cr, p.x, p.y, 1.3 * p.facing + 0.3, 1.3);
    Flat(cr, light ? Lighter(rock, 0.25) : Darker(rock, 0.6), 0.7);
  }
  for (int i = 0; i < 6; ++i) {  // dark lowlands
    const double lon = noise.Range(0, 2 * kPi) + turn, y = noise.Range(shape.cy - shape.half_h * 0.7, shape.cy + shape.half_h * 0.7);
    const Projected p = Project(shape, lon, y);
    if (p.facing < 0.05) continue;
    const double r = noise.Range(9, 15);
    cairo_new_path(cr);
    Ellipse(cr, p.x, p.y, r * p.facing, r * 1.2);
    Flat(cr, Darker(rock, 0.7), 0.6 * std::min(1.0, p.facing * 1.5));
  }
  const int craters = big ? 24 : 18;
  for (int i = 0; i < craters; ++i) {
    const double lon = noise.Range(0, 2 * kPi) + turn;
    const double y = noise.Range(shape.cy - shape.half_h * 0.8, shape.cy + shape.half_h * 0.8);
    Crater(cr, shape, lon, y, noise.Range(3, big ? 8 : 7), rock);
  }
  for (int i = 0; i < 4; ++i) {
    const double lon = noise.Range(0, 2 * kPi) + turn;
    const double y = noise.Range(shape.cy - shape.half_h * 0.7, shape.cy + shape.half_h * 0.1);
    Vein(cr, shape, lon, y, noise.Range(30, 60), noise.Range(0.15, 0.35), glow);
  }
  // Terminator: the right side turns away from the light.
  cairo_pattern_t* shade = cairo_pattern_create_linear(shape.cx - shape.radius, 0, shape.cx + shape.radius, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0.55, 0.04, 0.045, 0.09, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.04, 0.045, 0.09, 0.5);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  Shine(cr, shape.cx - shape.radius * 0.45, shape.cy - shape.half_h * 0.55, 5, 9, 0.3);
}

namespace {

// One tongue of the comet's plasma tail, from its root at (x, y) up to its tip.
void Tongue(cairo_t* cr, double x, double y, double w, double len) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y - len * 0.6, x - w * 0.3, y - len, x, y - len);
  cairo_curve_to(cr, x + w * 0.3, y - len, x + w / 2, y - len * 0.6, x + w / 2, y);
  cairo_close_path(cr);
}

struct TongueShape {
  double x, w, len;
};
constexpr TongueShape kTongues[] = {{19, 30, 70}, {30, 30, 96}, {40, 30, 106}, {50, 30, 90}, {61, 30, 66}};

}  // namespace

void Comet(cairo_t* cr, int cell) {
  const RockShape shape{40, 118, 38, 34, 60};
  const double root = 110;
  auto tail = [&] {
    for (const TongueShape& t : kTongues) Tongue(cr, t.x, root, t.w, t.len);
  };
  cairo_new_path(cr);
  tail();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, root, 0, root - 106);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.25, kPinkGlow.r, kPinkGlow.g, kPinkGlow.b);
  cairo_pattern_add_color_stop_rgb(g, 0.65, kMagenta.r * 0.85, kMagenta.g * 0.8, kMagenta.b * 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, kViolet.r, kViolet.g, kViolet.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Bright knots stream up the tongues; one loop of the eight cells moves them 100 px.
  cairo_save(cr);
  tail();
  cairo_clip(cr);
  for (int k = 0; k < 4; ++k) {
    const double y = root - std::fmod(cell * 12.5 + k * 25.0, 100.0);
    for (const TongueShape& t : kTongues) {
      if (root - y > t.len * 0.9) continue;
      cairo_new_path(cr);
      Ellipse(cr, t.x, y - ((int(t.x) / 11 + k) % 2) * 12, t.w * 0.1, 12);
      Flat(cr, {1, 0.85, 1}, 0.45 * (1 - (root - y) / 120));
    }
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  Outline(cr, shape);
  Orb(cr, Mix(kRock, kViolet, 0.35), 1.8);
  cairo_save(cr);
  Outline(cr, shape);
  cairo_clip(cr);
  Noise noise(60);
  for (int i = 0; i < 10; ++i) {
    const double lon = noise.Range(-1.2, 1.2), y = noise.Range(90, 148);
    Crater(cr, shape, lon, y, noise.Range(3, 7), Mix(kRock, kViolet, 0.35));
  }
  Vein(cr, shape, -0.5, 96, 40, 0.4, kPinkGlow);
  cairo_restore(cr);
  Glow(cr, 30, 100, 6, kPinkGlow, 0.55 + 0.45 * std::cos(2 * kPi * cell / 8));  // a glint of ice
  Shine(cr, 26, 96, 5, 4, 0.35);
}

}  // namespace assetgen::enemy
