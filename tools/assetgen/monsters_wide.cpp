// The wide enemies, kinds 80..90 (monsterbreit.dxg), 160 x 80, one cell. Each fires pairs of shots
// from near x 8 and x 128 of its top edge, so every design carries gun turrets there (mirrored at
// x 32 and x 152 to keep the ship symmetric).
//
// Space: the cruisers 80, 82, 83 and the manta carriers 81, 86, 87; the thief 84. Earth: the
// flying-wing bombers 85, 90 and the twin-hull airships 88, 89.
#include <cmath>

#include "assetgen.h"
#include "enemy_kit.h"

namespace assetgen {
namespace {

using namespace enemy;
using namespace enemy::pal;

constexpr double kAxis = 80;
constexpr double kGunX[2] = {8, 32};  // and their mirror images at 152 and 128

void Turret(cairo_t* cr, double x, double y, double r, Rgb c) {
  Barrel(cr, x, y, 0, 1, r + 6, r * 0.55, kGunmetal);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  Orb(cr, c, 1.2);
  Eye(cr, x, y - r * 0.15, r * 0.22, kRed);
}

void Turrets(cairo_t* cr, double y_outer, double y_inner, Rgb c) {
  Mirrored(cr, kAxis, [&] {
    Turret(cr, kGunX[0], y_outer, 6.5, c);
    Turret(cr, kGunX[1], y_inner, 6.5, c);
  });
}

struct Livery {
  Rgb hull, trim, lights;
};

// Kinds 80, 82, 83: a broad wedge with its gun deck across the stern.
void Cruiser(cairo_t* cr, const Livery& l, int armour) {
  auto hull = [&] {
    MirrorPoly(cr, kAxis, {{80, 3}, {140, 3}, {157, 8}, {158, 25}, {146, 34}, {118, 44}, {100, 64}, {88, 77}, {80, 79}});
  };
  cairo_new_path(cr);
  hull();
  Solid(cr, l.hull, 1.8);
  cairo_save(cr);
  hull();
  cairo_clip(cr);
  Mirrored(cr, kAxis, [&] {
    cairo_new_path(cr);
    Poly(cr, {{100, 28}, {150, 20}, {152, 28}, {110, 40}});
    Flat(cr, l.trim, 0.9);
    for (int i = 0; i < armour; ++i) {
      cairo_new_path(cr);
      Poly(cr, {{92, 40.0 + i * 9}, {112 - i * 4.0, 38.0 + i * 9}, {104 - i * 4.0, 46.0 + i * 9}, {90, 48.0 + i * 9}});
      Solid(cr, Darker(l.hull, 0.8), 1);
    }
  });
  cairo_restore(cr);
  cairo_new_path(cr);
  MirrorSmooth(cr, kAxis, {{80, 10}, {92, 14}, {96, 34}, {90, 56}, {80, 66}});  // the bridge tower
  Solid(cr, Lighter(l.hull, 0.12));
  for (int i = 0; i < 4; ++i) Glow(cr, 62 + i * 12, 6, 4, l.lights, 0.9);  // drive vents along the stern
  for (double y : {28.0, 38.0}) {
    cairo_new_path(cr);
    RoundRect(cr, 72, y, 16, 4, 2);
    Flat(cr, l.lights);
  }
  Eye(cr, 80, 56, 3.5, kRed);
  Turrets(cr, 14, 12, Lighter(l.hull, 0.2));
  Shine(cr, 40, 9, 14, 2.5, 0.4);
}

// Kinds 81, 86, 87: a living carrier that sways as it sinks, gun pods on its wing tips.
void Manta(cairo_t* cr, const Livery& l, bool armoured) {
  cairo_new_path(cr);
  cairo_move_to(cr, 80, 16);
  cairo_curve_to(cr, 82, 10, 76, 6, 79, 1);
  Line(cr, Darker(l.hull, 0.6), 3);
  auto body = [&] {
    MirrorSmooth(cr, kAxis, {{80, 12}, {104, 14}, {132, 10}, {157, 6}, {150, 24}, {128, 40}, {108, 54}, {96, 70}, {80, 76}});
  };
  cairo_new_path(cr);
  body();
  Solid(cr, l.hull, 1.8);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  Mirrored(cr, kAxis, [&] {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, 92, 24 + i * 12);
      cairo_curve_to(cr, 110, 22 + i * 10, 130, 16 + i * 6, 152, 10 + i * 3);
      Line(cr, i == 1 ? l.lights : Darker(l.hull, 0.55), i == 1 ? 1.8 : 2.5);
    }
    if (armoured) {
      cairo_new_path(cr);
      Poly(cr, {{96, 30}, {124, 24}, {118, 36}, {96, 44}});
      Solid(cr, l.trim, 1);
    }
  });
  cairo_restore(cr);
  cairo_new_path(cr);
  MirrorSmooth(cr, kAxis, {{80, 26}, {92, 32}, {94, 56}, {86, 70}, {80, 72}});
  Orb(cr, l.trim);
  Glow(cr, 80, 44, 10, l.lights, 0.9);
  Eye(cr, 73, 62, 3.5, kYellow);
  Eye(cr, 87, 62, 3.5, kYellow);
  Turrets(cr, 12, 16, l.trim);
  Shine(cr, 44, 12, 12, 2.5, 0.4);
}

