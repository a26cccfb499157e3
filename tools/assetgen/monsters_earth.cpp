// The earth kinds of monster.dxg: flying drones and gunships, and the ground installations that
// stand on the front layer's spawner tiles (gun pit, hardstand, bunker, helipad, launch pad). Ground
// pieces leave the tile's rim free so the pad shows around them.
#include <cmath>

#include "enemy_kit.h"
#include "monster_designs.h"

namespace assetgen::enemy {
namespace {

using namespace pal;

// The cell count has no default here because the radar station loops over 18 cells and the others
// over 8.
double Phase(int cell, int cells) { return 2 * kPi * cell / cells; }
// Runs from 0.3 to 1 and peaks where the phase equals the offset; with offset 0 that is cell 0.
double Blink(int cell, int cells, double offset) { return 0.65 + 0.35 * std::cos(Phase(cell, cells) - offset); }

// A ducted fan: an opaque duct whose blades turn inside it (3 blades: a third of a turn per loop).
void DuctedFan(cairo_t* cr, double cx, double cy, double r, double turn, Rgb duct) {
  // Everything below is sized from r, so one routine serves fans of radius 8 to 16. The duct is a
  // fixed circle and the turning parts stay within it, which leaves the outline the same in each
  // cell.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  Solid(cr, duct, 1.4);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
  Flat(cr, Darker(duct, 0.3));
  for (int i = 0; i < 3; ++i) {
    const double a = turn + i * 2 * kPi / 3;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    // The blade spans 0.02 r to 0.78 r from the hub, so its tip just meets the edge of the dark
    // well; for r 15 that is 11.7. The hub drawn afterwards covers the roots.
    Ellipse(cr, r * 0.4, 0, r * 0.38, r * 0.16);
    Solid(cr, Lighter(kGunmetal, 0.35), 0.8);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * kPi);
  Orb(cr, kGunmetal, 1);
  Shine(cr, cx - r * 0.5, cy - r * 0.55, r * 0.25, r * 0.12, 0.5);
}

}  // namespace

void Quadcopter(cairo_t* cr, int cell, bool heavy) {
  const Rgb body = heavy ? kRust : kGunmetal, duct = heavy ? kKhaki : kOlive;
  // Each cell adds 15 degrees. After eight cells that makes 120, where the three blades look as
  // they did at the start.
  const double turn = Phase(cell, 8) / 3;
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 20);
  cairo_line_to(cr, 60, 60);
  cairo_move_to(cr, 60, 20);
  cairo_line_to(cr, 20, 60);
  Line(cr, Darker(body, 0.6), 7);
  // The crossed arms are stroked twice, wide and dark and then narrow and lighter, which leaves a
  // dark edge. Fans and hull come later and hide the ends and the crossing.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 20);
  cairo_line_to(cr, 60, 60);
  cairo_move_to(cr, 60, 20);
  cairo_line_to(cr, 20, 60);
  Line(cr, body, 4);
  const double r = heavy ? 16 : 15;
  // Fans on the same diagonal turn the same way and neighbours turn against each other. At radius
  // 16 they stay 3 units clear of the cell border.
  DuctedFan(cr, 19, 19, r, turn, duct);
  DuctedFan(cr, 61, 19, r, -turn, duct);
  DuctedFan(cr, 19, 61, r, -turn, duct);
  DuctedFan(cr, 61, 61, r, turn, duct);
  cairo_new_path(cr);
  if (heavy) RoundRect(cr, 27, 24, 26, 34, 8);
  else MirrorSmooth(cr, 40, {{40, 24}, {50, 30}, {51, 48}, {44, 56}, {40, 57}});
  Solid(cr, body);
  if (heavy) {
    cairo_new_path(cr);
    RoundRect(cr, 33, 30, 14, 18, 4);  // bomb in its bay
    Solid(cr, kOlive, 1);
  }
  // The heavy one's lamp sits lower because its bomb bay reaches down to y 48.
  Eye(cr, 40, heavy ? 52 : 50, 3, kRed, Blink(cell, 8, 0));
  Shine(cr, 35, 28, 3, 2, 0.6);
}

