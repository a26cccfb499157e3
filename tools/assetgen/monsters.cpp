// The animated enemies, kinds 40..79 (monster.dxg): 8 cells of 80 x 80 each, the asteroids and the
// radar station 80 x 160, the turning ones (kinds 59, 61, 62) in 18 cells of 20 degrees. Motion
// stays inside the outline of cell 0 (the hit mask): lights pulse, rotors and vortices turn.
//
// Space kinds: 40..49, 55, 60..62 (the escort 47 in the bosses' dark metal). Earth kinds: 50..54,
// 56..59 (52, 53, 56, 57 and 59 stand on the ground).
#include <cmath>

#include "assetgen.h"
#include "enemy_kit.h"
#include "monster_designs.h"

namespace assetgen {
namespace {

using namespace enemy;
using namespace enemy::pal;

// Angle of a cell within the loop: cell 2 of 8 gives a quarter turn. Cell 8 would give a full
// turn, the same as cell 0, so whatever follows sin or cos of this angle repeats without a jump.
double Phase(int cell, int cells = 8) { return 2 * kPi * cell / cells; }

// 0.5 .. 1 .. 0.5 around the loop, peaking at `offset` (radians).
double Pulse(int cell, double offset = 0) { return 0.75 + 0.25 * std::cos(Phase(cell) - offset); }

// Draws back to front: tentacles first, then fins and body, whose lower edge at y 49 hides the
// tentacle roots at y 40. The armed variant changes the colours and adds a gun; the outline of
// tentacles and body is shared.
void Squid(cairo_t* cr, int cell, bool armed) {  // kinds 40 and 46: swing down and back up
  const Rgb body = armed ? kMagenta : kPurple;
  const Rgb spots = armed ? kYellow : kGreenGlow;
  const double xs[6] = {22, 29, 36, 44, 51, 58};
  for (int i = 0; i < 6; ++i) {
    // The inner tentacles bend most and the two halves mirror each other: the bends come out as
    // -1, -3, -5, 5, 3, 1.
    const double x0 = xs[i], bend = (i < 3 ? -1 : 1) * (3.0 - std::fabs(i - 2.5)) * 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 40);
    cairo_curve_to(cr, x0 + bend, 54, x0 - bend, 64, x0 + bend * 0.6, 76);
    Line(cr, Darker(body, 0.75), 5);
    // The same curve again, thinner and lighter, so the first stroke stays visible as a dark edge.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 40);
    cairo_curve_to(cr, x0 + bend, 54, x0 - bend, 64, x0 + bend * 0.6, 76);
    Line(cr, Lighter(body, 0.15), 2.5);
    // Lights run down the tentacles.
    for (int k = 0; k < 3; ++k) {
      // The three lights sit at 0.35, 0.6 and 0.85 of the length, so at y 52.6, 61.6 and 70.6. The
      // x formula roughly follows the S-curve: it leans with the bend at first and slightly
      // against it near the tip.
      const double t = 0.35 + 0.25 * k;
      const double y = 40 + 36 * t;
      const double x = x0 + (t < 0.5 ? bend * t * 1.6 : bend * (0.8 - t));
      // Pulse times 2 minus 1 spans 0 to 1, and squaring it narrows the bright moment. A larger k
      // peaks at a later phase, which makes the light travel downwards; the i term staggers
      // neighbouring tentacles.
      Glow(cr, x, y, 3, spots, 0.3 + 0.7 * std::pow(Pulse(cell, k * 2.1 + i * 0.4) * 2 - 1, 2));
    }
  }
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{52, 10}, {66, 2}, {58, 22}});
  Solid(cr, Darker(body, 0.8));
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 2}, {52, 7}, {58, 22}, {56, 38}, {48, 47}, {40, 49}});
  Orb(cr, body);
  // Strength stays between 0.25 and 0.55, and the offset of 2.1 per spot lets the three peak one
  // after another.
  for (int k = 0; k < 3; ++k)
    Glow(cr, 40, 12 + k * 8, 4.5 - k * 0.5, Lighter(body, 0.5), 0.25 + 0.6 * Pulse(cell, 2.1 * k) - 0.3);
  // The muzzle glow at y 58 lies 14 below the barrel's start at y 44, matching the length passed
  // to Barrel.
  if (armed) {
    Barrel(cr, 40, 44, 0, 1, 14, 6, kGunmetal);
    Glow(cr, 40, 58, 5, kOrange, Pulse(cell));
  }
  Eye(cr, 32, 38, 3.3, kYellow);
  Eye(cr, 48, 38, 3.3, kYellow);
  Shine(cr, 33, 12, 5, 3, 0.55);
}

