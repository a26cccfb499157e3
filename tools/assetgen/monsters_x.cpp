// The single-cell enemies, kinds 0..39 (monsterx.dxg). Enemies fly down the screen towards the
// players, so most face down (nose at the bottom, exhaust at the top); kinds 17 and 20 climb from
// the bottom edge and face up.
//
// Space kinds (purple, magenta, acid green): 0, 1..8, 14, 20, 23. Earth kinds (olive, khaki, rust,
// gunmetal): 10..13, 15..19, 21, 22. The look-alike divers 24..39 come in both palettes: 24..31
// space, 32..39 earth.
#include <cmath>

#include "assetgen.h"
#include "enemy_kit.h"

namespace assetgen {
namespace {

using namespace enemy;
using namespace enemy::pal;

// --- space -------------------------------------------------------------------------------------

void Freighter(cairo_t* cr) {  // kind 0, 80 x 160: a convoy's cargo hauler
  // Later shapes paint over earlier ones, so parts are drawn from the back forwards: each flame
  // first, then its nozzle over the flame's root, then the spine over the nozzles' inner edges.
  for (double x : {31.0, 49.0}) {
    Flame(cr, x, 13, 8, 11, -1);
    cairo_new_path(cr);
    RoundRect(cr, x - 5, 10, 10, 14, 2);
    Solid(cr, kGunmetal, 1);
  }
  cairo_new_path(cr);
  // The spine covers x 32 to 48 and y 18 to 142. The bridge starts at y 122 and is drawn last, so
  // it hides the spine's lower end and the inner corners of the last pod pair.
  RoundRect(cr, 32, 18, 16, 124, 5);
  Solid(cr, kViolet);
  for (int i = 0; i < 3; ++i) {
    // The tops come out at 26, 62 and 98. Pods are 30 high, so a step of 36 leaves gaps of 6 px
    // and the last pair ends at 128.
    const double y = 26 + i * 36;
    const Rgb pod = i % 2 ? kTeal : kAcid;
    Mirrored(cr, 40, [&] {
      cairo_new_path(cr);
      // The clamp spans x 30 to 34, overlapping the spine by 2 px. The pod reaches x 31 and is
      // drawn afterwards, so no gap opens on either side.
      cairo_rectangle(cr, 30, y + 11, 4, 8);  // clamp to the spine
      Solid(cr, kGunmetal, 1);
      cairo_new_path(cr);
      RoundRect(cr, 6, y, 25, 30, 4);
      Solid(cr, pod);
      for (double sx : {13.0, 19.0, 25.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, sx, y + 3);
        cairo_line_to(cr, sx, y + 27);
        Line(cr, Darker(pod, 0.55), 1.2);
      }
    });
    // This sits outside the Mirrored call, so only the left pod of each pair gets a highlight;
    // inside it, the highlight would be reflected and the light would seem to come from both
    // sides.
    Shine(cr, 12, y + 5, 4, 2, 0.6);
  }
  cairo_new_path(cr);  // the bridge, prow down
  // The points describe the right half only, starting and ending on the axis x 40 so that the
  // reflected half closes without a notch.
  MirrorPoly(cr, 40, {{40, 122}, {52, 124}, {60, 136}, {54, 150}, {44, 157}, {40, 158}});
  Solid(cr, kPurple);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 138}, {50, 138}, {46, 146}, {40, 147}});
  Flat(cr, kNavy);
  for (double x : {34.0, 40.0, 46.0}) Eye(cr, x, 141.5, 2, kYellow);
  Shine(cr, 44, 128, 6, 2.5, 0.6);
}

// Adds the silhouette to the current path and paints nothing, so one shape can serve both as a
// fill and as a clip. Both stingrays use it, and a change here alters kinds 1 and 23 together.
// Callers must start from an empty path.
void StingrayOutline(cairo_t* cr) {
  MirrorSmooth(cr, 40, {{40, 14}, {50, 15}, {64, 22}, {76, 36}, {75, 47}, {62, 49}, {52, 57}, {46, 70}, {40, 75}});
}

// Must be drawn before the body: the cord starts at y 18, inside the outline whose top is y 14, so
// the body hides the joint. The barb is mirrored about x 37, not 40, because the curve ends at
// (37, 2).
void StingrayTail(cairo_t* cr, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 18);
  cairo_curve_to(cr, 41, 10, 35, 8, 37, 2);
  Line(cr, Darker(c, 0.6), 3.2);
  cairo_new_path(cr);
  MirrorPoly(cr, 37, {{37, 1}, {40, 6}, {37, 8}});
  Solid(cr, c, 1);
}

