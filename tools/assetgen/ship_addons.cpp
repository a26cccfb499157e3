// The ship's add-ons, each at levels 1..3, drawn in ship coordinates so they sit over the body
// (the weapon beneath it). Each level adds visibly to the one before.
#include <algorithm>
#include <cmath>
#include <vector>

#include "player_draw.h"
#include "ship_parts.h"

namespace assetgen::ship {

using namespace player;

namespace {

constexpr double kAxis = 40;
constexpr Rgb kPlate{0.50, 0.56, 0.66};
constexpr Rgb kCell{0.78, 1.0, 0.30};

double Mirror(double x) { return 2 * kAxis - x; }

// An engine bell from y0 (narrow, at the hull) to y1 (wide), centred on cx.
void Nozzle(cairo_t* cr, double cx, double y0, double y1, double w0, double w1) {
  Polygon(cr, {{cx - w0 / 2, y0}, {cx + w0 / 2, y0}, {cx + w1 / 2, y1}, {cx - w1 / 2, y1}});
  ShadedFill(cr, kGunmetal, 0.8);
  cairo_save(cr);
  cairo_translate(cr, cx, y1 - 0.6);
  cairo_scale(cr, w1 / 2 - 0.8, 1.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, Darker(kGunmetal, 0.6));
  cairo_fill(cr);
}

// A solid exhaust flame hanging down from (cx, y): white at the nozzle, the accent flame colour
// further out. Solid so that the colour key keeps its whole shape.
void Flame(cairo_t* cr, double cx, double y, double w, double len, const Accent& a) {
  cairo_move_to(cr, cx - w / 2, y);
  cairo_curve_to(cr, cx - w / 2, y + len * 0.5, cx - w * 0.15, y + len * 0.8, cx, y + len);
  cairo_curve_to(cr, cx + w * 0.15, y + len * 0.8, cx + w / 2, y + len * 0.5, cx + w / 2, y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx, y, cx, y + len);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.35, a.flame.r, a.flame.g, a.flame.b);
  cairo_pattern_add_color_stop_rgb(p, 1, a.main.r * 0.8, a.main.g * 0.8, a.main.b * 0.8);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Rivet(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 0.8, 0, 2 * M_PI);
  SetRgb(cr, Lighter(kPlate, 0.6));
  cairo_fill(cr);
}

// An armour plate: a polygon in plate metal with an accent edge line and rivets at its corners.
void Plate(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, const Accent& a, bool rivets) {
  Polygon(cr, pts);
  ShadedFillPreserve(cr, kPlate);
  SetRgb(cr, Darker(a.deep, 0.3));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  if (!rivets) return;
  double cx = 0, cy = 0;
  for (auto& p : pts) cx += p.first, cy += p.second;
  cx /= pts.size(), cy /= pts.size();
  for (auto& p : pts) Rivet(cr, p.first + (cx - p.first) * 0.28, p.second + (cy - p.second) * 0.28);
}

std::vector<std::pair<double, double>> Mirrored(std::vector<std::pair<double, double>> pts) {
  for (auto& p : pts) p.first = Mirror(p.first);
  return pts;
}

}  // namespace

void DrawEngine(cairo_t* cr, int player, int level) {
  const Accent a = PlayerAccent(player);
  // Level 1: twin bells; level 2: bigger bells under a cowling; level 3: plus wing boosters.
  const double w0 = 3.5 + level, w1 = 4.5 + 1.2 * level, len = 2.5 + 1.5 * level;
  const double bottom = std::min(79.0 - len, 72.5 + 0.8 * level);
  if (level >= 3) {
    for (double x : {23.0, 57.0}) {
      RoundedRect(cr, x - 3, 52, 6, 15, 3);
      ShadedFill(cr, kSteelDark, 0.8);
      RoundedRect(cr, x - 1, 54, 2, 6, 1);
      SetRgb(cr, a.main);
      cairo_fill(cr);
      Nozzle(cr, x, 66, 70, 4, 5.5);
      Flame(cr, x, 70, 4.5, 7, a);
    }
  }
  if (level >= 2) {
    Polygon(cr, {{32, 58}, {48, 58}, {49.5, 67}, {30.5, 67}});
    ShadedFill(cr, kSteelDark, 0.8);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, 34 + i * 5, 60, 2.4, 4.5);
      SetRgb(cr, Mix(a.deep, kNavy, 0.2));
      cairo_fill(cr);
    }
  }
  for (double x : {35.0, 45.0}) {
    Nozzle(cr, x, 66, bottom, w0, w1);
    Flame(cr, x, bottom, w1 - 1, std::min(len, 79.5 - bottom), a);
  }
}