void Mine(cairo_t* cr, int cell) {  // kind 41: drifts straight down, lamps blinking round
  // The spikes go first so that the ball of radius 23 covers their bases at 18. Their tips reach
  // 37 from the centre, which keeps them inside the cell at every angle.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, i * kPi / 4);
    cairo_new_path(cr);
    Poly(cr, {{-5, -18}, {0, -37}, {5, -18}});
    Solid(cr, Lighter(kGunmetal, 0.25), 1);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 23, 0, 2 * kPi);
  Orb(cr, kViolet);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 17, 0, 2 * kPi);
  Line(cr, Darker(kViolet, 0.5), 1.5);
  for (int i = 0; i < 8; ++i) {
    // Lamp 0 is at the top and the numbers run clockwise, because y grows downwards. One lamp is
    // lit per cell, so cell 2 lights the one on the right; the lamp count has to equal the cell
    // count for a full round.
    const double a = i * kPi / 4 - kPi / 2;
    const bool lit = i == cell;
    Eye(cr, 40 + 20 * std::cos(a), 40 + 20 * std::sin(a), 1.8, lit ? kYellow : kRed, lit ? 1.0 : 0.3);
  }
  Glow(cr, 40, 40, 11, kRed, 0.55 + 0.45 * std::cos(Phase(cell)));
  Shine(cr, 32, 30, 5, 3, 0.6);
}

void SporePod(cairo_t* cr, int cell) {  // kind 42: drops faster and faster
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40, 18);
    cairo_rotate(cr, i * 0.7);
    cairo_new_path(cr);
    MirrorSmooth(cr, 0, {{0, 0}, {6, -8}, {0, -17}});
    Solid(cr, kTeal, 1);
    cairo_restore(cr);
  }
  // The outline is needed twice, once to fill and once to clip, so both uses share one definition.
  auto pod = [&] { MirrorSmooth(cr, 40, {{40, 10}, {53, 17}, {58, 34}, {53, 54}, {45, 67}, {40, 74}}); };
  cairo_new_path(cr);
  pod();
  Orb(cr, kAcid);
  cairo_save(cr);
  pod();
  // The clip holds the glow, whose radius swings between 11 and 17, and the ribs inside the pod.
  // It ends with the cairo_restore before the eye is drawn.
  cairo_clip(cr);
  Glow(cr, 40, 38, 14 + 3 * std::cos(Phase(cell)), kGreenGlow, Pulse(cell));
  for (double x : {30.0, 40.0, 50.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 12);
    // The ribs fan out with their distance from x 40 and all meet at the pod's tip; the middle one
    // has no offset and stays straight.
    cairo_curve_to(cr, x + (x - 40) * 0.4, 36, x + (x - 40) * 0.2, 56, 40, 74);
    Line(cr, Darker(kAcid, 0.55), 1.2);
  }
  cairo_restore(cr);
  // Half a loop out of step with the core glow, so the eye is brightest in cell 4, when the core
  // is dimmest.
  Eye(cr, 40, 58, 2.6, kRed, Pulse(cell, kPi));
  Shine(cr, 33, 22, 4, 3, 0.6);
}