// The tail goes under the body, and the spots, glow and eyes go on top. The two spots are given
// for the left wing at x 24 and 28, and their reflections land at 56 and 52.
void Stingray(cairo_t* cr) {  // kind 1: weaves sideways and drops bombs from its belly
  StingrayTail(cr, kMagenta);
  cairo_new_path(cr);
  StingrayOutline(cr);
  Solid(cr, kMagenta);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Ellipse(cr, 24, 35, 9, 5);
    Flat(cr, kViolet, 0.7);
    cairo_new_path(cr);
    Ellipse(cr, 28, 44, 4, 2.5);
    Flat(cr, kViolet, 0.7);
  });
  Glow(cr, 40, 40, 10, kPinkGlow, 0.9);
  Eye(cr, 34, 61, 3.4, kYellow);
  Eye(cr, 46, 61, 3.4, kYellow);
  Shine(cr, 26, 26, 6, 2.5, 0.5);
}

void ArmouredStingray(cairo_t* cr) {  // kind 23: the heavy weaver, energy 8
  StingrayTail(cr, kAcid);
  cairo_new_path(cr);
  StingrayOutline(cr);
  Solid(cr, kViolet);
  // The outline is added a second time as a clip, because the bands and the wing line are not
  // fitted to the silhouette. The restore further down lifts the clip, so the glow, eyes and shine
  // are not limited by it.
  cairo_save(cr);
  StingrayOutline(cr);
  cairo_clip(cr);
  // All bands share the centre (40, 76), just below the nose, and use the upper half of the
  // circle, since y grows downwards. Radii 18, 30 and 42 put the crests at y 58, 46 and 34. The
  // light line lies 2.2 px further out and stops 18 degrees short at each end, so it reads as a
  // lit edge.
  for (double r : {18.0, 30.0, 42.0}) {  // chitin bands
    cairo_new_path(cr);
    cairo_arc(cr, 40, 76, r, kPi, 2 * kPi);
    Line(cr, Darker(kViolet, 0.45), 2.4);
    cairo_new_path(cr);
    cairo_arc(cr, 40, 76, r + 2.2, 1.1 * kPi, 1.9 * kPi);
    Line(cr, Lighter(kViolet, 0.35), 1);
  }
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 28);
    cairo_curve_to(cr, 58, 28, 66, 34, 73, 42);
    Line(cr, kGreenGlow, 1.6);
  });
  cairo_restore(cr);
  Glow(cr, 40, 52, 7, kGreenGlow, 0.9);
  // The outer eyes sit slightly higher than the inner ones: x 32 and 48 give y 59.6, while x 37
  // and 43 give 61.1.
  for (double x : {32.0, 37.0, 43.0, 48.0}) Eye(cr, x, 62 - std::fabs(x - 40) * 0.3, 2.4, kRed);
  Shine(cr, 26, 26, 6, 2.5, 0.45);
}

void Saucer(cairo_t* cr) {  // kind 2: slow ellipses, a turret under the rim
  // The barrel starts at y 58, inside the main disc, whose lower edge is at y 66. Drawing it first
  // leaves just the part below the rim visible.
  Barrel(cr, 40, 58, 0, 1, 16, 4, kGunmetal);
  cairo_new_path(cr);
  Ellipse(cr, 40, 48, 28, 14);
  Solid(cr, Darker(kViolet, 0.8));
  cairo_new_path(cr);
  Ellipse(cr, 40, 42, 38, 24);
  Solid(cr, kPurple);
  cairo_new_path(cr);
  Ellipse(cr, 40, 42, 29, 17);
  Line(cr, Darker(kPurple, 0.6), 1.4);
  // The lamps stand 30 degrees apart on an ellipse of 33.5 by 20.5, between the groove at 29 by 17
  // and the rim at 38 by 24. Keep the count even, or two lamps of the same colour would meet where
  // the ring closes.
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12;
    Eye(cr, 40 + 33.5 * std::cos(a), 42 + 20.5 * std::sin(a), 1.9, i % 2 ? kYellow : kGreenGlow);
  }
  cairo_new_path(cr);
  Ellipse(cr, 40, 37, 15, 12);
  Orb(cr, Mix(kAcid, kTeal, 0.4));
  Glow(cr, 40, 40, 7, kGreenGlow, 0.8);
  Shine(cr, 34, 31, 5, 3, 0.8);
}

