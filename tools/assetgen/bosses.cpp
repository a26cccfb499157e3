// The two bosses (dxboss.dxg): 8 cells of 160 x 160 each, drawn by the game's animation clock. The
// guns fire their drop shots on cells 0 (left gun) and 4 (right gun), so those cells show the
// muzzle flash; it stays inside the gun's muzzle bell, which every cell shares, so no cell leaves
// the hit mask of cell 0. Shots leave the bottom edge near y 150; the space boss's guns stand at
// x 11 and 146, the earth boss's at x 32 and 127.
#include <cmath>

#include "assetgen.h"
#include "enemy_kit.h"

namespace assetgen {
namespace {

using namespace enemy;
using namespace enemy::pal;

constexpr int kCells = 8;
double Phase(int cell) { return 2 * kPi * cell / kCells; }

// The bell at a gun's mouth, centred on x, from y_top down to the cell's bottom edge.
void Bell(cairo_t* cr, double x, double y_top, double w) {
  MirrorPoly(cr, x, {{x, y_top}, {x + w * 0.32, y_top}, {x + w * 0.5, 158}, {x, 158}});
}

// Dark bore with a dim ember, or the muzzle flash when the gun fires in this cell.
void Muzzle(cairo_t* cr, double x, double y_top, double w, Rgb metal, bool firing) {
  cairo_new_path(cr);
  Bell(cr, x, y_top, w);
  Solid(cr, Lighter(metal, 0.15), 1.4);
  cairo_save(cr);
  Bell(cr, x, y_top, w);
  cairo_clip(cr);
  if (firing) {
    Glow(cr, x, 160, w * 0.9, kOrange, 1);
    Glow(cr, x, 154, w * 0.45, kYellow, 1);
    for (int i = -2; i <= 2; ++i) {  // flame tongues bursting downwards
      cairo_new_path(cr);
      Flame(cr, x + i * w * 0.14, y_top + 3, w * 0.18, 158 - y_top, 1);
    }
  } else {
    cairo_new_path(cr);
    Ellipse(cr, x, 155, w * 0.3, 4);
    Flat(cr, kNavy);
    Glow(cr, x, 155, w * 0.2, kRed, 0.6);
  }
  cairo_restore(cr);
}

// A row of red lamps chasing along a line; `offset` shifts the chase for each row.
void LampRow(cairo_t* cr, Pt a, Pt b, int n, int cell, int offset, double r = 1.8) {
  for (int i = 0; i < n; ++i) {
    const double t = n > 1 ? double(i) / (n - 1) : 0.5;
    const bool lit = (i + offset + cell) % 4 == 0;
    Eye(cr, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, r, kRed, lit ? 1.0 : 0.2);
  }
}

// --- the space boss: a dark mothership with a burning eye and two cannon arms ------------------

constexpr double kSpaceAxis = 78.5;  // halfway between the guns' shots at x 11 and 146

void SpaceBoss(cairo_t* cr, int cell) {
  const Rgb metal = kBossMetal, trim = Mix(kBossMetal, kViolet, 0.5);
  const double pulse = 0.75 + 0.25 * std::cos(Phase(cell));
  Mirrored(cr, kSpaceAxis, [&] {
    // Spines on the crown.
    for (int i = 0; i < 3; ++i) {
      const double x = 92 + i * 14;
      cairo_new_path(cr);
      Poly(cr, {{x - 5, 16.0 + i * 4}, {x + 2, 2.0 + i * 3}, {x + 5, 16.0 + i * 6}});
      Solid(cr, Lighter(metal, 0.1), 1.2);
    }
    // Cannon arm: shoulder to the gun at x 146.
    cairo_new_path(cr);
    Poly(cr, {{112, 40}, {146, 48}, {158, 70}, {156, 140}, {136, 140}, {134, 96}, {116, 84}});
    Solid(cr, metal, 1.8);
    cairo_new_path(cr);
    Poly(cr, {{140, 64}, {152, 72}, {150, 132}, {142, 132}});
    Flat(cr, Darker(metal, 0.6));
    LampRow(cr, {146, 78}, {146, 126}, 5, cell, 0);
    // Volley racks on the arm's inner face.
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      RoundRect(cr, 120 + i * 5, 104 + i * 8, 10, 5, 2);
      Solid(cr, trim, 1);
    }
  });
  auto hull = [&] {
    MirrorPoly(cr, kSpaceAxis, {{kSpaceAxis, 6}, {98, 10}, {118, 22}, {128, 46}, {122, 74}, {106, 100}, {94, 124},
                                {86, 142}, {kSpaceAxis, 150}});
  };
  cairo_new_path(cr);
  hull();
  Solid(cr, metal, 2);
  cairo_save(cr);
  hull();
  cairo_clip(cr);
  Mirrored(cr, kSpaceAxis, [&] {
    for (int i = 0; i < 4; ++i) {  // armour plates down the flanks
      cairo_new_path(cr);
      Poly(cr, {{96, 20.0 + i * 26}, {122 - i * 6.0, 30.0 + i * 24}, {116 - i * 7.0, 46.0 + i * 22}, {94, 38.0 + i * 26}});
      Solid(cr, Lighter(metal, 0.08), 1.2);
    }
    LampRow(cr, {100, 26}, {118, 40}, 3, cell, 1);
    LampRow(cr, {96, 96}, {88, 128}, 4, cell, 2);
  });
  // Energy conduits feeding the eye, brightening in step with it.
  for (double dx : {-10.0, 10.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kSpaceAxis + dx, 96);
    cairo_line_to(cr, kSpaceAxis + dx * 0.5, 140);
    Line(cr, Mix(kMagenta, kRed, 0.5), 3, 0.5 + 0.5 * pulse);
  }
  cairo_restore(cr);
  Mirrored(cr, kSpaceAxis, [&] {  // shoulder domes
    cairo_new_path(cr);
    cairo_arc(cr, 126, 44, 15, 0, 2 * kPi);
    Orb(cr, trim, 1.6);
    Eye(cr, 126, 44, 4.5, kRed, 0.6 + 0.4 * std::cos(Phase(cell) - 1.5));
  });
  // The eye.
  cairo_new_path(cr);
  cairo_arc(cr, kSpaceAxis, 62, 24, 0, 2 * kPi);
  Solid(cr, trim, 1.8);
  cairo_new_path(cr);
  Ellipse(cr, kSpaceAxis, 62, 18, 13);
  Flat(cr, kNavy);
  cairo_new_path(cr);
  Ellipse(cr, kSpaceAxis, 62, 16, 11);
  cairo_pattern_t* g = cairo_pattern_create_radial(kSpaceAxis, 62, 0, kSpaceAxis, 62, 16);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.9 * pulse, 0.4 * pulse);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 0.25, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.05, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  Ellipse(cr, kSpaceAxis, 62, 2.5, 10);
  Flat(cr, kNavy);
  Shine(cr, kSpaceAxis - 8, 55, 4, 2.5, 0.7);
  // Escort hatch at the lower tip.
  cairo_new_path(cr);
  RoundRect(cr, kSpaceAxis - 7, 128, 14, 12, 3);
  Solid(cr, trim, 1.2);
  Eye(cr, kSpaceAxis, 134, 2.5, kRed, cell % 2 ? 0.35 : 1.0);
  Muzzle(cr, 11, 132, 26, metal, cell == 0);
  Muzzle(cr, 146, 132, 26, metal, cell == 4);
  Shine(cr, 66, 16, 8, 3, 0.35);
}