void Spinner(cairo_t* cr, int cell, bool armed) {  // kinds 43 and 49: spiral flight
  const Rgb ring = armed ? kTeal : kViolet, blade = armed ? kAcid : kMagenta;
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 37, 0, 2 * kPi);
  Solid(cr, ring);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 29, 0, 2 * kPi);
  Flat(cr, Darker(ring, 0.35));
  // Three blades: a third of a turn over the eight cells closes the loop.
  const double turn = (armed ? -1 : 1) * Phase(cell) / 3;
  // The blade tips lie about 28.6 from the centre, inside the dark well of radius 29, so turning
  // them leaves the outline alone.
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, turn + i * 2 * kPi / 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, 10, -14, 22, -16, 28, -6);
    cairo_curve_to(cr, 20, -8, 10, -2, 5, 4);
    cairo_close_path(cr);
    Solid(cr, blade, 1);
    cairo_restore(cr);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // Two opposite lamps are lit at a time: 0 and 4 in cell 0, 3 and 7 in cell 1. The pair
    // therefore runs anticlockwise and repeats after four cells.
    const bool lit = (i + cell) % 4 == 0;
    Eye(cr, 40 + 33 * std::cos(a), 40 + 33 * std::sin(a), 1.7, kYellow, lit ? 1.0 : 0.35);
  }
  if (armed) {
    cairo_new_path(cr);
    cairo_arc(cr, 40, 40, 9, 0, 2 * kPi);
    Orb(cr, kGunmetal);
    Glow(cr, 40, 40, 7, kOrange, Pulse(cell));
  } else {
    Eye(cr, 40, 40, 6, kRed, Pulse(cell));
  }
  Shine(cr, 19, 18, 4, 2, 0.6);
}

void Gem(cairo_t* cr, int cell) {  // kind 44: the bonus monster, a living jewel that homes in
  std::vector<Pt> outer, inner;
  for (int i = 0; i < 8; ++i) {
    const double a = -kPi / 2 + i * kPi / 4;
    outer.push_back({40 + 37 * std::cos(a), 40 + 37 * std::sin(a)});
    // The inner corners are turned by half a step, so inner[i] lies between outer[i] and outer[i +
    // 1] and closes a triangular facet with them.
    inner.push_back({40 + 17 * std::cos(a + kPi / 8), 40 + 17 * std::sin(a + kPi / 8)});
  }
  cairo_new_path(cr);
  Poly(cr, outer);
  Solid(cr, kMagenta, 1.6);
  for (int i = 0; i < 8; ++i) {  // facets, lit from the top-left
    // The remainder joins the last corner back to the first.
    const Pt a = outer[i], b = outer[(i + 1) % 8], c = inner[i];
    const double mx = (a.x + b.x) / 2 - 40, my = (a.y + b.y) / 2 - 40;
    // Brightness comes from where the middle of the outer edge lies: about 0.93 for the facet
    // nearest the top-left and 0.07 for the one opposite. It stays within 0 to 1, which keeps the
    // mix between the two shades.
    const double light = 0.5 - 0.5 * (mx + my) / 52;
    cairo_new_path(cr);
    Poly(cr, {a, b, c});
    Flat(cr, Mix(Darker(kMagenta, 0.55), Lighter(kMagenta, 0.5), light));
  }
  cairo_new_path(cr);
  Poly(cr, inner);
  Orb(cr, kPinkGlow, 1);
  Eye(cr, 40, 40, 8, kYellow, Pulse(cell));
  // A glint travels round the facets.
  const double a = Phase(cell) - kPi / 2;
  // The glint starts at the top and circles once per loop at radius 27. Its points reach at most
  // 34 from the centre, just inside the octagon's flat sides at about 34.2, so the outline does
  // not change.
  const double gx = 40 + 27 * std::cos(a), gy = 40 + 27 * std::sin(a);
  cairo_new_path(cr);
  MirrorPoly(cr, gx, {{gx, gy - 7}, {gx + 1.6, gy - 1.6}, {gx + 7, gy}, {gx + 1.6, gy + 1.6}, {gx, gy + 7}});
  Flat(cr, {1, 0.97, 0.85});
  Shine(cr, 28, 22, 5, 3, 0.6);
}