void OrbEye(cairo_t* cr) {  // kind 3: a drifting eye on four fins, circling slowly
  // Each fin is drawn pointing along +y from the origin, then placed by moving the origin to the
  // cell's centre and turning it to 45, 135, 225 or 315 degrees. The save and restore in each pass
  // stop the turns adding up. The ball of radius 24 drawn next covers the fin roots, leaving 13 px
  // of each fin showing.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, kPi / 4 + i * kPi / 2);
    cairo_new_path(cr);
    Poly(cr, {{-7, 0}, {-3, 37}, {3, 37}, {7, 0}});
    Solid(cr, kPurple);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 40, 40, 24, 0, 2 * kPi);
  Orb(cr, kAcid);
  cairo_new_path(cr);
  Ellipse(cr, 40, 43, 15, 11);
  Orb(cr, {0.95, 0.92, 0.80}, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 43, 9, 0, 2 * kPi);
  Orb(cr, kRed, 1);
  cairo_new_path(cr);
  Ellipse(cr, 40, 43, 2, 7.5);
  Flat(cr, kNavy);
  Shine(cr, 35, 38, 3, 2, 0.9);
  Shine(cr, 30, 25, 6, 3, 0.5);
}

void Bat(cairo_t* cr) {  // kind 4: swoops down and back up on wide wings
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 20}, {50, 16}, {63, 8}, {77, 14}, {77, 30}, {72, 46}, {66, 38}, {61, 50}, {55, 42},
                      {48, 56}, {40, 54}});
  Solid(cr, kMagenta);
  Mirrored(cr, 40, [&] {
    // These tips repeat three corners of the wing outline above, so they must change with it.
    // Taking 1 px off both coordinates keeps the bones' ends just within the wing's edge.
    for (Pt tip : std::vector<Pt>{{77, 30}, {66, 38}, {55, 42}}) {
      cairo_new_path(cr);
      cairo_move_to(cr, 45, 26);
      cairo_line_to(cr, tip.x - 1, tip.y - 1);
      Line(cr, Darker(kMagenta, 0.55), 1.5);
    }
  });
  cairo_new_path(cr);
  Ellipse(cr, 40, 36, 8, 17);
  Orb(cr, kViolet);
  cairo_new_path(cr);
  // The head starts at y 50 and the body ends at 53, so the head covers the join. The ears and
  // fangs follow because they sit on top of the head's edge.
  MirrorSmooth(cr, 40, {{40, 50}, {47, 52}, {49, 62}, {44, 70}, {40, 72}});
  Orb(cr, kPurple);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{44, 54}, {49, 44}, {48, 56}});  // ears
    Solid(cr, kPurple, 1);
    cairo_new_path(cr);
    Poly(cr, {{41, 69}, {43, 69}, {42, 75}});  // fangs
    Flat(cr, {0.95, 0.95, 0.9});
  });
  Eye(cr, 36, 61, 2.8, kYellow);
  Eye(cr, 44, 61, 2.8, kYellow);
  Shine(cr, 22, 16, 6, 2.5, 0.45);
}

void Beetle(cairo_t* cr) {  // kind 5: swarm member that loops
  Mirrored(cr, 40, [&] {
    // The legs start at x 52, under the shell that reaches x 60, so they are drawn before it. The
    // knees are offset from the hip by -4, 0 and +4 and the feet by 6, 9 and 12, so the first leg
    // bends up, the middle one runs level and the last bends down.
    for (int i = 0; i < 3; ++i) {
      const double y = 28 + i * 13;
      cairo_new_path(cr);
      cairo_move_to(cr, 52, y);
      cairo_line_to(cr, 66, y - 4 + i * 4);
      cairo_line_to(cr, 72, y + 6 + i * 3);
      Line(cr, Darker(kViolet, 0.7), 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 72);
    cairo_curve_to(cr, 48, 76, 54, 74, 56, 68);
    Line(cr, Darker(kViolet, 0.7), 2);
  });
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 8}, {52, 12}, {60, 28}, {60, 48}, {53, 62}, {40, 66}});
  Solid(cr, kMagenta);
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 13);
  cairo_line_to(cr, 40, 64);
  Line(cr, Darker(kMagenta, 0.45), 1.6);
  Mirrored(cr, 40, [&] {
    // The spots are listed for the right wing case and reflected onto the left; all keep clear of
    // the seam at x 40.
    for (Pt s : std::vector<Pt>{{49, 26}, {53, 40}, {47, 52}}) {
      cairo_new_path(cr);
      Ellipse(cr, s.x, s.y, 3.5, 3);
      Orb(cr, kAcid, 0.8);
    }
  });
  cairo_new_path(cr);
  Ellipse(cr, 40, 68, 11, 7);
  Orb(cr, kViolet);
  Eye(cr, 35, 69, 2.4, kYellow);
  Eye(cr, 45, 69, 2.4, kYellow);
  Shine(cr, 31, 18, 5, 3, 0.6);
}

