// The numbered movement patterns that advance enemy, boss and predicted paths by one tick, the
// aimed shot's speed along one axis, and the screen test for boxes.
#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "platform/trig.h"
#include "play/target_ship.h"

namespace {

// Integer angles in 1/256 of a turn; only the low byte counts, so wide products are harmless.
long double Cos(int64_t a) { return platform::TableCos(static_cast<int32_t>(a & 255)); }
// Masking also wraps negative angles: -1 becomes 255. A plain int argument would be ambiguous
// between the int64_t and long double overloads, so callers widen t first.
long double Sin(int64_t a) { return platform::TableSin(static_cast<int32_t>(a & 255)); }
// Real angles go to the nearest integer first, halves to even.
int64_t Round(long double a) { return static_cast<int64_t>(std::nearbyint(a)); }
// Round returns int64_t, which selects the table overload instead of calling this one again. An
// angle of 2.5 reads entry 2, and 3.5 reads entry 4.
long double Cos(long double a) { return Cos(Round(a)); }
long double Sin(long double a) { return Sin(Round(a)); }

// Where the homing patterns head: the target's ship while its player is in play, else a point
// below the bottom centre of the screen.
void AimPoint(uint8_t target, long double& ax, long double& ay) {
  ax = 400;
  ay = 700;
  // A target other than 2 means player 1. If that ship is out of play the fixed point stays; the
  // other player's ship is not tried.
  if (tship* ship = ShipInPlay(target == 2 ? 2 : 1)) {
    ax = ship->X;
    ay = ship->Y;
  }
}

// Homing with a faster step to the right than to the left, up and down alike.
void Home(long double& x, long double& y, uint8_t target, long double right, long double other) {
  long double ax, ay;
  AimPoint(target, ax, ay);
  // The second test sees the x already moved, so both steps can apply in one tick. With x = 100,
  // ax = 101 and steps 2 and 1.4, x goes to 102 and back to 100.6.
  if (ax > x) x += right;
  if (ax < x) x -= other;
  if (ay > y) y += other;
  if (ay < y) y -= other;
}

// Patterns 18 and 19: descend, stand, then sweep between x = 50 and x = 700 while bobbing.
void Sweep(long double& x, long double& y, long double& p, int32_t t, long double descent, long double speed,
           long double bob) {
  if (t < 80) {
    y += descent;
  } else if (t == 100) {
    // Only tick 100 itself sets the speed, so a path must be advanced through every t. Until then
    // the last branch already runs from tick 80 with whatever p the caller brought.
    p = speed;
  } else {
    x += p;
    y += bob * Cos(int64_t{t});
    // The turn comes after the step: at speed 6, x = 699 goes to 705, and the next tick returns it
    // to 699. A path more than one step outside the range would flip p on every tick and not get
    // back in.
    if (x < 50 || x > 700) p = -p;
  }
}

// Patterns 20 and 21: fly in diagonally, circle, fly out; side -1 is the mirror image.
void Loop(long double& x, long double& y, int32_t t, long double side) {
  // The way in takes 40 ticks, 320 pixels sideways and 160 down. The circle advances 5/256 of a
  // turn per tick, about 51 ticks a round, while drifting half a pixel sideways.
  if (t < 40) {
    x += side * 8;
    y += 4;
  } else if (t > 220) {
    x += side * 8;
    y -= 4;
  } else {
    x += side * (14 * Cos(int64_t{5} * t));
    y += 14 * Sin(int64_t{5} * t);
    x += side * 0.5L;
  }
}

}  // namespace