void GroundGun(cairo_t* cr, int cell) {
  cairo_new_path(cr);
  // The ring is centred at y 36 rather than 40 to leave room for the barrels, which run from y 48
  // down to 77.
  cairo_arc(cr, 40, 36, 28, 0, 2 * kPi);  // the traverse ring
  Solid(cr, kConcrete);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 36, 23, 0, 2 * kPi);
  Line(cr, Darker(kConcrete, 0.55), 1.2);
  // Drawn before the turret and mantlet, so that those cover the rear ends of the barrels.
  for (double x : {34.5, 45.5}) Barrel(cr, x, 48, 0, 1, 29, 5.5, kGunmetal);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 14}, {50, 15}, {58, 24}, {58, 42}, {50, 52}, {40, 53}});
  Solid(cr, kOlive);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 44}, {50, 45}, {52, 52}, {40, 54}});  // mantlet
  Solid(cr, Darker(kOlive, 0.8), 1);
  cairo_new_path(cr);
  cairo_arc(cr, 47, 26, 6, 0, 2 * kPi);  // hatch
  Solid(cr, Lighter(kOlive, 0.15), 1.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 30);
  cairo_line_to(cr, 56, 30);
  Line(cr, Darker(kOlive, 0.55), 1);
  // The sine moves the sight up to 4 units either side of x 31: it is centred in cells 0 and 4,
  // far right in cell 2 and far left in cell 6.
  Eye(cr, 31 + 4 * std::sin(Phase(cell, 8)), 38, 2.3, kRed);  // the sight sweeps
  Eye(cr, 31, 22, 1.5, kYellow, cell % 4 < 2 ? 1.0 : 0.2);
  Shine(cr, 32, 19, 5, 2, 0.5);
}

void RadarTruck(cairo_t* cr, int cell) {
  // The wheels come first and reach 2 units under the truck's bed, so no gap shows between them.
  Mirrored(cr, 40, [&] {
    for (double y : {18.0, 34.0, 58.0}) {
      cairo_new_path(cr);
      RoundRect(cr, 54, y, 7, 12, 2);
      Solid(cr, Darker(kGunmetal, 0.6), 1);
    }
  });
  cairo_new_path(cr);
  RoundRect(cr, 24, 8, 32, 46, 3);
  Solid(cr, kOlive);
  cairo_new_path(cr);
  RoundRect(cr, 26, 54, 28, 20, 5);  // cab, facing down
  Solid(cr, Lighter(kOlive, 0.08));
  Canopy(cr, 40, 68, 10, 3.5);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 30, 17, 0, 2 * kPi);
  Solid(cr, kGunmetal);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 30, 13, 0, 2 * kPi);
  Orb(cr, kKhaki, 1);
  // The antenna has two ends alike: half a turn closes the loop.
  const double a = Phase(cell, 8) / 2;
  // The bar and its red line are both symmetric about the pivot. A mark on one end only would jump
  // when the half turn starts over.
  cairo_save(cr);
  cairo_translate(cr, 40, 30);
  cairo_rotate(cr, a);
  cairo_new_path(cr);
  RoundRect(cr, -15, -3, 30, 6, 2);
  Solid(cr, kGunmetal, 1);
  cairo_new_path(cr);
  cairo_move_to(cr, -12, 0);
  cairo_line_to(cr, 12, 0);
  Line(cr, kRed, 1.2, 0.8);
  cairo_restore(cr);
  // Drawn after the restore, so it sits on the pivot in cell coordinates.
  Eye(cr, 40, 30, 2.2, kRed, Blink(cell, 8, 0));
  Eye(cr, 28, 12, 1.5, kOrange, cell % 2 ? 0.3 : 1);
}

void TandemGunship(cairo_t* cr, int cell) {  // a fan-lifted gunship, swinging down and back up
  const double turn = Phase(cell, 8) / 3;
  cairo_new_path(cr);
  // The stub wing and side fans are laid down before the fuselage, which covers the wing's middle.
  // The small fan goes on top of the fuselage afterwards and so stays visible.
  MirrorPoly(cr, 40, {{40, 30}, {66, 32}, {66, 44}, {40, 46}});
  Solid(cr, kGunmetal, 1.2);
  DuctedFan(cr, 64, 38, 14, turn, kOlive);
  // The side fans turn in opposite directions, so the pair is a mirror image.
  DuctedFan(cr, 16, 38, 14, -turn, kOlive);
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 2}, {46, 10}, {50, 36}, {48, 62}, {43, 76}, {40, 78}});
  Solid(cr, kOlive);
  DuctedFan(cr, 40, 13, 8, turn, kGunmetal);
  Canopy(cr, 40, 58, 4, 8);
  Barrel(cr, 40, 70, 0, 1, 8, 3, kGunmetal);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    cairo_rectangle(cr, 43.5, 26, 3, 10);
    Flat(cr, kRust);
  });
  Eye(cr, 40, 46, 2, kRed, Blink(cell, 8, 0));
}