void Jelly(cairo_t* cr) {  // kind 6: slow wide circles, drips acid
  // The tentacles hang from x 24, 32, 40, 48 and 56 and end at 20, 29.5, 39, 48.5 and 58, so they
  // fan out slightly. They all curl the same way, which is why they are not mirrored. The bell is
  // drawn later and hides their upper ends at y 36.
  for (int i = 0; i < 5; ++i) {
    const double x = 24 + i * 8;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 36);
    cairo_curve_to(cr, x - 5, 48, x + 5, 58, x - 1 + (i - 2) * 1.5, 75);
    Line(cr, Lighter(kMagenta, 0.2), 3);
  }
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 4}, {56, 7}, {69, 18}, {73, 33}, {67, 41}, {57, 38}, {48, 43}, {40, 40}});
  Orb(cr, kPurple);
  Glow(cr, 40, 24, 13, kPinkGlow, 0.85);
  // Seven lights run along the hem from x 11.5 to 68.5. The absolute value keeps the row
  // symmetric, dropping both ends by 1.8 px.
  for (int i = -3; i <= 3; ++i) Eye(cr, 40 + i * 9.5, 37 + std::fabs(i) * 0.6, 1.6, kYellow);
  Glow(cr, 40, 50, 5, kGreenGlow, 1);
  Shine(cr, 30, 12, 7, 3, 0.6);
}

void Dart(cairo_t* cr) {  // kind 7: a fast zigzag dart
  for (double x : {34.0, 46.0}) Flame(cr, x, 10, 5, 8, -1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 8}, {48, 8}, {50, 24}, {74, 10}, {62, 42}, {50, 50}, {44, 66}, {40, 78}});
  Solid(cr, kAcid);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{50, 28}, {68, 18}, {62, 34}, {50, 40}});
    Flat(cr, kViolet, 0.85);
  });
  // Two chevrons pointing towards the nose, 9 px apart, with their tips at y 31 and 40, above the
  // eye at y 54.
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 26 + i * 9);
    cairo_line_to(cr, 40, 31 + i * 9);
    cairo_line_to(cr, 46, 26 + i * 9);
    Line(cr, kPurple, 2.2);
  }
  Eye(cr, 40, 54, 3.6, kRed);
  Shine(cr, 36, 14, 2, 4, 0.6);
}

void SmallFighter(cairo_t* cr) {  // kinds 8 and 9: flights of bonus level 2
  for (double x : {36.0, 44.0}) Flame(cr, x, 12, 5, 9, -1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 8}, {46, 12}, {48, 32}, {74, 56}, {74, 64}, {50, 60}, {45, 70}, {40, 76}});
  Solid(cr, kPurple);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{50, 40}, {72, 58}, {72, 62}, {50, 58}});
    Flat(cr, kAcid, 0.9);
    // Being inside the mirrored block, this gives a light near both wing tips, at x 70 and x 10.
    Eye(cr, 70, 60, 1.5, kYellow);
  });
  Canopy(cr, 40, 46, 4, 9);
  Shine(cr, 36, 18, 2, 5, 0.5);
}

void Wasp(cairo_t* cr) {  // kind 14: swarm member on a sideways wave
  Mirrored(cr, 40, [&] {
    // Each wing has its own save and restore; without them the second wing would be placed in the
    // first one's turned axes. With y growing downwards, -0.5 radians lifts the outer tip of the
    // upper wing and 0.35 lowers that of the lower wing. The inner ends fall under the body, which
    // is drawn next.
    cairo_save(cr);
    cairo_translate(cr, 58, 36);
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, 18, 8);
    Solid(cr, Lighter(kPurple, 0.55), 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 0);
    cairo_line_to(cr, 14, 0);
    Line(cr, Lighter(kPurple, 0.2), 1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 56, 50);
    cairo_rotate(cr, 0.35);
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, 13, 6);
    Solid(cr, Lighter(kPurple, 0.45), 1.2);
    cairo_restore(cr);
  });
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 1}, {42, 9}, {38, 9}});  // sting
  Solid(cr, kGunmetal, 1);
  cairo_new_path(cr);
  Ellipse(cr, 40, 25, 11, 18);
  Solid(cr, kAcid);
  // The stripes are plain bars from x 28 to 52, wider than the abdomen's 29 to 51, and the clip
  // trims them to its curve. The ellipse here must match the one just filled.
  cairo_save(cr);
  Ellipse(cr, 40, 25, 11, 18);
  cairo_clip(cr);
  for (double y : {14.0, 22.0, 30.0}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 28, y, 24, 3.5);
    Flat(cr, kViolet, 0.9);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  Ellipse(cr, 40, 46, 9, 8);
  Orb(cr, kViolet);
  cairo_new_path(cr);
  Ellipse(cr, 40, 62, 10, 9);
  Orb(cr, kAcid);
  Eye(cr, 35, 64, 3, kYellow);
  Eye(cr, 45, 64, 3, kYellow);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 70);
    cairo_line_to(cr, 45, 77);
    Line(cr, Darker(kViolet, 0.6), 2);
  });
  Shine(cr, 36, 14, 3, 5, 0.55);
}