// Kind 84: steals credit while it sways above the players.
void Thief(cairo_t* cr) {
  const Rgb gold{0.95, 0.74, 0.22};
  auto wings = [&] {
    MirrorPoly(cr, kAxis, {{80, 20}, {108, 14}, {150, 4}, {158, 12}, {152, 24}, {118, 40}, {98, 50}, {80, 52}});
  };
  cairo_new_path(cr);
  wings();
  Solid(cr, Darker(kViolet, 0.75), 1.8);
  cairo_save(cr);
  wings();
  cairo_clip(cr);
  Mirrored(cr, kAxis, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 22);
    cairo_line_to(cr, 152, 10);
    Line(cr, gold, 2);
    for (int i = 0; i < 3; ++i) {  // coins stacked in the wing holds
      cairo_new_path(cr);
      Ellipse(cr, 112 + i * 12, 28 - i * 3, 4.5, 3);
      Orb(cr, gold, 1);
    }
  });
  cairo_restore(cr);
  // The tractor scoop under the nose: a horseshoe magnet, poles down, that pulls the money in.
  cairo_new_path(cr);
  cairo_arc(cr, 80, 56, 18, kPi, 2 * kPi);
  cairo_line_to(cr, 98, 70);
  cairo_line_to(cr, 89, 70);
  cairo_line_to(cr, 89, 56);
  cairo_arc_negative(cr, 80, 56, 9, 0, kPi);
  cairo_line_to(cr, 71, 70);
  cairo_line_to(cr, 62, 70);
  cairo_close_path(cr);
  Solid(cr, kMagenta, 1.4);
  Mirrored(cr, kAxis, [&] {
    cairo_new_path(cr);
    cairo_rectangle(cr, 89, 69, 9, 7);
    Solid(cr, {0.92, 0.92, 0.95}, 1);
  });
  Glow(cr, 80, 66, 6, kYellow, 0.9);
  cairo_new_path(cr);
  MirrorSmooth(cr, kAxis, {{80, 6}, {94, 12}, {98, 28}, {92, 42}, {80, 46}});
  Orb(cr, kPurple);
  cairo_new_path(cr);
  RoundRect(cr, 64, 22, 32, 9, 4);  // the bandit's mask
  Flat(cr, kNavy);
  Eye(cr, 72, 26.5, 2.6, kYellow);
  Eye(cr, 88, 26.5, 2.6, kYellow);
  cairo_save(cr);  // a coin sign on the hood
  cairo_set_source_rgb(cr, gold.r, gold.g, gold.b);
  TextCentred(cr, "$", 11, 80, 14);
  cairo_restore(cr);
  Turrets(cr, 12, 12, Darker(kViolet, 0.9));
  Shine(cr, 72, 10, 6, 2.5, 0.5);
}