// --- the earth boss: a rotor-lifted gun fortress ----------------------------------------------

constexpr double kEarthAxis = 79.5;  // halfway between the guns at x 32 and 127

void Rotor(cairo_t* cr, double cx, double cy, double r, double turn) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  Solid(cr, kGunmetal, 1.8);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
  Flat(cr, Darker(kGunmetal, 0.3));
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn + i * 2 * kPi / 3);
    cairo_new_path(cr);
    Ellipse(cr, r * 0.42, 0, r * 0.4, r * 0.13);
    Solid(cr, Lighter(kGunmetal, 0.3), 1);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * kPi);
  Orb(cr, kRust, 1);
  Shine(cr, cx - r * 0.55, cy - r * 0.6, r * 0.25, r * 0.1, 0.5);
}

void EarthBoss(cairo_t* cr, int cell) {
  const Rgb metal = Mix(kBossMetal, kGunmetal, 0.3), plate = Mix(kOlive, kBossMetal, 0.5);
  const Rgb hazard = Mix(kKhaki, kRust, 0.3);
  const double turn = Phase(cell) / 3;  // three blades: a third of a turn per loop
  Mirrored(cr, kEarthAxis, [&] {
    cairo_new_path(cr);  // outriggers carrying the rotors
    Poly(cr, {{108, 26}, {132, 26}, {134, 42}, {108, 46}});
    Solid(cr, metal, 1.4);
    cairo_new_path(cr);
    Poly(cr, {{110, 84}, {138, 86}, {138, 98}, {110, 100}});
    Solid(cr, metal, 1.4);
  });
  Rotor(cr, 131, 32, 25, turn);
  Rotor(cr, 28, 32, 25, -turn);
  Rotor(cr, 141, 90, 17, -turn);
  Rotor(cr, 18, 90, 17, turn);
  auto hull = [&] {
    MirrorPoly(cr, kEarthAxis, {{kEarthAxis, 6}, {96, 4}, {110, 12}, {116, 34}, {112, 56}, {120, 76}, {114, 110},
                                {100, 134}, {88, 150}, {kEarthAxis, 153}});
  };
  cairo_new_path(cr);
  hull();
  Solid(cr, metal, 2);
  cairo_save(cr);
  hull();
  cairo_clip(cr);
  Mirrored(cr, kEarthAxis, [&] {
    const std::vector<std::vector<Pt>> plates = {
        {{84, 10}, {108, 14}, {112, 34}, {84, 36}},
        {{84, 82}, {114, 80}, {110, 106}, {84, 110}},
        {{84, 114}, {106, 112}, {96, 134}, {84, 140}},
    };
    for (size_t i = 0; i < plates.size(); ++i) {
      cairo_new_path(cr);
      Poly(cr, plates[i]);
      Solid(cr, i == 1 ? Mix(plate, kRust, 0.4) : plate, 1.2);
      for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, plates[i][0].x + 5 + k * 8, plates[i][0].y + 4, 1, 0, 2 * kPi);
        Flat(cr, Lighter(plate, 0.45));
      }
    }
    LampRow(cr, {110, 40}, {106, 74}, 4, cell, 1);
  });
  for (int i = 0; i < 4; ++i) {  // exhaust stacks
    cairo_new_path(cr);
    RoundRect(cr, 67 + i * 7, 16, 5, 10, 2);
    Solid(cr, Darker(metal, 0.7), 1);
    Glow(cr, 69.5 + i * 7, 18, 3, kOrange, (i + cell) % 2 ? 0.5 : 0.9);
  }
  cairo_restore(cr);
  // The brow and its visor: a slit of red light across the fortress's face.
  cairo_new_path(cr);
  MirrorPoly(cr, kEarthAxis, {{kEarthAxis, 44}, {104, 40}, {114, 54}, {104, 74}, {kEarthAxis, 70}});
  Solid(cr, Darker(metal, 0.85), 1.8);
  cairo_new_path(cr);
  MirrorPoly(cr, kEarthAxis, {{kEarthAxis, 55}, {100, 52}, {108, 58}, {100, 64}, {kEarthAxis, 62}});
  Flat(cr, kNavy);
  for (int i = 0; i < 7; ++i) {  // a scanner light sweeps along the visor
    const double x = kEarthAxis + (i - 3) * 8;
    const double sweep = kEarthAxis + 24 * std::sin(Phase(cell));
    Glow(cr, x, 58, 5, kRed, std::max(0.25, 1 - std::fabs(x - sweep) / 20));
  }
  // Bomb bay in the keel, hazard-striped.
  cairo_new_path(cr);
  RoundRect(cr, kEarthAxis - 11, 92, 22, 34, 4);
  Flat(cr, Darker(metal, 0.45));
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_rectangle(cr, kEarthAxis - 9, 96 + i * 10, 18, 6);
    Solid(cr, kRust, 1);
  }
  Eye(cr, kEarthAxis, 140, 3, kRed, 0.7 + 0.3 * std::cos(Phase(cell)));
  Mirrored(cr, kEarthAxis, [&] {
    // The cannon: an armoured housing and a thick barrel down to the muzzle at x 127.
    cairo_new_path(cr);
    cairo_rectangle(cr, 121, 120, 12, 22);
    Solid(cr, metal, 1.4);
    cairo_new_path(cr);
    RoundRect(cr, 113, 96, 28, 30, 6);
    Solid(cr, plate, 1.8);
    cairo_save(cr);
    RoundRect(cr, 113, 96, 28, 30, 6);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {  // hazard chevrons
      cairo_new_path(cr);
      Poly(cr, {{110.0 + k * 9, 126}, {116.0 + k * 9, 126}, {126.0 + k * 9, 116}, {120.0 + k * 9, 116}});
      Flat(cr, hazard, 0.9);
    }
    cairo_restore(cr);
    Eye(cr, 127, 106, 3, kRed, cell % 4 < 2 ? 1.0 : 0.25);
  });
  Muzzle(cr, 32, 136, 24, metal, cell == 0);
  Muzzle(cr, 127, 136, 24, metal, cell == 4);
  Shine(cr, 72, 8, 8, 2.5, 0.35);
}

void MakeBosses(const Output& out) {
  std::vector<ItemData> items;
  items.push_back(AnimatedCells(160, 160, kCells, 4, SpaceBoss));
  items.push_back(AnimatedCells(160, 160, kCells, 4, EarthBoss));
  WriteList(out, "dxboss", items);
}

}  // namespace

REGISTER_GENERATOR("dxboss", MakeBosses);

}  // namespace assetgen