void DrawArmour(cairo_t* cr, int player, int level) {
  const Accent a = PlayerAccent(player);
  // Level 1: belly plate; level 2: plus wing-root plates; level 3: plus nose cap and edge armour.
  if (level >= 3) {
    for (bool right : {true, false}) {
      std::vector<std::pair<double, double>> edge = {{48.5, 33}, {52.5, 33.5}, {72.5, 53}, {72.5, 58}, {68.5, 56}};
      Plate(cr, right ? edge : Mirrored(edge), a, false);
    }
    Plate(cr, {{40, 5.5}, {43.5, 13}, {42, 17}, {38, 17}, {36.5, 13}}, a, false);
  }
  if (level >= 2) {
    for (bool right : {true, false}) {
      std::vector<std::pair<double, double>> root = {{47.5, 38}, {54, 44}, {54, 62}, {47.5, 63}};
      Plate(cr, right ? root : Mirrored(root), a, true);
    }
  }
  const double grow = level >= 2 ? 1.5 : 0;
  Plate(cr, {{34.5 - grow, 39}, {45.5 + grow, 39}, {45.5 + grow, 52}, {40, 57 + grow}, {34.5 - grow, 52}}, a, true);
  // The chevron on the belly plate in the player's colour.
  cairo_move_to(cr, 36.5, 44);
  cairo_line_to(cr, 40, 47.5);
  cairo_line_to(cr, 43.5, 44);
  SetRgb(cr, a.main);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void DrawWeapon(cairo_t* cr, int player, int level) {
  const Accent a = PlayerAccent(player);
  // Under-wing cannons at x 24 and 56. Their muzzles reach forward of the wing with the level;
  // the emitter glows where this player's side shots start (behind the wing for player 1, ahead
  // of it for player 2).
  const double muzzle = 32 - 4 * level;
  const double emitter_y = player == 0 ? 70 : 38;
  for (double x : {24.0, 56.0}) {
    const double breech_w = 4 + 1.5 * level;
    RoundedRect(cr, x - breech_w / 2, 61, breech_w, 10 + 2 * level, breech_w / 2);
    ShadedFill(cr, kSteelDark, 0.8);
    if (level >= 3) {
      Barrel(cr, x - 2.2, 66, x - 2.2, muzzle, 2.8, kSteelDark);
      Barrel(cr, x + 2.2, 66, x + 2.2, muzzle + 2, 2.8, kSteelDark);
    } else {
      Barrel(cr, x, 66, x, muzzle, 2.6 + 1.2 * level, kSteelDark);
    }
    // Cooling rings on the part ahead of the wing.
    for (int i = 1; i < level; ++i) {
      RoundedRect(cr, x - 3.2, muzzle + 4 + 4 * i, 6.4, 1.6, 0.8);
      ShadedFill(cr, a.deep, 0);
    }
    Glow(cr, x, emitter_y, 2.6 + 0.6 * level, a.main);
  }
}

void DrawWings(cairo_t* cr, int player, int level) {
  const Accent a = PlayerAccent(player);
  for (bool right : {true, false}) {
    auto side = [&](std::vector<std::pair<double, double>> pts) { return right ? pts : Mirrored(pts); };
    // Level 1: tip fins; level 2: a longer swept tip; level 3: a broad extension with a tip pod.
    std::vector<std::pair<double, double>> ext;
    if (level == 1) ext = {{68, 52.5}, {74, 57}, {74.5, 66}, {69, 64.5}};
    if (level == 2) ext = {{63, 47.5}, {76, 57}, {76.5, 69}, {66, 65}};
    if (level == 3) ext = {{58, 43}, {76, 55}, {77, 71}, {62, 66}};
    Polygon(cr, side(ext));
    ShadedFill(cr, Mix(kSteelDark, kSteel, 0.5), 1.0);
    // Accent band along the extension's outer edge.
    std::vector<std::pair<double, double>> band = {
        {ext[1].first - 2.5, ext[1].second - 0.5}, ext[1], ext[2], {ext[2].first - 2.5, ext[2].second - 1}};
    Polygon(cr, side(band));
    ShadedFill(cr, a.main, 0);
    if (level >= 2) {
      // A chevron on the extension.
      auto c = side({{ext[0].first + 3, ext[0].second + 6}, {ext[1].first - 4, ext[1].second + 4},
                     {ext[1].first - 4, ext[1].second + 7}, {ext[0].first + 3, ext[0].second + 9}});
      Polygon(cr, c);
      ShadedFill(cr, a.deep, 0);
    }
    if (level == 3) {
      auto pod = side({{76.5, 46}, {78, 50}, {78, 73}, {75, 73}, {75, 50}});
      Polygon(cr, pod);
      ShadedFill(cr, kSteel, 0.8);
      const double px = right ? 76.5 : Mirror(76.5);
      Glow(cr, px, 49, 2.2, a.main);
    }
  }
}

void DrawRearGun(cairo_t* cr, int player, int level) {
  const Accent a = PlayerAccent(player);
  // A turret on the tail with its barrel(s) pointing back to where the rear shot leaves (y 80).
  const double r = 2.5 + level;
  if (level >= 2) {
    Polygon(cr, {{40 - r - 2, 62}, {40 + r + 2, 62}, {40 + r, 70}, {40 - r, 70}});
    ShadedFill(cr, kSteelDark, 0.8);
  }
  if (level >= 3) {
    Barrel(cr, 38.4, 62, 38.4, 78.5, 2.4, kGunmetal);
    Barrel(cr, 41.6, 62, 41.6, 78.5, 2.4, kGunmetal);
  } else {
    Barrel(cr, 40, 62, 40, 75 + 1.5 * level, 1.8 + 0.9 * level, kGunmetal);
  }
  cairo_arc(cr, 40, 61, r, 0, 2 * M_PI);
  ShadedFill(cr, kSteel, 0.9);
  cairo_arc(cr, 40, 61, r * 0.5, 0, 2 * M_PI);
  SetRgb(cr, level >= 3 ? a.flame : a.main);
  cairo_fill(cr);
}

void DrawDiagonalGun(cairo_t* cr, int player, int level) {
  const Accent a = PlayerAccent(player);
  // Shoulder turrets firing out at 45 degrees: up from level 1, also down from level 2.
  const double r = 2.4 + 0.7 * level, len = 7 + level;
  for (double side : {1.0, -1.0}) {
    const double cx = kAxis + side * 10.5, cy = 33;
    auto barrel = [&](double dy, double offset) {
      const double ox = offset * 0.7, oy = offset * 0.7 * side * dy;
      Barrel(cr, cx + ox, cy - oy, cx + side * len * 0.71 + ox, cy + dy * len * 0.71 - oy, 2.0 + 0.2 * level,
             kGunmetal);
    };
    if (level >= 2) barrel(+1, 0);
    if (level >= 3) {
      barrel(-1, 1.3);
      barrel(-1, -1.3);
    } else {
      barrel(-1, 0);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    ShadedFill(cr, kSteel, 0.9);
    cairo_arc(cr, cx, cy, r * 0.45, 0, 2 * M_PI);
    SetRgb(cr, a.main);
    cairo_fill(cr);
  }
}

void DrawEnergyCells(cairo_t* cr, int level) {
  // Glowing capsules on the wings, one more pair per level.
  const double xs[3] = {57, 62.5, 52};
  const double tops[3] = {48.5, 53, 45};
  for (double side : {1.0, -1.0}) {
    auto x = [&](double v) { return kAxis + side * (v - kAxis); };
    const int n = level == 1 ? 1 : level;
    for (int i = 0; i < n; ++i) {
      const int k = level == 2 ? (i == 0 ? 0 : 2) : i;
      const double cx = x(xs[k]), top = tops[k];
      RoundedRect(cr, cx - 2.4, top, 4.8, 10, 2.2);
      ShadedFill(cr, kGunmetal, 0.7);
      RoundedRect(cr, cx - 1.5, top + 1.5, 3, 7, 1.4);
      ShadedFillPreserve(cr, kCell);
      cairo_new_path(cr);
      Spark(cr, cx - 0.5, top + 3, 0.6);
    }
  }
}

}  // namespace assetgen::ship