// Kinds 85, 90: a flying-wing bomber with a saw-toothed trailing edge.
void FlyingWingBomber(cairo_t* cr, const Livery& l) {
  auto wing = [&] {
    MirrorPoly(cr, kAxis, {{80, 22}, {100, 30}, {116, 20}, {132, 28}, {158, 10}, {158, 20}, {104, 58}, {86, 74}, {80, 76}});
  };
  cairo_new_path(cr);
  wing();
  Solid(cr, l.hull, 1.8);
  cairo_save(cr);
  wing();
  cairo_clip(cr);
  Mirrored(cr, kAxis, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 96, 56);
    cairo_line_to(cr, 156, 16);
    Line(cr, l.trim, 3);
    for (double x : {98.0, 108.0}) {
      cairo_new_path(cr);
      RoundRect(cr, x, 30, 7, 12, 2);  // engine intakes
      Flat(cr, Darker(l.hull, 0.45));
    }
  });
  cairo_restore(cr);
  Mirrored(cr, kAxis, [&] { Glow(cr, 103, 29, 4, kOrange, 0.9); });
  Canopy(cr, 80, 60, 7, 6);
  cairo_new_path(cr);
  RoundRect(cr, 70, 32, 20, 18, 3);  // bomb bay
  Flat(cr, Darker(l.hull, 0.5));
  Eye(cr, 80, 41, 2.5, kRed);
  Turrets(cr, 14, 18, l.trim);
  Shine(cr, 52, 22, 10, 2.5, 0.4);
}

// Kinds 88, 89: twin gas envelopes carrying an armoured gondola.
void Airship(cairo_t* cr, const Livery& l) {
  for (double y : {24.0, 54.0}) {  // girders between the envelopes
    cairo_new_path(cr);
    cairo_rectangle(cr, 40, y, 80, 6);
    Solid(cr, kGunmetal, 1.2);
  }
  Mirrored(cr, kAxis, [&] {
    Propeller(cr, 62, 24, 9, 3, 0.6, kGunmetal);
    cairo_new_path(cr);
    MirrorPoly(cr, 30, {{30, 1}, {44, 4}, {42, 16}, {30, 16}});  // tail fins
    Solid(cr, l.trim, 1);
    auto envelope = [&] { MirrorSmooth(cr, 30, {{30, 3}, {41, 9}, {47, 32}, {45, 58}, {37, 73}, {30, 78}}); };
    cairo_new_path(cr);
    envelope();
    Orb(cr, l.hull, 1.6);
    cairo_save(cr);
    envelope();
    cairo_clip(cr);
    for (double dx : {-9.0, 0.0, 9.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 30 + dx * 0.4, 2);
      cairo_curve_to(cr, 30 + dx * 1.4, 26, 30 + dx * 1.4, 56, 30 + dx * 0.5, 78);
      Line(cr, Darker(l.hull, 0.6), 1.2, 0.8);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 10, 40, 40, 5);
    Flat(cr, l.trim, 0.85);
    cairo_restore(cr);
  });
  cairo_new_path(cr);
  MirrorSmooth(cr, kAxis, {{80, 18}, {94, 24}, {96, 50}, {88, 68}, {80, 72}});
  Solid(cr, kGunmetal);
  for (int i = 0; i < 3; ++i) Canopy(cr, 80, 34 + i * 10, 4, 3);
  Eye(cr, 80, 64, 2.5, kRed);
  Turrets(cr, 14, 12, l.trim);
}

void MakeMonsterBreit(const Output& out) {
  std::vector<ItemData> items;
  auto add = [&](const std::function<void(cairo_t*)>& draw) { items.push_back(MakeSingle(160, 80, draw)); };
  add([](cairo_t* cr) { Cruiser(cr, {kPurple, kAcid, kGreenGlow}, 1); });
  add([](cairo_t* cr) { Manta(cr, {kViolet, kMagenta, kPinkGlow}, false); });
  add([](cairo_t* cr) { Cruiser(cr, {kMagenta, kViolet, kYellow}, 2); });
  add([](cairo_t* cr) { Cruiser(cr, {kTeal, kPurple, kGreenGlow}, 3); });
  add(Thief);
  add([](cairo_t* cr) { FlyingWingBomber(cr, {kOlive, kKhaki, kOrange}); });
  add([](cairo_t* cr) { Manta(cr, {kMagenta, kViolet, kYellow}, false); });
  add([](cairo_t* cr) { Manta(cr, {kAcid, kViolet, kGreenGlow}, true); });
  add([](cairo_t* cr) { Airship(cr, {kKhaki, kOlive, kOrange}); });
  add([](cairo_t* cr) { Airship(cr, {kRust, kGunmetal, kOrange}); });
  add([](cairo_t* cr) { FlyingWingBomber(cr, {kGunmetal, kRust, kOrange}); });
  WriteList(out, "monsterbreit", items);
}

}  // namespace

REGISTER_GENERATOR("monsterbreit", MakeMonsterBreit);

}  // namespace assetgen