void SpikeRiser(cairo_t* cr) {  // kind 20: climbs from the bottom edge, nose up
  // The last argument is 1 here and -1 for craft that face down: the nose is at the top, so the
  // exhaust leaves downwards from y 68.
  for (double x : {34.0, 46.0}) Flame(cr, x, 68, 6, 10, 1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 2}, {45, 18}, {49, 40}, {72, 58}, {74, 68}, {52, 64}, {48, 72}, {40, 70}});
  Solid(cr, kMagenta);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{49, 46}, {68, 60}, {52, 58}});
    Flat(cr, kViolet, 0.85);
    cairo_new_path(cr);
    Poly(cr, {{46, 24}, {56, 30}, {48, 34}});
    Flat(cr, kAcid, 0.9);
  });
  Eye(cr, 40, 26, 3.5, kYellow);
  Shine(cr, 37, 12, 2, 5, 0.6);
}

// --- earth -------------------------------------------------------------------------------------

void CargoPlane(cairo_t* cr) {  // kind 10, 80 x 160: the armoured convoy hauler
  // Held in a lambda because the same curve is first filled and then used as the clip for the
  // bands and panel lines; a single definition keeps the two in step.
  auto fuselage = [&] {
    MirrorSmooth(cr, 40, {{40, 4}, {48, 14}, {53, 44}, {53, 110}, {50, 140}, {45, 153}, {40, 157}});
  };
  cairo_new_path(cr);
  // The nose is at the bottom, so this upper, smaller surface is the tailplane and the one at y 58
  // to 90 is the main wing. Both run in to the axis and are drawn before the fuselage, which hides
  // the joint.
  MirrorPoly(cr, 40, {{40, 10}, {60, 14}, {64, 26}, {40, 30}});
  Solid(cr, kKhaki);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 58}, {72, 64}, {77, 72}, {77, 82}, {40, 90}});
  Solid(cr, kKhaki);
  Mirrored(cr, 40, [&] {
    // Reflection turns these two engines into four, at x 10, 22, 58 and 70. Propellers of radius
    // 5.8 on centres 12 px apart just miss each other. Making the angle depend on x, 6.2 and 7.4
    // here, keeps neighbouring propellers from looking identical.
    for (double x : {58.0, 70.0}) {
      cairo_new_path(cr);
      RoundRect(cr, x - 4, 62, 8, 32, 3);
      Solid(cr, kOlive, 1.2);
      Propeller(cr, x, 97, 5.8, 3, 0.4 + x * 0.1, kGunmetal);
    }
  });
  cairo_new_path(cr);
  fuselage();
  Solid(cr, kOlive);
  cairo_save(cr);
  fuselage();
  cairo_clip(cr);
  for (double y : {40.0, 112.0}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 26, y, 28, 5);
    Flat(cr, kRust, 0.9);
  }
  for (double y : {52.0, 62.0, 100.0, 124.0, 134.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 26, y);
    cairo_line_to(cr, 54, y);
    Line(cr, Darker(kOlive, 0.6), 1);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 20);
  cairo_line_to(cr, 40, 134);
  Line(cr, Lighter(kOlive, 0.2), 1.4, 0.8);
  cairo_restore(cr);
  Canopy(cr, 40, 144, 7, 5);
  Shine(cr, 34, 24, 3, 10, 0.35);
}

void DiveBomber(cairo_t* cr) {  // kind 11: gull-winged, falls faster and faster
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 5}, {56, 9}, {56, 17}, {40, 20}});
  Solid(cr, kKhaki);
  cairo_new_path(cr);
  // The wing's bend comes from the point at x 57: it lies lower, at y 42, than the leading points
  // at the root (34) and the tip (36).
  MirrorPoly(cr, 40, {{40, 34}, {57, 42}, {76, 36}, {77, 46}, {57, 53}, {40, 51}});
  Solid(cr, kKhaki);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Ellipse(cr, 66, 43, 5, 3);
    Flat(cr, kOlive, 0.9);
    cairo_new_path(cr);
    Ellipse(cr, 52, 55, 3, 6);
    Solid(cr, kRust, 1);
  });
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 3}, {44, 9}, {47, 38}, {46, 62}, {42, 70}, {40, 71}});
  Solid(cr, kOlive);
  Canopy(cr, 40, 44, 3.5, 8);
  Propeller(cr, 40, 72, 11, 3, 0.3, kGunmetal);
  Shine(cr, 37, 14, 2, 6, 0.4);
}

