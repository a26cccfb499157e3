// The movement patterns, their aim point, and the screen test.
#include <gtest/gtest.h>

#include "frame/form.h"
#include "platform/trig.h"
#include "shots_fixture.h"

using namespace shots_test;

using Movement = Field;

namespace {

// Expected values use the platform's own angle tables, so they carry the same rounding as the
// movement code. Angles wrap at 256: C(1598) is the same entry as C(62).
long double C(int a) { return platform::TableCos(a); }
long double S(int a) { return platform::TableSin(a); }

// A position with the two extra numbers a pattern keeps between ticks. What p and q mean depends
// on the pattern: a speed, a direction or a shift of the angle. move_xy changes all four in place.
struct Path {
  long double x, y, p, q;
};

// The comparison is made in double, where neighbouring values near 800 lie about 1.1e-13 apart.
// The tolerance leaves room for several roundings, yet is far below the smallest change in the
// rows, 0.01.
constexpr long double kTol = 1e-12L;

}  // namespace

// A row makes one call from a given state, so the rows do not depend on each other. Many stand on
// both sides of a change of rule. Pattern 9 has radius 2 at t = 799 and 3 at 800. Pattern 18 turns
// only beyond its limit: from 56 a step of -6 ends on 50 and goes on, from 55 it ends on 49 and p
// becomes 6.
TEST_F(Movement, EachPatternAppliesItsRule) {
  // The tick t is handed in by the caller and can select a phase as well as an angle. Pattern 20
  // flies straight at t = 39, circles with radius 14 from 40 to 220 and flies straight again at
  // 221; pattern 21 mirrors it sideways. Pattern 33 changes at 45, 90 and 135 and is back in its
  // first phase at 180. Pattern 34 drifts right, down, left and up, changing at 70, 140 and 210.
  struct Case {
    int pattern, t;
    Path from, to;
  };
  // Start from (100, 200) unless a row says otherwise; angles are integers mod 256.
  const Case cases[] = {
      // Numbers without a rule leave the path as it is.
      {0, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {14, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {28, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {32, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {37, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {49, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {53, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {255, 5, {100, 200, 1, 2}, {100, 200, 1, 2}},
      {1, 5, {100, 200, 0, 0}, {100, 202.5L, 0, 0}},
      // y := y / 5 + t: the usual spawn y of -79 goes to -14.8, then to -0.96.
      {2, 1, {100, -79, 0, 0}, {100 + 4 * C(2), -14.8L, 0, 0}},
      {2, 2, {100, -14.8L, 0, 0}, {100 + 4 * C(4), -0.96L, 0, 0}},
      // Negative real angles: 8 - 20 = -12, 4/3 - 20 rounds to -19.
      {3, 1, {100, 200, -20, -20}, {100 + 5 * C(12), 200 - 10 * S(19), -19.8L, -20}},
      // 2t/3 + p = 2.5 rounds to 2 (halves to even).
      {4, 3, {100, 200, 0.5L, 0}, {100 + 5 * C(2), 200 + 3 * S(2) + 0.4L, 0.5L, 0.2L}},
      {5, 3, {100, 200, 0.5L, 1.5L}, {100 + 3 * S(2), 200 + 3 * C(4), 0.53L, 1.5L}},
      // t/2 = 0.5 rounds to 0, 1.5 to 2; 2t/3 = 2/3 to 1.
      {6, 1, {100, 200, 2, 0}, {100 + 6 * S(1), 208, 2, 0}},
      {6, 3, {100, 200, 0, 0}, {100, 200 + 8 * C(2), 0, 0}},
      {7, 5, {100, 200, 0, 0}, {100, 201.8L, 0, 0}},
      // A path with p = 0 starts to the right; only a step past an edge turns it.
      {8, 5, {100, 200, 0, 0}, {102, 204, 1, 0}},
      {8, 5, {798, 200, 1, 0}, {800, 204, 1, 0}},
      {8, 5, {799, 200, 1, 0}, {801, 204, -1, 0}},
      {8, 5, {2, 200, -1, 0}, {0, 204, -1, 0}},
      {8, 5, {1, 200, -1, 0}, {-1, 204, 1, 0}},
      {9, 799, {100, 200, 0, 0}, {100 + 2 * C(1598), 200 + 2 * S(1598) + 0.2L, 0, 0}},
      {9, 800, {100, 200, 0, 0}, {100 + 3 * C(1600), 200 + 3 * S(1600) + 0.2L, 0, 0}},
      {11, 5, {100, 200, 0, 1.5L}, {100, 203, 0, 1.6L}},
      // t/25 + p = 2.4 and t/25 + q = 2.6.
      {12, 50, {100, 200, 0.4L, 0.6L}, {100 + C(2), 200 + S(3), 0.6L, 0.6L}},
      {15, 28, {100, 200, 2, 0}, {100 + 8 * C(56), 202, 2, 0}},
      {16, 79, {100, 200, 1, 1}, {100 + 2 * C(158), 207, 1, 1}},
      {16, 80, {100, 200, 1, 1}, {100 - 8 * C(160), 200 - 8 * S(160), 1, 1}},
      {16, 799, {100, 200, 1, 1}, {100 - 8 * C(1598), 200 - 8 * S(1598), 1, 1}},
      {16, 800, {100, 200, 1, 1}, {100, 203, 1, 1}},
      {16, 79, {100, 200, 0, 2}, {100, 207, 0, 2}},
      {16, 80, {100, 200, 0, 2}, {105.6L, 208, 0, 2}},
      {17, 29, {100, 200, 0, 0}, {100, 204.1L, 0, 0}},
      {17, 30, {100, 200, 0, 0}, {100 + 8 * C(60), 200.1L, 0, 0}},
      {17, 5001, {100, 200, 0, 0}, {100 + 8 * C(10002), 199.1L, 0, 0}},
      // Down until t = 80, standing while bobbing until 100, then sweeping between 50 and 700.
      {18, 79, {100, 200, 0, 0}, {100, 203, 0, 0}},
      {18, 80, {100, 200, 0, 0}, {100, 200 + 4 * C(80), 0, 0}},
      {18, 100, {100, 200, 0, 0}, {100, 200, 6, 0}},
      {18, 101, {100, 200, 6, 0}, {106, 200 + 4 * C(101), 6, 0}},
      {18, 150, {56, 200, -6, 0}, {50, 200 + 4 * C(150), -6, 0}},
      {18, 150, {55, 200, -6, 0}, {49, 200 + 4 * C(150), 6, 0}},
      {18, 150, {694, 200, 6, 0}, {700, 200 + 4 * C(150), 6, 0}},
      {18, 150, {695, 200, 6, 0}, {701, 200 + 4 * C(150), -6, 0}},
      {19, 79, {100, 200, 0, 0}, {100, 204, 0, 0}},
      {19, 100, {100, 200, 0, 0}, {100, 200, 8, 0}},
      {19, 101, {100, 200, 8, 0}, {108, 200 + 6 * C(101), 8, 0}},
      {20, 39, {100, 200, 0, 0}, {108, 204, 0, 0}},
      {20, 40, {100, 200, 0, 0}, {100 + 14 * C(200) + 0.5L, 200 + 14 * S(200), 0, 0}},
      {20, 220, {100, 200, 0, 0}, {100 + 14 * C(1100) + 0.5L, 200 + 14 * S(1100), 0, 0}},
      {20, 221, {100, 200, 0, 0}, {108, 196, 0, 0}},
      {21, 39, {100, 200, 0, 0}, {92, 204, 0, 0}},
      {21, 100, {100, 200, 0, 0}, {100 - 14 * C(500) - 0.5L, 200 + 14 * S(500), 0, 0}},
      {21, 221, {100, 200, 0, 0}, {92, 196, 0, 0}},
      {23, 44, {100, 200, 0, 0}, {100, 198, 0, 0}},
      {24, 44, {100, 200, 0, 0}, {100, 202, 0, 0}},
      {24, 14, {100, 200, 0, 0}, {100, 200, 0, 0}},
      {27, 5, {100, 200, 0, 0}, {100, 202.4L, 0, 0}},
      {30, 49, {100, 200, 0, 0}, {100, 201.02L, 0, 0}},
      {30, 50, {100, 200, 0, 0}, {100, 200.02L, 0, 0}},
      {30, 150, {100, 200, 0, 0}, {100, 201.02L, 0, 0}},
      {31, 150, {100, 200, 1, 0}, {100 + 3 * C(300), 201.02L, 1, 0}},
      {31, 10, {100, 200, 0, 0}, {100 + 2 * C(20), 201.02L, 0, 0}},
      {33, 44, {100, 200, 0, 0}, {100 + 3 * C(132), 210, 0, 0}},
      {33, 45, {100, 200, 0, 0}, {100 - C(135), 200 + S(135), 0, 0}},
      {33, 90, {100, 200, 0, 0}, {100 - 3 * C(270), 190, 0, 0}},
      {33, 135, {100, 200, 0, 0}, {100 + C(405), 200 + S(405), 0, 0}},
      {33, 180, {100, 200, 0, 0}, {100 + 3 * C(540), 210, 0, 0}},
      {34, 69, {100, 200, 0, 0}, {100 + C(276) + 2.5L, 200 + S(276), 0, 0}},
      {34, 70, {100, 200, 0, 0}, {100 + C(280), 202 + S(280), 0, 0}},
      {34, 140, {100, 200, 0, 0}, {100 + C(560) - 2.5L, 200 + S(560), 0, 0}},
      {34, 210, {100, 200, 0, 0}, {100 + C(840), 198 + S(840), 0, 0}},
      {35, 80, {100, 200, 1.5L, 0.5L}, {101.5L, 202.5L, 1.5L, 0.5L}},
      {50, 100, {100, 200, 1, 2}, {100 + 4 * C(200), 200 + 4 * S(200) + 1.2L, 1.01L, 2.01L}},
      {51, 50, {100, 200, 1, 2}, {100 + 3 * C(100), 200 + 4 * S(100) + 1.1L, 1, 2}},
      {51, 150, {100, 200, 1, 2}, {100 + 5 * C(300), 200 + 5 * S(300) + 1.5L, 1, 1}},
      {51, 300, {100, 200, 1, 2}, {100 + 5 * C(600), 200 + 5 * S(600) + 1.5L, 1, -1}},
      {51, 600, {100, 200, 1, 2}, {100 + 3 * C(1200), 200 + 4 * S(1200) + 1.1L, 1, -1}},
      {52, 7, {100, 200, 0, 0}, {100 + 10 * C(14), 199.8L, 0, 0}},
  };
  for (const Case& c : cases) {
    // The start is copied because move_xy writes its results through references and the table is
    // constant.
    Path path = c.from;
    form().move_xy(path.x, path.y, path.p, path.q, c.t, static_cast<uint8_t>(c.pattern), 1);
    // The four comparisons share one label, because a failing value alone would not tell which row
    // it came from.
    const std::string where = "pattern " + std::to_string(c.pattern) + " at t = " + std::to_string(c.t);
    EXPECT_NEAR(path.x, c.to.x, kTol) << where;
    EXPECT_NEAR(path.y, c.to.y, kTol) << where;
    EXPECT_NEAR(path.p, c.to.p, kTol) << where;
    EXPECT_NEAR(path.q, c.to.q, kTol) << where;
  }
}

TEST_F(Movement, HomingPatternsHeadForTheTargetShipFasterToTheRight) {
  struct Case {
    int pattern;
    long double ax, ay;  // the aim point: ship 1's corner
    Path from;
    long double x, y;
  };
  // The axes are handled separately. Pattern 10 steps 2 right or 1.4 down, but 1.4 left or up;
  // pattern 25 uses 3.8, 2.8 and 2.8. In the fourth row x goes from 100 to 102, which is past 101,
  // so 1.4 is taken off again and 100.6 remains. An axis already level with the ship does not
  // move.
  const Case cases[] = {
      {10, 500, 500, {100, 100, 0, 0}, 102, 101.4L},
      {10, 500, 500, {900, 900, 0, 0}, 898.6L, 898.6L},
      {10, 500, 500, {500, 500, 0, 0}, 500, 500},
      // A step that passes the aim point is taken back in the same tick.
      {10, 101, 100.7L, {100, 100, 0, 0}, 100.6L, 100},
      {25, 500, 500, {100, 100, 0, 0}, 103.8L, 102.8L},
      {25, 500, 500, {900, 900, 0, 0}, 897.2L, 897.2L},
      {25, 102, 500, {100, 100, 0, 0}, 101, 102.8L},
  };
  // One ship serves all rows. It is moved between calls, and the pattern reads its position at the
  // time of the call.
  auto ship = Ship(1, 0, 0);
  for (const Case& c : cases) {
    ship->X = static_cast<double>(c.ax);
    ship->Y = static_cast<double>(c.ay);
    Path path = c.from;
    form().move_xy(path.x, path.y, path.p, path.q, 10, static_cast<uint8_t>(c.pattern), 1);
    EXPECT_NEAR(path.x, c.x, kTol) << c.pattern;
    EXPECT_NEAR(path.y, c.y, kTol) << c.pattern;
  }
}

TEST_F(Movement, TheAimPointIsTheTargetsShipOrBelowTheScreen) {
  // The ships lie on opposite sides of the starting point, so the direction of a single step shows
  // which one was chosen.
  Ship(1, 100, 100);
  Ship(2, 600, 600);
  struct Case {
    uint8_t target, dead1, dead2;
    long double x, y;  // after one step of pattern 10 from (300, 300)
  };
  // From (300, 300) ship 1 gives a step up and left to 298.6 on both axes. A step to (302, 301.4)
  // means a target down and right, which is ship 2 or the fallback point.
  const Case cases[] = {
      {1, 0, 0, 298.6L, 298.6L},  // ship 1
      {0, 0, 0, 298.6L, 298.6L},  // any target but 2 means player 1
      {2, 0, 0, 302, 301.4L},     // ship 2
      {2, 0, 1, 302, 301.4L},     // player 2 out: (400, 700), which also lies down right
      {1, 1, 0, 302, 301.4L},     // player 1 out: (400, 700)
  };
  for (const Case& c : cases) {
    player1.dead = c.dead1;
    player2.dead = c.dead2;
    Path path{300, 300, 0, 0};
    form().move_xy(path.x, path.y, path.p, path.q, 1, 10, c.target);
    EXPECT_NEAR(path.x, c.x, kTol) << int(c.target) << int(c.dead1) << int(c.dead2);
    EXPECT_NEAR(path.y, c.y, kTol);
  }
  // With both out the path settles on (400, 700) exactly.
  player1.dead = 1;
  player2.dead = 1;
  for (uint8_t target : {1, 2}) {
    Path path{400, 700, 0, 0};
    form().move_xy(path.x, path.y, path.p, path.q, 1, 25, target);
    EXPECT_EQ(path.x, 400);
    EXPECT_EQ(path.y, 700);
  }
  // A cleared dead flag does not guarantee a ship. With an empty pointer the path must still get
  // an aim point, here one to the right and below the origin.
  ship1.reset();
  player1.dead = 0;  // in play but no ship made yet
  Path path{0, 0, 0, 0};
  form().move_xy(path.x, path.y, path.p, path.q, 1, 10, 1);
  EXPECT_NEAR(path.x, 2, kTol);
  EXPECT_NEAR(path.y, 1.4L, kTol);
}

TEST_F(Movement, PatternTwentyTwoGathersSpeedUpToFive) {
  Ship(1, 500, 100);
  struct Case {
    Path from, to;
  };
  // The speeds p and q change by 0.1 towards the ship before they are added to the position. The
  // limit is tested before the change, so 4.95 may still grow to 5.05, while 5 stays. Slowing down
  // is allowed at the limit: in the last row the ship lies to the left and below, so 5 falls to
  // 4.9 and -5 rises to -4.9.
  const Case cases[] = {
      {{100, 200, 0, 0}, {100.1L, 199.9L, 0.1L, -0.1L}},
      {{100, 200, 4.95L, -4.95L}, {105.05L, 194.95L, 5.05L, -5.05L}},
      {{100, 200, 5, -5}, {105, 195, 5, -5}},        // at the limit: no more
      {{500, 100, 2, -3}, {502, 97, 2, -3}},         // on the aim point: coasting
      {{600, 50, 5, -5}, {604.9L, 45.1L, 4.9L, -4.9L}},
  };
  for (const Case& c : cases) {
    Path path = c.from;
    form().move_xy(path.x, path.y, path.p, path.q, 1, 22, 1);
    EXPECT_NEAR(path.x, c.to.x, kTol);
    EXPECT_NEAR(path.y, c.to.y, kTol);
    EXPECT_NEAR(path.p, c.to.p, kTol);
    EXPECT_NEAR(path.q, c.to.q, kTol);
  }
}

TEST_F(Movement, PatternThirteenFlipsDirectionByTwoChancesInOrder) {
  bool seen_flip = false, seen_flip_back = false;
  for (uint32_t seed = 0; seed < 20000 && !(seen_flip && seen_flip_back); ++seed) {
    platform::RandSeed = seed;
    Replay r;
    // The pattern draws twice below 100 on every call, whatever the first number is, so both are
    // replayed in the same order.
    const int first = r.Below(100), second = r.Below(100);
    long double expected = 1;
    // The second chance is applied after the first and wins when both hit: the direction would go
    // to -1 and back to 1.
    if (first == 0) expected = -1;
    if (second == 0) expected = 1;
    // Seeds on which neither chance hits are passed over here; that case is checked after the
    // loop.
    if (first != 0 && second != 0) continue;
    Path path{100, 200, 0.5L, 0};  // neither 1 nor -1: starts as 1
    form().move_xy(path.x, path.y, path.p, path.q, 1, 13, 1);
    EXPECT_EQ(path.p, expected);
    EXPECT_NEAR(path.x, 100 + 2 * expected * C(2), kTol);
    EXPECT_NEAR(path.y, 200 + 2 * expected * S(2) + 0.2L, kTol);
    // Equal seeds prove that the call drew exactly two numbers. One more or one fewer would shift
    // each later random result in the game.
    EXPECT_EQ(platform::RandSeed, r.seed());
    seen_flip = seen_flip || expected == -1;
    seen_flip_back = seen_flip_back || first == 0;
  }
  EXPECT_TRUE(seen_flip);
  EXPECT_TRUE(seen_flip_back);
  // Without a hit on either chance the direction stays as it was.
  platform::RandSeed = 3;
  Replay r;
  // These checks confirm that seed 3 misses both chances. Replay draws from its own copy, so the
  // generator still stands at 3 when move_xy runs.
  ASSERT_NE(r.Below(100), 0);
  ASSERT_NE(r.Below(100), 0);
  Path path{100, 200, -1, 0};
  form().move_xy(path.x, path.y, path.p, path.q, 1600, 13, 1);
  EXPECT_EQ(path.p, -1);
  EXPECT_NEAR(path.x, 100 - 4 * C(3200), kTol);  // k = 1600 div 800 + 2
}

TEST_F(Movement, PatternTwentySixWrapsAtTheSidesAndTurnsByChance) {
  struct Case {
    long double x, p;
    long double x_before_step;  // after the wrap
  };
  // The wrap is tested before the step and is strict: 810 stays, while 811 becomes -70 and ends at
  // -65 with a speed of 5. On the left -90 stays and -91 becomes 790.
  const Case cases[] = {{100, 0, 100}, {810, 5, 810}, {811, 5, -70}, {-90, -5, -90}, {-91, -5, 790}};
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    for (const Case& c : cases) {
      platform::RandSeed = seed;
      Replay r;
      // A speed of 0 starts as 5. One number below 50 is drawn, and a 0 reverses the speed before
      // it is applied, so the turn already shows in this tick's x.
      const long double p = (c.p == 0 ? 5 : c.p) * (r.Below(50) == 0 ? -1 : 1);
      Path path{c.x, 200, c.p, 0};
      form().move_xy(path.x, path.y, path.p, path.q, 1, 26, 1);
      EXPECT_EQ(path.p, p);
      EXPECT_EQ(path.x, c.x_before_step + p) << c.x;
      EXPECT_EQ(path.y, 202);
    }
  }
  // A seed whose first number below 50 is 0 turns the path.
  uint32_t seed = 0;
  for (;; ++seed) {
    platform::RandSeed = seed;
    if (platform::RandomBelow(50) == 0) break;
  }
  // The search itself has advanced the generator, so the seed it found must be put back before the
  // pattern draws.
  platform::RandSeed = seed;
  Path path{100, 200, 5, 0};
  form().move_xy(path.x, path.y, path.p, path.q, 1, 26, 1);
  EXPECT_EQ(path.p, -5);
  EXPECT_EQ(path.x, 95);
}

TEST_F(Movement, PatternThirtySixDriftsOnlyWithinFive) {
  struct Case {
    long double p;
    bool draws;
  };
  // A number is drawn only while p is strictly between -5 and 5. The change is one of -0.5, -0.25,
  // 0, 0.25 and 0.5, so 4.9 can end as high as 5.4, and from then on p stays as it is.
  const Case cases[] = {{0, true}, {4.9L, true}, {-4.9L, true}, {5, false}, {-5, false}, {6, false}};
  platform::RandSeed = 99;
  for (const Case& c : cases) {
    // The generator is seeded once before the loop and runs on through the rows, so each row takes
    // its copy from where the previous one stopped.
    Replay r;
    const long double p = c.draws ? c.p + static_cast<long double>(r.Below(5) - 2) / 4 : c.p;
    Path path{100, 200, c.p, 0};
    form().move_xy(path.x, path.y, path.p, path.q, 45, 36, 1);
    // The step uses the old p, so a start of 4.9 gives 104.9 whatever is drawn. The new value
    // takes effect in the next tick.
    EXPECT_EQ(path.x, 100 + c.p);
    EXPECT_EQ(path.y, 202);
    EXPECT_EQ(path.p, p);
    // For the rows that do not draw, this shows that the seed is left untouched.
    EXPECT_EQ(platform::RandSeed, r.seed());
  }
}

TEST_F(Movement, TheSpaceBossPicksANewSwayAfterTwoHundredTicks) {
  for (uint32_t seed : {7u, 8u, 9u, 10u}) {
    platform::RandSeed = seed;
    Replay r;
    Path path{100, 200, 1, 2};
    form().move_xy(path.x, path.y, path.p, path.q, 201, 50, 1);
    EXPECT_NEAR(path.x, 100 + 4 * C(402), kTol);
    EXPECT_NEAR(path.y, 200 + 4 * S(402) + 1.2L, kTol);
    EXPECT_EQ(path.q, 0);
    // The new p is 0, 0.2 or 0.4, and q goes back to 0. A single number is drawn for it, which the
    // seed comparison below confirms.
    EXPECT_EQ(path.p, static_cast<long double>(r.Below(3)) / 5);
    EXPECT_EQ(platform::RandSeed, r.seed());
  }
  // The limit is strict: at t = 200 the pattern draws nothing, at 201 it does.
  const uint32_t seed = platform::RandSeed;
  Path path{100, 200, 1, 2};
  form().move_xy(path.x, path.y, path.p, path.q, 200, 50, 1);
  EXPECT_EQ(platform::RandSeed, seed);
}

TEST_F(Movement, InscreenIsStrictAtEveryEdge) {
  struct Case {
    long double x, y, w, h;
    bool in;
  };
  // A box that merely touches an edge is outside: x = -10 with width 10 ends on 0 and does not
  // count, while -9.999 does. Size is no condition in itself, as a box of size 0 just inside the
  // corner counts as on screen.
  const Case cases[] = {
      {-10, 0, 10, 10, false}, {-9.999L, 0, 10, 10, true},  {799.999L, 0, 10, 10, true}, {800, 0, 10, 10, false},
      {0, -10, 10, 10, false}, {0, -9.999L, 10, 10, true},  {0, 599.999L, 10, 10, true}, {0, 600, 10, 10, false},
      {0, 0, 0, 10, false},    {0.001L, 0.001L, 0, 0, true}, {400, 300, 10, 10, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TForm1::inscreen(c.x, c.y, c.w, c.h), c.in) << c.x << ", " << c.y << " size " << c.w << " x " << c.h;
}