void Vortex(cairo_t* cr, int cell) {  // kind 45: a widening spiral, fires aimed shots
  // Fins on the diagonals, drawn before the disc of radius 31 so that it covers their bases and
  // leaves the tips showing.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, kPi / 4 + i * kPi / 2);
    cairo_new_path(cr);
    Poly(cr, {{-13, -22}, {-8, -34}, {0, -39}, {8, -34}, {13, -22}});
    Solid(cr, kViolet, 1.2);
    cairo_new_path(cr);
    Poly(cr, {{-3, -32}, {0, -38}, {3, -32}});
    Flat(cr, kAcid);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 31, 0, 2 * kPi);
  Solid(cr, kPurple);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 24, 0, 2 * kPi);
  Flat(cr, Darker(kViolet, 0.3));
  cairo_save(cr);
  cairo_arc(cr, 40, 40, 24, 0, 2 * kPi);
  // The swirl arms run out to radius 25 and are stroked 4 wide, so without this clip their ends
  // would spill over the rim.
  cairo_clip(cr);
  // Four swirl arms: a quarter turn over the eight cells closes the loop.
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    for (int s = 0; s <= 20; ++s) {
      const double r = 2 + s * 1.15, a = Phase(cell) / 4 + i * kPi / 2 + s * 0.22;
      if (s == 0) cairo_move_to(cr, 40 + r * std::cos(a), 40 + r * std::sin(a));
      else cairo_line_to(cr, 40 + r * std::cos(a), 40 + r * std::sin(a));
    }
    Line(cr, i % 2 ? kPinkGlow : kMagenta, 4);
  }
  cairo_restore(cr);
  Glow(cr, 40, 40, 12, kPinkGlow, 1);
  Eye(cr, 40, 40, 4.5, kYellow);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    // Opposite lamps share a state and the two pairs swap on each cell.
    Eye(cr, 40 + 27.5 * std::cos(a), 40 + 27.5 * std::sin(a), 2, kRed, (i + cell) % 2 ? 0.4 : 1);
  }
  Shine(cr, 27, 22, 5, 3, 0.55);
}

void Escort(cairo_t* cr, int cell) {  // kind 47: the boss's escort, homes in fast
  // Drawn before the hull, which then covers the roots of the flames. The length flips between 10
  // and 7 from cell to cell.
  for (double x : {33.0, 47.0}) {
    cairo_new_path(cr);
    Flame(cr, x, 12, 6, 10 - 3 * (cell % 2), -1);
  }
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 14}, {50, 10}, {58, 18}, {76, 40}, {72, 52}, {56, 48}, {48, 66}, {40, 77}});
  Solid(cr, kBossMetal);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{52, 24}, {72, 44}, {56, 42}});
    Flat(cr, Lighter(kBossMetal, 0.2));
    cairo_new_path(cr);
    RoundRect(cr, 44, 8, 6, 10, 2);
    Solid(cr, kGunmetal, 1);
  });
  for (int i = 0; i < 4; ++i) {  // lights chase out along the wings
    // The lit lamp steps outwards from (48, 34) to (68, 44) in four cells, so the chase runs twice
    // per loop.
    const bool lit = i == cell % 4;
    const double t = i / 3.0;
    Mirrored(cr, 40, [&] { Eye(cr, 48 + 20 * t, 34 + 10 * t, 1.7, kRed, lit ? 1.0 : 0.35); });
  }
  Eye(cr, 40, 52, 4.5, kRed, Pulse(cell));
  Shine(cr, 36, 22, 2, 6, 0.45);
}

void Seeker(cairo_t* cr, int cell) {  // kind 48: a homing drone from a random edge
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40, 41);
    cairo_rotate(cr, i * 2 * kPi / 3);
    cairo_new_path(cr);
    MirrorSmooth(cr, 0, {{0, -14}, {8, -22}, {12, -32}, {0, -38}});
    Solid(cr, kMagenta, 1.2);
    // The glow is placed in the rotated frame and so lands on its own arm. Steps of 2.1 radians
    // are about a third of a loop, so the arms light up in turn.
    Glow(cr, 0, -32, 5, kPinkGlow, Pulse(cell, i * 2.1));
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 40, 41, 22, 0, 2 * kPi);
  Orb(cr, kViolet);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 41, 14, 0, 2 * kPi);
  Orb(cr, {0.9, 0.88, 0.8}, 1.2);
  Eye(cr, 40, 41, 8, kRed, Pulse(cell));
  cairo_new_path(cr);
  cairo_arc(cr, 40, 41, 3, 0, 2 * kPi);
  Flat(cr, kNavy);
  Shine(cr, 31, 30, 5, 3, 0.6);
}