void Autogyro(cairo_t* cr) {  // kind 12: a rotor drone turning large slow circles
  cairo_new_path(cr);
  Ellipse(cr, 40, 56, 16, 5);
  Solid(cr, kGunmetal, 1);
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 14}, {52, 20}, {56, 40}, {52, 58}, {40, 64}});
  Solid(cr, kOlive);
  Eye(cr, 40, 54, 3.5, kRed);
  // Drawn over the hull because the rotor turns above it, as seen from overhead. A radius of 37
  // spans x 3 to 77, nearly the full width of the 80 px cell.
  Propeller(cr, 40, 36, 37, 3, 0.25, kGunmetal);
  Shine(cr, 34, 22, 4, 3, 0.5);
}

// Path only, like StingrayOutline: the caller clears the path before it and paints after it.
void JetOutline(cairo_t* cr) {
  MirrorSmooth(cr, 40, {{40, 4}, {45, 10}, {46, 50}, {43, 68}, {40, 77}});
}

// Draws flames, wings, tailplane and then the hull over their inner ends. The colours are
// parameters because kind 13 uses it directly and Interceptor uses it upside down, so changes here
// show in both. The wing tips lie at y 16 to 24 and the roots at 28 to 52, which sweeps the wings
// back towards the tail at the top.
void Jet(cairo_t* cr, Rgb hull, Rgb wing, Rgb stripe) {  // a swept-wing jet, nose down
  for (double x : {37.0, 43.0}) Flame(cr, x, 8, 4.5, 7, -1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 52}, {46, 50}, {77, 24}, {77, 16}, {46, 28}, {40, 28}});
  Solid(cr, wing);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 18}, {44, 16}, {58, 6}, {58, 2}, {44, 6}, {40, 6}});
  Solid(cr, wing);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{66, 26}, {76, 20}, {76, 24}, {68, 30}});
    Flat(cr, stripe, 0.95);
    cairo_new_path(cr);
    cairo_rectangle(cr, 55, 34, 2.5, 10);  // wing gun
    Solid(cr, kGunmetal, 0.8);
  });
  cairo_new_path(cr);
  JetOutline(cr);
  Solid(cr, hull);
  Canopy(cr, 40, 58, 3, 7);
  Shine(cr, 38, 14, 1.5, 6, 0.5);
}

void PropFighter(cairo_t* cr) {  // kind 15: weaves and drops bombs
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 8}, {55, 10}, {55, 18}, {40, 20}});
  Solid(cr, kOlive);
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 38}, {60, 39}, {76, 42}, {77, 50}, {60, 54}, {40, 54}});
  Solid(cr, kOlive);
  Mirrored(cr, 40, [&] {
    // A larger disc with a smaller one on top makes a ringed marking, repeated at x 16 by the
    // reflection.
    cairo_new_path(cr);
    cairo_arc(cr, 64, 46, 4.2, 0, 2 * kPi);
    Flat(cr, kKhaki);
    cairo_new_path(cr);
    cairo_arc(cr, 64, 46, 2, 0, 2 * kPi);
    Flat(cr, kRust);
  });
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 4}, {44, 10}, {47, 40}, {45, 62}, {40, 68}});
  Solid(cr, Lighter(kOlive, 0.1));
  cairo_new_path(cr);
  cairo_rectangle(cr, 34, 58, 12, 3);
  Flat(cr, kKhaki, 0.9);
  Canopy(cr, 40, 34, 3.5, 7);
  Propeller(cr, 40, 70, 10, 4, 0.5, kGunmetal);
}

void TwinBoom(cairo_t* cr) {  // kind 16: weaves and fires aimed shots
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    RoundRect(cr, 54, 10, 8, 54, 4);
    Solid(cr, kKhaki, 1.2);
    Propeller(cr, 58, 66, 8, 3, 0.9, kGunmetal);
  });
  cairo_new_path(cr);
  // The tailplane spans x 24 to 56, while the booms' inner edges are at 26 and 54, so it overlaps
  // each by 2 px and visibly ties them together.
  cairo_rectangle(cr, 24, 10, 32, 6);
  Solid(cr, kKhaki, 1.2);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 34}, {76, 36}, {77, 46}, {40, 48}});
  Solid(cr, Darker(kKhaki, 0.85));
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 26}, {46, 32}, {47, 52}, {44, 64}, {40, 68}});
  Solid(cr, kOlive);
  Canopy(cr, 40, 46, 3.5, 7);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{68, 38}, {76, 38}, {76, 44}, {68, 44}});
    Flat(cr, kRust, 0.9);
  });
  Eye(cr, 40, 64, 2, kRed);
}

void Interceptor(cairo_t* cr) {  // kind 17: climbs from the bottom edge, nose up
  cairo_save(cr);
  // Together these map y to 80 - y, so the jet's nose moves from y 77 to 3 and its flames from 8
  // to 72. The translation must come first: scaling first would give -(y + 80), which is outside
  // the cell. The 80 is the cell height and must follow it if that changes.
  cairo_translate(cr, 0, 80);
  cairo_scale(cr, 1, -1);
  Jet(cr, kGunmetal, Darker(kGunmetal, 0.8), kRust);
  cairo_restore(cr);
}