void RocketBattery(cairo_t* cr, int cell) {  // fires from any of its tubes across the width
  cairo_new_path(cr);
  RoundRect(cr, 5, 18, 70, 46, 5);
  Solid(cr, kGunmetal);
  cairo_new_path(cr);
  RoundRect(cr, 9, 22, 62, 38, 3);
  Flat(cr, Darker(kGunmetal, 0.55));
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 4; ++col) {
      // The columns fall at x 17, 32.3, 47.6 and 62.9, which centres the two rows in the frame.
      const double x = 17 + col * 15.3, y = 32 + row * 18;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 6.5, 0, 2 * kPi);
      Solid(cr, kOlive, 1.2);
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 4, 0, 2 * kPi);
      Orb(cr, kRust, 1);  // the warhead in its tube
      // Tubes are numbered row by row and one glows per cell: cell 5 lights the second tube of the
      // lower row. Eight tubes match the eight cells, so each has its turn once per loop.
      const bool armed = (row * 4 + col) == cell;
      if (armed) Glow(cr, x, y, 5, kOrange, 1);
    }
  }
  cairo_new_path(cr);
  RoundRect(cr, 30, 8, 20, 12, 3);
  Solid(cr, kOlive, 1.2);
  Eye(cr, 40, 14, 2, kRed, Blink(cell, 8, 0));
  for (double x : {8.0, 72.0}) Eye(cr, x, 66, 1.6, kYellow, cell % 2 ? 1.0 : 0.3);
  Shine(cr, 16, 21, 8, 2, 0.4);
}

void ParkedHelicopter(cairo_t* cr, int cell) {  // waits on its helipad, beacon turning
  // The layers go from low to high: tail boom, tailplane, skids, fuselage, rotor, mast. The tail
  // is at the top of the cell, so the nose points down the screen.
  cairo_new_path(cr);
  cairo_rectangle(cr, 37.5, 6, 5, 34);
  Solid(cr, kKhaki, 1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 8}, {50, 6}, {50, 12}, {40, 14}});
  Solid(cr, kKhaki, 1);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    cairo_rectangle(cr, 50, 34, 3.5, 34);
    Solid(cr, kGunmetal, 1);
  });
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 28}, {50, 34}, {52, 56}, {46, 70}, {40, 72}});
  Solid(cr, kOlive);
  Canopy(cr, 40, 62, 7, 6);
  for (int i = 0; i < 4; ++i) {  // the rotor, stopped
    cairo_save(cr);
    cairo_translate(cr, 40, 46);
    cairo_rotate(cr, kPi / 4 + i * kPi / 2);
    cairo_new_path(cr);
    // Each blade starts at the mast, so four quarter turns make a full cross. The angle does not
    // use the cell number; lamps alone move here.
    RoundRect(cr, 0, -1.8, 34, 3.6, 1.5);
    Solid(cr, Darker(kGunmetal, 0.75), 0.8);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 40, 46, 4, 0, 2 * kPi);
  Orb(cr, kGunmetal, 1);
  const double a = Phase(cell, 8);  // the beacon's beam turns
  Eye(cr, 40 + 2 * std::cos(a), 46 + 2 * std::sin(a), 1.8, kRed, 1);
  // Red lights in cells 0 and 4, green in cells 2 and 6, so the two never flash together.
  Eye(cr, 27, 50, 1.5, kRed, cell % 4 == 0 ? 1.0 : 0.3);
  Eye(cr, 53, 50, 1.5, kGreenGlow, cell % 4 == 2 ? 1.0 : 0.3);
}