// The caller owns the whole state of a path: x and y are advanced in place, and p and q carry what
// the pattern needs between ticks, be it a phase, a direction or a speed. Several rules compare t
// with exact ticks or add a fixed step per call, so call this once for each t in order. Patterns
// 13, 26, 36 and 50 draw random numbers, so equal inputs need not give equal paths.
void TForm1::move_xy(long double& x, long double& y, long double& p, long double& q, int32_t t, uint8_t pattern,
                     uint8_t target) {
  const int64_t t2 = int64_t{2} * t;
  switch (pattern) {
    case 1: y += 2.5L; break;
    case 2:
      x += 4 * Cos(t2);
      // This replaces y instead of adding to it. Four fifths of the old height vanish each tick:
      // from 100, y is 21 at t = 1 and 6.2 at t = 2, then settles to a fall of 1.25 pixels per
      // tick.
      y = y / 5 + t;
      break;
    case 3:
      x += 5 * Cos(8.0L * t + p);
      y += 10 * Sin(4.0L * t / 3 + q);
      p += 0.2L;
      break;
    case 4:
      x += 5 * Cos(2.0L * t / 3 + p);
      y += 3 * Sin(2.0L * t / 3 + q);
      q += 0.2L;
      y += 0.4L;
      break;
    case 5:
      x += 3 * Sin(2.0L * t / 3 + p);
      y += 3 * Cos(2.0L * t / 3 + q);
      p += 0.03L;
      break;
    case 6:
      x += 3 * p * Sin(2.0L * t / 3);
      y += 8 * Cos(static_cast<long double>(t) / 2);
      break;
    case 7: y += 1.8L; break;
    case 8:
      y += 4;
      if (p == 0) p = 1;
      x += 2 * p;
      if (x > 800 || x < 0) p = -p;
      break;
    case 9: {
      // Integer division widens the circle in steps: factor 2 up to tick 799, 3 from tick 800, 4
      // from tick 1600.
      const int32_t k = t / 800 + 2;
      x += k * Cos(t2);
      y += k * Sin(t2);
      y += 0.2L;
      break;
    }
    case 10: Home(x, y, target, 2, 1.4L); break;
    case 11:
      y += 2 * q;
      q += 0.1L;
      break;
    case 12:
      x += Cos(static_cast<long double>(t) / 25 + p);
      y += Sin(static_cast<long double>(t) / 25 + q);
      p += 0.2L;
      break;
    case 13: {
      if (p != 1 && p != -1) p = 1;
      if (platform::RandomBelow(100) == 0) p = -1;
      // When both draws hit in the same tick, this later one wins and the direction is 1.
      if (platform::RandomBelow(100) == 0) p = 1;
      const int32_t k = t / 800 + 2;
      x += k * p * Cos(t2);
      y += k * p * Sin(t2);
      y += 0.2L;
      break;
    }
    case 15:
      x += 4 * p * Cos(t2);
      y += t / 14;
      break;
    case 16:
      if (p != 0) {
        if (t < 80) {
          y += t / 10;
          x += 2 * p * Cos(t2);
        } else if (t < 800) {
          y -= 8 * q * Sin(t2);
          x -= 8 * p * Cos(t2);
        } else {
          // The dive starts at 3 pixels per tick, since (800 - 770) / 9 is 3, and gains one more
          // every 9 ticks.
          y += (t - 770) / 9;
        }
      } else {
        y += t / 10;
        if (t >= 80) x += 2.8L * q;
      }
      break;
    case 17:
      if (t < 30) y += 2 + t / 10;
      else x += 8 * Cos(t2);
      y += 0.1L;
      if (t > 5000) y -= 1;
      break;
    case 18: Sweep(x, y, p, t, 3, 6, 4); break;
    case 19: Sweep(x, y, p, t, 4, 8, 6); break;
    case 20: Loop(x, y, t, 1); break;
    case 21: Loop(x, y, t, -1); break;
    case 22: {
      long double ax, ay;
      AimPoint(target, ax, ay);
      // Steering changes the speed by 0.1 a tick, not the position, so the path overshoots its aim
      // and swings back. The limit is tested before the addition, so p can end slightly beyond 5.
      if (ax > x && p < 5) p += 0.1L;
      if (ax < x && p > -5) p -= 0.1L;
      if (ay > y && q < 5) q += 0.1L;
      if (ay < y && q > -5) q -= 0.1L;
      x += p;
      y += q;
      break;
    }
    case 23: y -= t / 15; break;
    case 24: y += t / 15; break;
    case 25: Home(x, y, target, 3.8L, 2.8L); break;
    case 26:
      y += 2;
      if (p == 0) p = 5;
      if (platform::RandomBelow(50) == 0) p = -p;
      // Both re-entry points, -70 and 790, lie inside the limits, so a wrapped path is not wrapped
      // straight back.
      if (x > 810) x = -70;
      if (x < -90) x = 790;
      x += p;
      break;
    case 27: y += 2.4L; break;
    case 30:
      // t / 150 is an integer division: the fall is 1.02 a tick up to t = 49, only 0.02 up to t =
      // 149, then 1.02 again and faster with each further 150 ticks.
      y += 0.02L + t / 150;
      if (t < 50) y += 1;
      break;
    case 31:
      y += 0.02L + t / 150;
      x += (p + 2) * Cos(t2);
      if (t < 50) y += 1;
      break;
    case 33: {
      const int64_t t3 = int64_t{3} * t;
      switch ((t / 45) % 4) {
        case 0:
          y += 10;
          x += 3 * Cos(t3);
          break;
        case 1:
          x -= Cos(t3);
          y += Sin(t3);
          break;
        case 2:
          y -= 10;
          x -= 3 * Cos(t3);
          break;
        case 3:
          x += Cos(t3);
          y += Sin(t3);
          break;
      }
      break;
    }
    case 34:
      x += Cos(int64_t{4} * t);
      y += Sin(int64_t{4} * t);
      // Each side lasts 70 ticks: 175 pixels right, 140 down, 175 left, 140 up. The rectangle
      // closes after 280 ticks, with a small circling laid over it.
      switch ((t / 70) % 4) {
        case 0: x += 2.5L; break;
        case 1: y += 2; break;
        case 2: x -= 2.5L; break;
        case 3: y -= 2; break;
      }
      break;
    case 35:
      y += q + t / 40;
      x += p;
      break;
    case 36:
      y += t / 20;
      x += p;
      // A random walk in steps of -0.5 to 0.5. Once p reaches 5 or -5 it is no longer changed, and
      // the path keeps that sideways speed.
      if (-5 < p && p < 5) p += static_cast<long double>(platform::RandomBelow(5) - 2) / 4;
      break;
    case 50:
      x += (p + 3) * Cos(t2);
      y += (q + 2) * Sin(t2) + q / 2 + 0.2L;
      q += 0.01L;
      p += 0.01L;
      if (t > 200) {
        q = 0;
        p = static_cast<long double>(platform::RandomBelow(3)) / 5;
      }
      break;
    case 51:
      if ((t / 100) % 2 == 1) {
        x += (p + 4) * Cos(t2);
        y += (q + 3) * Sin(t2) + q / 2 + 0.2L;
        y += 0.3L;
      } else {
        x += (p + 2) * Cos(t2);
        y += (q + 2) * Sin(t2) + q / 2 + 0.2L;
        y -= 0.1L;
      }
      // q sets the drift through q / 2. With q = 1 the path sinks 1 pixel a tick in odd hundreds
      // and 0.6 in even ones; with q = -1 it holds its height or rises by 0.4.
      if (t % 300 == 150) q = 1;
      if (t % 300 == 0) q = -1;
      break;
    case 52:
      x += 10 * Cos(t2);
      y -= 0.2L;
      break;
    default: break;  // no rule: the path stands still
  }
}

// The draw gives 3 to 9, so the speed is 1.5 to 4.5 in half steps. It is never zero: equal
// coordinates count as a target ahead and give a positive speed.
long double TForm1::gezielt(long double own, long double target) {
  const long double s = static_cast<long double>(platform::RandomBelow(7) + 3) / 2;
  return target >= own ? s : -s;
}

// x and y are the top left corner of the box. The comparisons are strict, so a box that merely
// touches an edge, such as x = -w or x = 800, is already out.
bool TForm1::inscreen(long double x, long double y, long double w, long double h) {
  return x > -w && y > -h && x < 800 && y < 600;
}