void FlyingWing(cairo_t* cr) {  // kind 18: slides sideways across the screen and wraps round
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 28}, {52, 20}, {78, 34}, {77, 44}, {70, 46}, {50, 58}, {40, 64}});
  Solid(cr, kGunmetal);
  Mirrored(cr, 40, [&] {
    cairo_new_path(cr);
    Poly(cr, {{56, 30}, {76, 38}, {76, 42}, {56, 40}});
    Flat(cr, kOlive, 0.9);
    // The flame comes before the nozzle, which covers its root. Both are centred on x 46 and
    // reflected to x 34.
    Flame(cr, 46, 26, 5, 8, -1);
    cairo_new_path(cr);
    RoundRect(cr, 43, 24, 6, 8, 2);
    Solid(cr, Darker(kGunmetal, 0.7), 1);
  });
  Canopy(cr, 40, 46, 5, 6);
  Eye(cr, 40, 58, 2, kRed);
  Shine(cr, 50, 26, 5, 2, 0.45);
}

void RocketPlane(cairo_t* cr) {  // kind 19: plunges faster and faster
  Flame(cr, 40, 12, 9, 10, -1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 14}, {47, 14}, {66, 6}, {64, 24}, {47, 34}, {40, 34}});
  Solid(cr, kKhaki);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 52}, {47, 52}, {60, 60}, {47, 62}});
  Solid(cr, kKhaki);
  cairo_new_path(cr);
  MirrorSmooth(cr, 40, {{40, 10}, {48, 12}, {49, 50}, {46, 66}, {40, 77}});
  Solid(cr, kRust);
  cairo_save(cr);
  // These points repeat the fuselage filled just above. Change both lists together, or the stripes
  // will spill over the hull or stop short of its edge.
  MirrorSmooth(cr, 40, {{40, 10}, {48, 12}, {49, 50}, {46, 66}, {40, 77}});
  cairo_clip(cr);
  for (double y : {22.0, 30.0}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 30, y, 20, 4);
    Flat(cr, kKhaki, 0.95);
  }
  cairo_restore(cr);
  Canopy(cr, 40, 56, 3.5, 6);
  Shine(cr, 37, 40, 2, 8, 0.45);
}

void Helicopter(cairo_t* cr, bool attack) {  // kinds 21, 22: descend, hover and sweep
  const Rgb body = attack ? kKhaki : kOlive;
  cairo_new_path(cr);
  // The boom runs down to y 44, while the bodies begin at y 34 (attack) or 28, so whichever body
  // is drawn later covers its lower end.
  cairo_rectangle(cr, 37.5, 4, 5, 40);  // tail boom
  Solid(cr, body, 1);
  Propeller(cr, 44, 9, 6, 2, 0.3, kGunmetal);
  // The attack type has a slim body, stub wings with pods and two canopies in line; the other has
  // a broad body, skids and one wide canopy. In both branches the side parts come before the body
  // so that it covers their inner parts.
  if (attack) {
    Mirrored(cr, 40, [&] {
      cairo_new_path(cr);
      cairo_rectangle(cr, 46, 48, 16, 4);
      Solid(cr, kGunmetal, 1);
      cairo_new_path(cr);
      RoundRect(cr, 57, 42, 7, 18, 3);
      Solid(cr, kRust, 1);
    });
    cairo_new_path(cr);
    MirrorSmooth(cr, 40, {{40, 34}, {46, 40}, {47, 62}, {43, 74}, {40, 76}});
    Solid(cr, body);
    Canopy(cr, 40, 52, 3.5, 5);
    Canopy(cr, 40, 64, 3, 4.5);
  } else {
    Mirrored(cr, 40, [&] {
      cairo_new_path(cr);
      cairo_rectangle(cr, 48, 42, 4, 30);  // skids
      Solid(cr, kGunmetal, 1);
    });
    cairo_new_path(cr);
    MirrorSmooth(cr, 40, {{40, 28}, {52, 36}, {54, 58}, {48, 72}, {40, 75}});
    Solid(cr, body);
    Canopy(cr, 40, 64, 7, 6);
    cairo_new_path(cr);
    cairo_rectangle(cr, 30, 46, 20, 3);
    Flat(cr, kRust, 0.9);
  }
  // The main rotor is shared by both types and drawn last because it turns above everything else:
  // two blades for the attack type, four for the other.
  Propeller(cr, 40, 46, 36, attack ? 2 : 4, attack ? 0.9 : 0.4, Darker(kGunmetal, 0.8));
}

