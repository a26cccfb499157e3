// Aimed enemy shots: gezielt's speeds and signs, and which ship the constructor aims at.
#include <gtest/gtest.h>

#include "frame/form.h"
#include "shots_fixture.h"

using namespace shots_test;

using ShotAim = Field;

namespace {

long double Speed(Replay& r) { return static_cast<long double>(r.Below(7) + 3) / 2; }

// An enemy shot as the enemies fire it: the constructor sets its velocity.
std::shared_ptr<tgeschoss> Fire(uint8_t kind, long double x, long double y) {
  return platform::NewSprite<tgeschoss>(RootSprite, kind, x, y, uint8_t{0});
}

}  // namespace

TEST_F(ShotAim, GezieltDrawsASpeedSignedTowardsTheTarget) {
  struct Case {
    long double own, target;
    int sign;
  };
  const Case cases[] = {
      {100, 200, 1}, {200, 100, -1}, {150, 150, 1}, {-5, -5.0001L, -1}, {-5, -4.9999L, 1}, {0, -0.0L, 1},
  };
  platform::RandSeed = 12345;
  for (int round = 0; round < 10; ++round) {
    for (const Case& c : cases) {
      Replay r;
      const long double s = Speed(r);
      ASSERT_GE(s, 1.5L);
      ASSERT_LE(s, 4.5L);
      EXPECT_EQ(form().gezielt(c.own, c.target), c.sign * s) << c.own << " -> " << c.target;
      EXPECT_EQ(platform::RandSeed, r.seed());
    }
  }
}

TEST_F(ShotAim, AnAimedShotGoesForTheTopLeftOfShipOne) {
  Ship(1, 300, 450);
  platform::RandSeed = 777;
  Replay r;
  auto s = Fire(shot_aimed2, 400, 100);
  const long double sx = Speed(r), sy = Speed(r);
  EXPECT_EQ(s->vx, -sx);
  EXPECT_EQ(s->vy, sy);
  EXPECT_EQ(platform::RandSeed, r.seed());

  // Level with the ship on one axis counts as towards it.
  Replay r2;
  auto level = Fire(shot_aimed1, 300, 450);
  const long double lx = Speed(r2), ly = Speed(r2);
  EXPECT_EQ(level->vx, lx);
  EXPECT_EQ(level->vy, ly);
}

TEST_F(ShotAim, WithBothPlayersInPlayHalfTheShotsAimAgainAtShipTwo) {
  Ship(1, 100, 450);
  Ship(2, 600, 450);
  bool seen[2] = {false, false};
  for (uint32_t seed = 1; !(seen[0] && seen[1]); ++seed) {
    ASSERT_LT(seed, 100u);
    platform::RandSeed = seed;
    Replay r;
    const long double x1 = Speed(r), y1 = Speed(r);
    const int second = r.Below(2);
    auto s = Fire(shot_aimed3, 400, 100);
    if (second == 0) {
      const long double x2 = Speed(r), y2 = Speed(r);
      EXPECT_EQ(s->vx, x2);  // ship 2 is to the right
      EXPECT_EQ(s->vy, y2);
    } else {
      EXPECT_EQ(s->vx, -x1);  // ship 1 is to the left
      EXPECT_EQ(s->vy, y1);
    }
    EXPECT_EQ(platform::RandSeed, r.seed());
    seen[second] = true;
  }
}

TEST_F(ShotAim, WithoutPlayerOneTheShotGoesForShipTwoOrFliesOff) {
  struct Case {
    uint8_t two, dead1, dead2;
    int sign_x;  // ship 2 to the right, player 1 last seen to the left
  };
  const Case cases[] = {
      {1, 1, 0, 1},   // two players, player 1 out: ship 2, and no second draw
      {1, 1, 1, -1},  // nobody in play: where player 1 was last seen
      {0, 1, 0, -1},  // one-player game over; a player 2 left over from an earlier game is not in it
  };
  for (const Case& c : cases) {
    Ship(1, 100, 450);
    Ship(2, 600, 450);
    two_players = c.two;
    player1.dead = c.dead1;
    player2.dead = c.dead2;
    player1.ship_x = 100;
    player1.ship_y = 450;
    Replay r;
    auto s = Fire(shot_aimed1, 400, 100);
    const long double sx = Speed(r), sy = Speed(r);
    EXPECT_EQ(s->vx, c.sign_x * sx);
    EXPECT_EQ(s->vy, sy);
    EXPECT_EQ(platform::RandSeed, r.seed());
  }
}

TEST_F(ShotAim, DroppedShotsFallWithoutAiming) {
  Ship(1, 100, 450);
  const uint32_t seed = platform::RandSeed;
  for (uint8_t k : {shot_drop1, shot_drop2}) {
    auto s = platform::NewSprite<tgeschoss>(RootSprite, k, 400.0L, 100.0L, uint8_t{0});
    EXPECT_EQ(s->vy, 5);
    s->MoveSelf(kStep);
    EXPECT_EQ(s->Y, 110);
    EXPECT_EQ(s->X, 400);
  }
  EXPECT_EQ(platform::RandSeed, seed);
}