void HeavyBomber(cairo_t* cr, int cell) {
  // Gives 1, 0.7, 0.85, 0.55 and then repeats, so the flames are 10, 7, 8.5 and 5.5 long. The
  // uneven order reads as a flicker rather than a plain blink.
  const double flicker = 1 - 0.3 * (cell % 2) - 0.15 * ((cell / 2) % 2);
  // Engines sit under the swept wing; the trailing edge runs from (48, 34) to (78, 22).
  auto trailing = [](double x) { return 34 - (x - 48) * 12 / 30; };
  Mirrored(cr, 40, [&] {
    // The flames start on the trailing edge, at y 31.2 and 26.4, and are drawn before the wing and
    // engines so that those cover their roots.
    for (double x : {55.0, 67.0}) Flame(cr, x, trailing(x), 5, 10 * flicker, -1);
  });
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 58}, {48, 56}, {78, 30}, {78, 22}, {48, 34}, {40, 34}});
  Solid(cr, kGunmetal);
  Mirrored(cr, 40, [&] {
    for (double x : {55.0, 67.0}) {
      cairo_new_path(cr);
      // Each engine begins 1 unit behind the trailing edge and runs 20 forward, so the pair
      // follows the sweep of the wing.
      RoundRect(cr, x - 3.5, trailing(x) - 1, 7, 20, 3);
      Solid(cr, kOlive, 1);
    }
    cairo_new_path(cr);
    Poly(cr, {{72, 25}, {78, 22}, {78, 30}, {74, 33}});
    Flat(cr, kRust);
  });
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 16}, {44, 14}, {58, 4}, {58, 1}, {44, 4}, {40, 4}});
  Solid(cr, kGunmetal);
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 2}, {45, 8}, {48, 40}, {46, 64}, {40, 78}});
  Solid(cr, kOlive);
  Canopy(cr, 40, 64, 3.5, 6);
  cairo_new_path(cr);
  RoundRect(cr, 35, 36, 10, 16, 3);  // bomb bay
  Flat(cr, Darker(kOlive, 0.45));
  // The subtraction lowers the pulse to between 0.1 and 0.8, so the bay nearly goes dark once per
  // loop.
  Glow(cr, 40, 44, 4, kOrange, Blink(cell, 8, 0) - 0.2);
  Shine(cr, 37, 16, 2, 8, 0.4);
}

void RadarStation(cairo_t* cr, int cell) {
  // Lower half: the command bunker on the pad's lower tile.
  cairo_new_path(cr);
  // Drawn first, from y 66 to 90, so that the turntable covers its upper end and the bunker its
  // lower end, leaving y 77 to 88 in view.
  cairo_rectangle(cr, 36, 66, 8, 24);  // walkway to the turntable
  Solid(cr, kConcrete, 1);
  cairo_new_path(cr);
  RoundRect(cr, 8, 88, 64, 62, 6);
  Solid(cr, kKhaki);
  cairo_new_path(cr);
  RoundRect(cr, 14, 94, 52, 50, 4);
  Flat(cr, Darker(kKhaki, 0.78));
  cairo_new_path(cr);
  cairo_arc(cr, 29, 112, 11, 0, 2 * kPi);
  Orb(cr, {0.88, 0.86, 0.80}, 1.2);  // radome
  cairo_new_path(cr);
  cairo_arc(cr, 27, 136, 6, 0, 2 * kPi);
  Orb(cr, {0.88, 0.86, 0.80}, 1.2);
  cairo_new_path(cr);
  RoundRect(cr, 46, 98, 16, 40, 2);  // vents
  Solid(cr, kGunmetal, 1);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 103 + i * 6);
    cairo_line_to(cr, 60, 103 + i * 6);
    Line(cr, Darker(kGunmetal, 0.45), 1.5);
  }
  // The integer division holds each step for three cells. The lit lamp goes left, right, middle,
  // so it runs leftwards, and 18 cells hold exactly two rounds.
  for (int i = 0; i < 3; ++i) Eye(cr, 42 + i * 8, 145, 1.5, kRed, (cell / 3 + i) % 3 == 0 ? 1.0 : 0.25);
  // Three cells on and three off, which fits three whole blinks into the loop.
  Eye(cr, 17, 96, 2, kOrange, cell % 6 < 3 ? 1.0 : 0.3);
  // Upper half: the turntable with its array, a full turn over the 18 cells.
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 37, 0, 2 * kPi);
  Solid(cr, kConcrete);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 31, 0, 2 * kPi);
  Orb(cr, kGunmetal, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 40, 40);
  // The emitter is on one side only, so unlike the truck's antenna this needs a full turn to close
  // the loop. The array's corners lie about 29.6 from the axis, inside the dish of radius 31.
  cairo_rotate(cr, Phase(cell, 18));
  cairo_new_path(cr);
  RoundRect(cr, -29, -6, 58, 12, 3);
  Solid(cr, kOlive, 1.2);
  for (int i = -3; i <= 3; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, i * 7.5, -5);
    cairo_line_to(cr, i * 7.5, 5);
    Line(cr, Darker(kOlive, 0.5), 1);
  }
  cairo_new_path(cr);
  Poly(cr, {{-6, 6}, {6, 6}, {3, 16}, {-3, 16}});  // the emitter on the array's front
  Solid(cr, kGunmetal, 1);
  Glow(cr, 0, 15, 4, kRed, 0.9);
  cairo_restore(cr);
  // The cap is drawn after the restore and over the array, so it hides the crossing at the axis
  // and stays still.
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 5, 0, 2 * kPi);
  Orb(cr, kRust, 1);
  Shine(cr, 24, 14, 8, 3, 0.45);
}

}  // namespace assetgen::enemy