void Hunter(cairo_t* cr, int cell) {  // kind 55: a heavy armoured hunter with claws
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);  // a pincer: outer prong, notch, inner prong
    cairo_move_to(cr, 52, 44);
    cairo_curve_to(cr, 66, 42, 76, 56, 71, 70);
    cairo_line_to(cr, 64, 78);
    cairo_curve_to(cr, 67, 70, 65, 63, 60, 60);
    cairo_line_to(cr, 56, 64);
    cairo_line_to(cr, 57, 74);
    cairo_curve_to(cr, 51, 70, 48, 60, 49, 52);
    cairo_close_path(cr);
    Solid(cr, kAcid, 1.4);
    cairo_new_path(cr);
    // Each move_to starts a new sub-path, so one stroke draws all three legs of a side.
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 54, 24 + i * 8);
      cairo_line_to(cr, 70, 18 + i * 9);
      cairo_line_to(cr, 76, 26 + i * 9);
    }
    Line(cr, Darker(kViolet, 0.7), 3);
  });
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 4}, {52, 8}, {58, 24}, {56, 46}, {48, 58}, {40, 60}});
  Solid(cr, kViolet);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // The .0 keeps these values double: a computed int may not be converted to double inside
    // braces. The plates start at y 10, 23 and 36, each half a unit narrower per side than the one
    // above.
    MirrorSmooth(cr, 40, {{40, 10.0 + i * 13}, {53 - i * 0.5, 14.0 + i * 13}, {40, 20.0 + i * 13}});
    Solid(cr, kPurple, 1);
  }
  for (int i = 0; i < 3; ++i) Glow(cr, 40, 15 + i * 13, 3, kGreenGlow, Pulse(cell, i * 2.1));
  Eye(cr, 34, 52, 3, kYellow, Pulse(cell));
  Eye(cr, 46, 52, 3, kYellow, Pulse(cell));
  Shine(cr, 33, 12, 4, 3, 0.55);
}

// Kinds 63..79 are table rows that stand still and are worth nothing; the game never creates them.
void DormantProbe(cairo_t* cr, int item) {
  // Odd and even items differ only in tint. The cell number is not passed in, so all cells of an
  // item are the same picture.
  const Rgb c = Mix(kGunmetal, item % 2 ? kViolet : kOlive, 0.35);
  std::vector<Pt> hex;
  for (int i = 0; i < 6; ++i) hex.push_back({40 + 26 * std::cos(i * kPi / 3), 40 + 26 * std::sin(i * kPi / 3)});
  cairo_new_path(cr);
  Poly(cr, hex);
  Solid(cr, c);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 12, 0, 2 * kPi);
  Orb(cr, Darker(c, 0.7));
  Eye(cr, 40, 40, 4, kRed, 0.25);
}

void MakeMonster(const Output& out) {
  // The position in this list decides the kind: index 0 is kind 40, index 19 the radar station,
  // kind 59. Adding, removing or reordering an entry shifts the ones after it onto other kinds.
  std::vector<ItemData> items;
  auto anim = [&](const std::function<void(cairo_t*, int)>& draw) { items.push_back(AnimatedCells(80, 80, 8, 8, draw)); };
  anim([](cairo_t* cr, int c) { Squid(cr, c, false); });
  anim(Mine);
  anim(SporePod);
  anim([](cairo_t* cr, int c) { Spinner(cr, c, false); });
  anim(Gem);
  anim(Vortex);
  anim([](cairo_t* cr, int c) { Squid(cr, c, true); });
  anim(Escort);
  anim(Seeker);
  anim([](cairo_t* cr, int c) { Spinner(cr, c, true); });
  anim([](cairo_t* cr, int c) { Quadcopter(cr, c, false); });
  anim([](cairo_t* cr, int c) { Quadcopter(cr, c, true); });
  anim(GroundGun);
  anim(RadarTruck);
  anim(TandemGunship);
  anim(Hunter);
  anim(RocketBattery);
  anim(ParkedHelicopter);
  anim(HeavyBomber);
  items.push_back(AnimatedCells(80, 160, 18, 6, RadarStation));
  items.push_back(AnimatedCells(80, 160, 8, 8, Comet));
  items.push_back(AnimatedCells(80, 160, 18, 6, [](cairo_t* cr, int c) { SpinningRock(cr, c, true); }));
  items.push_back(AnimatedCells(80, 160, 18, 6, [](cairo_t* cr, int c) { SpinningRock(cr, c, false); }));
  // 23 items are already in the list, so these 17 bring it to 40, kinds 63 to 79.
  for (int item = 23; item < 40; ++item) anim([item](cairo_t* cr, int) { DormantProbe(cr, item); });
  WriteList(out, "monster", items);
}

}  // namespace

REGISTER_GENERATOR("monster", MakeMonster);

}  // namespace assetgen