void Diver(cairo_t* cr, int variant) {  // kinds 24..39: one design, sixteen liveries
  // The two tables are read with the same index and must stay aligned. The first four entries are
  // the space liveries and the last four the earth ones. Hull and trim differ in every pair; equal
  // colours would make the markings vanish.
  static const Rgb kHull[8] = {kPurple, kMagenta, kAcid, kTeal, kOlive, kKhaki, kRust, kGunmetal};
  static const Rgb kTrim[8] = {kAcid, kViolet, kViolet, kMagenta, kKhaki, kRust, kKhaki, kRust};
  // Two neighbouring variants share a hull and differ just in their markings. Variant 11, kind 35,
  // gives index 5, a khaki hull with rust trim; 11 is odd, so it has chevrons, and 5 is odd, so
  // its eye is red. The remainder keeps large variants within the tables, but variant must not be
  // negative.
  const Rgb hull = kHull[(variant / 2) % 8], trim = kTrim[(variant / 2) % 8];
  const bool chevrons = variant % 2;
  const Rgb eye = (variant / 2) % 2 ? kRed : kYellow;
  Flame(cr, 40, 9, 8, 8, -1);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 10}, {48, 10}, {68, 2}, {64, 18}, {52, 28}, {40, 26}});
  Solid(cr, trim);
  cairo_new_path(cr);
  MirrorPoly(cr, 40, {{40, 36}, {52, 38}, {70, 50}, {52, 52}});
  Solid(cr, trim);
  auto body = [&] { MirrorSmooth(cr, 40, {{40, 6}, {50, 12}, {54, 32}, {50, 56}, {44, 70}, {40, 77}}); };
  cairo_new_path(cr);
  body();
  Solid(cr, hull);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  // Both branches gather their two marks into one path and paint it once. Each cairo_move_to
  // starts a separate piece, so the chevrons are not joined. The bars run from x 20 to 60, wider
  // than the body, and rely on the clip to trim them.
  cairo_new_path(cr);
  if (chevrons) {
    for (int i = 0; i < 2; ++i) {
      cairo_move_to(cr, 26, 22 + i * 10);
      cairo_line_to(cr, 40, 32 + i * 10);
      cairo_line_to(cr, 54, 22 + i * 10);
    }
    Line(cr, trim, 3.5);
  } else {
    cairo_rectangle(cr, 20, 22, 40, 4);
    cairo_rectangle(cr, 20, 32, 40, 4);
    Flat(cr, trim);
  }
  cairo_restore(cr);
  Eye(cr, 40, 60, 4, eye);
  Shine(cr, 35, 18, 3, 6, 0.5);
}

// An item's position in the list is its kind number, and nothing else records it. Adding, removing
// or swapping a call renumbers the kinds after it, so a replacement must go in the same place.
void MakeMonsterX(const Output& out) {
  std::vector<ItemData> items;
  // Cells are all 80 wide and vary in height: 160 for kinds 0 and 10, 80 for the rest. The height
  // must suit the coordinates written into the drawing function.
  auto add = [&](int h, const std::function<void(cairo_t*)>& draw) { items.push_back(MakeSingle(80, h, draw)); };
  add(160, Freighter);
  add(80, Stingray);
  add(80, Saucer);
  add(80, OrbEye);
  add(80, Bat);
  add(80, Beetle);
  add(80, Jelly);
  add(80, Dart);
  add(80, SmallFighter);
  add(80, SmallFighter);  // kind 9: never made by the game, kept equal to kind 8
  add(160, CargoPlane);
  add(80, DiveBomber);
  add(80, Autogyro);
  // Kind 13 has no function of its own; a lambda supplies the colours, since add takes functions
  // whose sole parameter is the cairo context.
  add(80, [](cairo_t* cr) { Jet(cr, kRust, Darker(kRust, 0.8), kKhaki); });
  add(80, Wasp);
  add(80, PropFighter);
  add(80, TwinBoom);
  add(80, Interceptor);
  add(80, FlyingWing);
  add(80, RocketPlane);
  add(80, SpikeRiser);
  add(80, [](cairo_t* cr) { Helicopter(cr, false); });
  add(80, [](cairo_t* cr) { Helicopter(cr, true); });
  add(80, ArmouredStingray);
  // Variant v becomes kind 24 + v, filling 24 to 39 and bringing the list to 40 items. Capturing v
  // by value gives each drawing its own variant, independent of the loop counter.
  for (int v = 0; v < 16; ++v) add(80, [v](cairo_t* cr) { Diver(cr, v); });
  WriteList(out, "monsterx", items);
}

}  // namespace

REGISTER_GENERATOR("monsterx", MakeMonsterX);

}  // namespace assetgen
