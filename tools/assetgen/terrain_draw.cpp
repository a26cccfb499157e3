#include "terrain_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world_draw.h"

namespace assetgen::world {
namespace {

constexpr double kT = kTileSize;

// The corner mask spread over the tile: 1 on upper corners, 0 on lower ones, blended between
// with eased weights (round corner pieces, and no kink where two tiles meet). Along a border it
// depends only on that border's two corners, which is what makes pieces join. The two diagonal
// pieces get a bump in the middle so that their corners meet in a neck.
double CornerBlend(int mask, double x, double y) {
  const double u = SmoothStep(0, 1, x / kT), v = SmoothStep(0, 1, y / kT);
  auto bit = [&](int b) { return (mask & b) ? 1.0 : 0.0; };
  const double top = bit(kTopLeft) + (bit(kTopRight) - bit(kTopLeft)) * u;
  const double bottom = bit(kBottomLeft) + (bit(kBottomRight) - bit(kBottomLeft)) * u;
  double f = top + (bottom - top) * v;
  if (mask == (kTopLeft | kBottomRight) || mask == (kTopRight | kBottomLeft))
    f += 0.3 * std::sin(M_PI * x / kT) * std::sin(M_PI * y / kT);
  return f;
}

// Every field repeats every tile, so the same point of any two tiles' shared border sees the
// same values. All tiles are sampled at the same points, so the fields are worked out once.
constexpr int kSupersample = 2, kSamples = kTileSize * kSupersample;

struct Sample {
  double coast, inner, ground, grain, surf;
  CellHit crown, floe;
  double ridge, ridge_lit;  // crag height and how much its slope faces the light
};

const Sample& SampleAt(double x, double y) {
  static const std::vector<Sample> samples = [] {
    const PeriodicFbm coast(101, kT, 2, 4), inner(102, kT, 2, 4), ground(103, kT, 3, 4), relief(106, kT, 3, 5);
    const PeriodicFbm surf(108, kT, 8, 2);
    const PeriodicNoise grain(104, kT, 40);
    const PeriodicCells crowns(105, kT, 8, 0.9), floes(107, kT, 6, 0.9);
    auto ridge = [&](double px, double py) { return 1 - std::fabs(2 * relief.At(px, py) - 1); };
    std::vector<Sample> v(size_t(kSamples) * kSamples);
    for (int iy = 0; iy < kSamples; ++iy)
      for (int ix = 0; ix < kSamples; ++ix) {
        const double x = (ix + 0.5) / kSupersample, y = (iy + 0.5) / kSupersample;
        Sample& s = v[size_t(iy) * kSamples + ix];
        s.coast = coast.At(x, y);
        s.inner = inner.At(x, y);
        s.ground = ground.At(x, y);
        s.grain = grain.At(x, y);
        s.surf = surf.At(x, y);
        s.crown = crowns.At(x, y);
        s.floe = floes.At(x, y);
        s.ridge = ridge(x, y);
        // Light from the top-left: the slope along the diagonal.
        s.ridge_lit = (ridge(x - 1, y - 1) - ridge(x + 1, y + 1)) * 6.5;
      }
    return v;
  }();
  const int ix = static_cast<int>(x * kSupersample), iy = static_cast<int>(y * kSupersample);
  return samples[size_t(iy) * kSamples + ix];
}

Rgba Clear() { return {{}, 0}; }

Rgb Grass(const Sample& s) {
  Rgb c = Mix(C255(66, 118, 46), C255(92, 140, 54), SmoothStep(0.3, 0.7, s.ground));
  return Scale(c, 0.9 + 0.18 * s.grain);
}

Rgb Snow(const Sample& s) {
  Rgb c = Mix(C255(200, 210, 228), C255(218, 226, 240), SmoothStep(0.3, 0.7, s.ground));
  return Scale(c, 0.95 + 0.08 * s.grain);
}

// Land over water: surf, wet and dry sand, then grass.
Rgba TemperateCoast(double f, const Sample& s) {
  if (f < 0.42) return Clear();
  if (f < 0.47) {
    double foam = SmoothStep(0.43, 0.47, f + 0.04 * (s.surf - 0.5));
    return {Mix(C255(52, 128, 150), C255(210, 236, 238), foam), 1};
  }
  Rgb wet = C255(150, 132, 92), dry = Scale(C255(222, 202, 148), 0.93 + 0.1 * s.grain);
  Rgb sand = Mix(wet, dry, SmoothStep(0.47, 0.52, f));
  return {Mix(sand, Grass(s), SmoothStep(0.57, 0.64, f)), 1};
}

// Snow land over water: ice floes in the water, a dark rocky shore, then snow. `blend` is the
// corner blend alone: floes keep off borders between two sea corners, where the open-sea tile
// beside them would cut them off.
Rgba ArcticCoast(double f, double blend, const Sample& s) {
  if (f < 0.43) {
    const CellHit& h = s.floe;
    double size = Hash01(7, h.id);
    // Plates are the cells shrunk by a crack; only cells near enough the shore carry one.
    if (blend < 0.1 || f < 0.22 + 0.12 * size || h.d2 - h.d1 < 1.6) return Clear();
    double shade = 0.85 + 0.15 * SmoothStep(0, 6, h.d2 - h.d1);
    return {Scale(C255(200, 222, 238), shade), 1};
  }
  Rgb rock = Mix(C255(70, 72, 84), C255(112, 110, 118), s.grain);
  if (f < 0.5) return {rock, 1};
  return {Mix(rock, Snow(s), SmoothStep(0.5, 0.56, f)), 1};
}

Rgb Light(Rgb c, double k) { return k >= 0 ? Mix(c, C255(255, 255, 255), k) : Scale(c, 1 + k); }

// Tree crowns seen from above; their gaps are the dark forest floor.
Rgb Forest(Theme theme, double g, const Sample& s, double x, double y, bool* inside) {
  const CellHit& h = s.crown;
  const double radius = 5.5 + 2.0 * Hash01(3, h.id);
  const double crown = 1 - h.d1 / radius;  // 1 at the middle, 0 at the rim
  *inside = g + 0.3 * (std::max(crown, 0.0) - 0.4) > 0.5;
  if (crown <= 0) return theme == Theme::kArctic ? C255(34, 60, 58) : C255(24, 54, 26);
  // Light from the top-left: the side of the crown facing it is lighter.
  const double lx = (x - h.px) / radius, ly = (y - h.py) / radius;
  const double lit = -0.7 * (lx + ly);
  const double tone = Hash01(4, h.id);
  if (theme == Theme::kArctic) {
    Rgb needles = Mix(C255(30, 70, 60), C255(48, 96, 80), tone);
    Rgb c = Light(needles, 0.25 * lit);
    // Snow lies on the upper, lit part of each crown.
    return Mix(c, C255(226, 236, 248), SmoothStep(0.1, 0.45, lit + 0.3 * crown - 0.2));
  }
  Rgb leaves = Mix(C255(34, 88, 34), C255(70, 122, 40), tone);
  return Light(leaves, 0.35 * lit + 0.25 * (crown - 0.5));
}

// Ridged relief shaded from the top-left: grey-brown crags, or blue glacier ice with crevasses.
Rgb Rock(Theme theme, double g, const Sample& s, bool* inside) {
  *inside = g + 0.45 * (s.ridge - 0.55) > 0.5;
  const double lit = s.ridge_lit;
  if (theme == Theme::kArctic) {
    Rgb ice = Mix(C255(120, 176, 214), C255(190, 226, 246), s.ridge);
    Rgb c = Light(ice, std::clamp(lit * 0.6, -0.35, 0.5));
    if (s.floe.d2 - s.floe.d1 < 1.2 && s.ridge > 0.35) c = C255(40, 82, 130);  // crevasse
    return c;
  }
  Rgb stone = Mix(C255(84, 76, 66), C255(150, 138, 118), s.ridge);
  return Light(stone, std::clamp(lit * 0.8, -0.5, 0.45));
}

Rgba Pixel(const BackTile& t, double x, double y) {
  const Sample& s = SampleAt(x, y);
  const double blend = CornerBlend(t.coast, x, y);
  const double f = blend + 1.3 * (s.coast - 0.5);
  Rgba land = t.theme == Theme::kArctic ? ArcticCoast(f, blend, s) : TemperateCoast(f, s);
  if (t.inner == Inner::kNone || land.a == 0) return land;
  const double g = CornerBlend(t.inner_mask, x, y) + 1.1 * (s.inner - 0.5);
  bool inside = false;
  Rgb over = t.inner == Inner::kForest ? Forest(t.theme, g, s, x, y, &inside) : Rock(t.theme, g, s, &inside);
  if (inside) return {over, 1};
  // A darker rim of ground around forests and crags.
  const double rim = SmoothStep(0.3, 0.5, g);
  return {Scale(land.c, 1 - 0.22 * rim), 1};
}

// ---- Features on plain land, kept clear of the borders so the tile still joins plain land.

void Pond(cairo_t* cr, Rgb water, Rgb rim) {
  cairo_save(cr);
  cairo_translate(cr, 40, 41);
  cairo_scale(cr, 1.25, 1.0);
  cairo_arc(cr, 0, 0, 21, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, rim);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_translate(cr, 40, 41);
  cairo_scale(cr, 1.25, 1.0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 17, 0, 2 * M_PI);
  cairo_restore(cr);
  LinearSource(cr, 20, 24, 60, 60, Mix(water, C255(255, 255, 255), 0.35), water);
  cairo_fill(cr);
}

void Crater(cairo_t* cr, Rgb ground, Rgb burnt) {
  cairo_pattern_t* p = cairo_pattern_create_radial(40, 40, 4, 40, 40, 26);
  Rgb rim_lit = Light(ground, 0.25), inner = Scale(burnt, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, burnt.r, burnt.g, burnt.b);
  cairo_pattern_add_color_stop_rgb(p, 0.85, rim_lit.r, rim_lit.g, rim_lit.b);
  cairo_pattern_add_color_stop_rgba(p, 1, ground.r, ground.g, ground.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 40, 40, 26, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The inner wall facing the light is in shadow, the far one lit.
  cairo_arc(cr, 40, 40, 15, M_PI * 0.75, M_PI * 1.75);
  SetRgb(cr, Scale(burnt, 0.55), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 40, 40, 15, -M_PI * 0.25, M_PI * 0.75);
  SetRgb(cr, Light(burnt, 0.3), 0.8);
  cairo_stroke(cr);
}

void Fields3(cairo_t* cr) {
  const Rgb crops[3] = {C255(206, 184, 86), C255(104, 150, 54), C255(132, 96, 60)};
  for (int i = 0; i < 3; ++i) {
    double x0 = 10 + i * 20;
    cairo_rectangle(cr, x0, 10, 20, 60);
    LinearSource(cr, x0, 10, x0 + 20, 70, Light(crops[i], 0.12), Scale(crops[i], 0.88));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, Scale(crops[i], 0.72), 0.7);
    for (double y = 13; y < 70; y += 4) {  // furrows
      cairo_move_to(cr, x0 + 1, y);
      cairo_line_to(cr, x0 + 19, y);
    }
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 9, 9, 62, 62);  // hedge
  SetRgb(cr, C255(34, 74, 30));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Flowers(cairo_t* cr) {
  const Rgb colours[4] = {C255(250, 226, 80), C255(246, 246, 236), C255(226, 70, 70), C255(170, 110, 220)};
  Noise n(55);
  for (int i = 0; i < 46; ++i) {
    double x = n.Range(9, 71), y = n.Range(9, 71);
    Rgb c = colours[n.Next() % 4];
    SetRgb(cr, Scale(c, 0.6));
    cairo_arc(cr, x + 0.6, y + 0.6, 1.8, 0, 2 * M_PI);
    cairo_fill(cr);
    SetRgb(cr, c);
    cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Flat rocks breaking through the snow, their tops still white.
void Boulders(cairo_t* cr) {
  const double spots[4][3] = {{28, 30, 10}, {52, 24, 7}, {48, 52, 12}, {22, 56, 6}};
  Noise n(56);
  for (const auto& s : spots) {
    std::vector<std::pair<double, double>> outline;
    for (int k = 0; k < 7; ++k) {
      const double a = k * 2 * M_PI / 7, r = s[2] * n.Range(0.7, 1.0);
      outline.push_back({s[0] + r * std::cos(a), s[1] + r * std::sin(a) * 0.8});
    }
    auto path = [&](double dx, double dy) {
      for (size_t k = 0; k < outline.size(); ++k) {
        if (k == 0) cairo_move_to(cr, outline[k].first + dx, outline[k].second + dy);
        else cairo_line_to(cr, outline[k].first + dx, outline[k].second + dy);
      }
      cairo_close_path(cr);
    };
    path(2, 2.5);  // blue shadow on the snow
    SetRgb(cr, C255(140, 152, 182));
    cairo_fill(cr);
    path(0, 0);
    LinearSource(cr, s[0] - s[2], s[1] - s[2], s[0] + s[2], s[1] + s[2], C255(116, 110, 108), C255(52, 50, 58));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    path(-s[2] * 0.25, -s[2] * 0.35);  // the snow lying on top
    SetRgb(cr, C255(228, 234, 246));
    cairo_fill(cr);
    cairo_restore(cr);
    path(0, 0);
    SetRgb(cr, C255(44, 42, 50));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void Drifts(cairo_t* cr) {
  for (int i = 0; i < 5; ++i) {
    double y = 18 + i * 11;
    cairo_move_to(cr, 12, y + 4);
    cairo_curve_to(cr, 28, y - 6, 46, y + 8, 68, y - 2);
    SetRgb(cr, C255(150, 168, 200), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 12, y + 2);
    cairo_curve_to(cr, 28, y - 8, 46, y + 6, 68, y - 4);
    SetRgb(cr, C255(244, 248, 255), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void Crevasse(cairo_t* cr) {
  const double pts[][2] = {{14, 22}, {26, 30}, {32, 28}, {42, 40}, {50, 42}, {58, 54}, {66, 58}};
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    if (pass == 0) {
      SetRgb(cr, C255(150, 200, 232));
      cairo_set_line_width(cr, 7);
    } else {
      SetRgb(cr, C255(24, 52, 96));
      cairo_set_line_width(cr, 3);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void Variant(cairo_t* cr, Theme theme, int variant) {
  if (theme == Theme::kTemperate) {
    switch (variant) {
      case 1: Flowers(cr); break;
      case 2: Fields3(cr); break;
      case 3:
        Pond(cr, C255(34, 96, 140), C255(56, 96, 44));
        break;
      case 4: Crater(cr, C255(84, 120, 50), C255(92, 70, 46)); break;
      default: break;
    }
    return;
  }
  switch (variant) {
    case 1:
      Pond(cr, C255(120, 176, 214), C255(196, 214, 236));
      break;
    case 2: Drifts(cr); break;
    case 3: Boulders(cr); break;
    case 4: Crevasse(cr); break;
    case 5: Crater(cr, C255(200, 210, 230), C255(80, 78, 84)); break;
    default: break;
  }
}

}  // namespace

ItemData BackTileItem(const BackTile& tile) {
  return MakeSingle(kTileSize, kTileSize, [&](cairo_t* cr) {
    PaintPixels(cr, kTileSize, kTileSize, [&](double x, double y) { return Pixel(tile, x, y); }, kSupersample);
    if (tile.variant > 0) Variant(cr, tile.theme, tile.variant);
  });
}

}  // namespace assetgen::world
