// A shot's construction, flight and end: lives, leaving the screen, piercing, the laser on its
// ship and the bomb's trigger.
#include <gtest/gtest.h>

#include <vector>

#include "play/explosion.h"
#include "shots_fixture.h"

using namespace shots_test;

using ShotFlight = Field;

// Each shot is built directly through NewSprite, because the Shot helper overwrites vx and vy
// after construction and would hide the starting speed of 5 that the two drop kinds receive. The
// owner must have no pierce_time left, or the constructor would swap the kind.
TEST_F(ShotFlight, EachKindTakesItsPictureDamageAndLife) {
  struct Case {
    uint8_t kind;
    int damage, life;
    long double vy;
  };
  const Case cases[] = {
      {shot_level0, 1, 48, 0},   {shot_level1, 2, 48, 0},    {shot_level2, 3, 48, 0},   {shot_level3, 4, 48, 0},
      {shot_drone, 5, 190, 0},   {shot_bomb, 15, 190, 0},    {shot_laser, 2, 750, 0},   {shot_pierce, 1, 190, 0},
      {shot_satellite, 5, 190, 0}, {shot_drop1, 11, 190, 5}, {shot_drop2, 13, 190, 5},
  };
  for (const Case& c : cases) {
    // The coordinates 100.25 and 200.5 are exact in binary, so they can be compared with plain
    // equality after passing from long double to the sprite's position.
    auto s = platform::NewSprite<tgeschoss>(RootSprite, c.kind, 100.25L, 200.5L, uint8_t{1});
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_EQ(s->damage, c.damage) << int(c.kind);
    EXPECT_EQ(s->life, c.life) << int(c.kind);
    EXPECT_EQ(s->vx, 0);
    EXPECT_EQ(s->vy, c.vy) << int(c.kind);
    EXPECT_EQ(s->Image, &laser_list->Items[c.kind]);
    EXPECT_EQ(s->Width, laser_list->Items[c.kind].CellWidth());
    EXPECT_EQ(s->Height, laser_list->Items[c.kind].CellHeight());
    EXPECT_EQ(s->X, 100.25);
    EXPECT_EQ(s->Y, 200.5);
    EXPECT_EQ(s->Z(), 2);
    EXPECT_TRUE(s->PixelTest);
  }
  // These kinds are built for owner 0, which stands for no player. The table is indexed by the
  // distance from shot_aimed1, so the aimed kinds must keep consecutive numbers.
  const int aimed_damage[] = {4, 6, 9};
  for (uint8_t k = shot_aimed1; k <= shot_aimed3; ++k) {
    auto s = platform::NewSprite<tgeschoss>(RootSprite, k, 100, 200, uint8_t{0});
    EXPECT_EQ(s->damage, aimed_damage[k - shot_aimed1]);
    EXPECT_EQ(s->life, 190);
  }
}

// A step moves a shot by twice its velocity, so vy = -5 gives 10 pixels up and vy = 6 gives 12
// down. The rear shot is at 584 after 47 steps, still above the bottom edge at 600, so neither
// shot can be ended by an edge within the loop.
TEST_F(ShotFlight, MainShotFliesTenPixelsATickForFortyEightTicks) {
  auto main = Shot(shot_level0, 330, 560, 1, 0, -5);
  auto rear = Shot(shot_level0, 330, 20, 1, 0, 6);
  for (int tick = 1; tick <= 47; ++tick) {
    main->MoveSelf(kStep);
    rear->MoveSelf(kStep);
    ASSERT_FALSE(main->IsDead()) << tick;
    ASSERT_FALSE(rear->IsDead()) << tick;
  }
  EXPECT_EQ(main->Y, 560 - 47 * 10);
  EXPECT_EQ(rear->Y, 20 + 47 * 12);
  // The step that uses up the life still moves the shot, so it dies at 80 and not at 90. That is
  // well inside the screen, which leaves the life of 48 as the cause.
  main->MoveSelf(kStep);
  EXPECT_TRUE(main->IsDead());
  EXPECT_EQ(main->Y, 560 - 480);
  EXPECT_EQ(main->X, 330);
}

TEST_F(ShotFlight, AShotIsMarkedDeadOnlyOnceItIsPastAnEdge) {
  // The top and left limits depend on the picture's size, because a shot must have left the screen
  // completely before it is past them.
  const int w = laser_list->Items[shot_drone].CellWidth(), h = laser_list->Items[shot_drone].CellHeight();
  struct Case {
    long double x, y, vx, vy;  // one tick moves 2 v
    bool dead;
  };
  // The rows come in pairs half a pixel apart around an edge. From 599 one step of 2 * 0.5 ends
  // exactly on 600 and the shot lives; from 599.5 it ends on 600.5 and the shot dies. At the top,
  // 1 - h moves to exactly -h and lives.
  const Case cases[] = {
      {100, 599, 0, 0.5L, false},        {100, 599.5L, 0, 0.5L, true},        // bottom: Y > 600
      {100, 1.0L - h, 0, -0.5L, false},  {100, 0.5L - h, 0, -0.5L, true},     // top: Y < -height
      {799, 100, 0.5L, 0, false},        {799.5L, 100, 0.5L, 0, true},        // right: X > 800
      {1.0L - w, 100, -0.5L, 0, false},  {0.5L - w, 100, -0.5L, 0, true},     // left: X < -width
  };
  for (const Case& c : cases) {
    auto s = Shot(shot_drone, c.x, c.y, 1, c.vx, c.vy);
    s->MoveSelf(kStep);
    EXPECT_EQ(s->IsDead(), c.dead) << s->X << ", " << s->Y;
  }
}

// A shot with both velocities zero ends at once, while even 0.001 keeps it going. Tests that need
// a nearly motionless shot therefore pass a tiny speed. The laser is exempt: other tests here
// create it with zero velocity and it lives on.
TEST_F(ShotFlight, AShotWithoutVelocityDiesOnItsFirstStep) {
  auto still = Shot(shot_level1, 300, 300, 1);
  auto slow = Shot(shot_level1, 300, 300, 1, 0.001L, 0);
  still->MoveSelf(kStep);
  slow->MoveSelf(kStep);
  EXPECT_TRUE(still->IsDead());
  EXPECT_FALSE(slow->IsDead());
}

// The owner's pierce_time is read while the shot is constructed, so it has to be set before the
// call to Shot. Picture and damage follow the new kind. Owner 0 is unaffected even while player 1
// is piercing.
TEST_F(ShotFlight, PiercingTurnsEveryKindButTheLaserIntoAPiercingShot) {
  player1.pierce_time = 100;
  player2.pierce_time = 0;
  struct Case {
    uint8_t kind, owner, becomes;
  };
  const Case cases[] = {
      {shot_level3, 1, shot_pierce}, {shot_bomb, 1, shot_pierce},   {shot_drone, 1, shot_pierce},
      {shot_satellite, 1, shot_pierce}, {shot_laser, 1, shot_laser}, {shot_level3, 2, shot_level3},
      {shot_aimed1, 0, shot_aimed1},
  };
  for (const Case& c : cases) {
    auto s = Shot(c.kind, 300, 300, c.owner);
    EXPECT_EQ(s->kind, c.becomes) << int(c.kind) << " of " << int(c.owner);
    EXPECT_EQ(s->Image, &laser_list->Items[c.becomes]);
    EXPECT_EQ(s->damage, shot_table[c.becomes].damage);
  }
  // The roles are swapped to show that each player's own timer counts, and that a single remaining
  // tick is enough.
  player1.pierce_time = 0;
  player2.pierce_time = 1;
  EXPECT_EQ(Shot(shot_level0, 300, 300, 2)->kind, shot_pierce);
  EXPECT_EQ(Shot(shot_level0, 300, 300, 1)->kind, shot_level0);
}

// The bomb becomes a piercing shot at construction, so it has damage 1 in place of 15 and none of
// the bomb's triggers. Sixty steps carry it from 460 to -20, beyond both the twenty-first step and
// the height of ten at which a real bomb goes off.
TEST_F(ShotFlight, ABombUnderPiercingNeverDetonates) {
  player1.pierce_time = 500;
  auto bomb = Shot(shot_bomb, 300, 460, 1, 0, -4);
  ASSERT_EQ(bomb->kind, shot_pierce);
  EXPECT_EQ(bomb->damage, 1);
  for (int tick = 0; tick < 60; ++tick) bomb->MoveSelf(kStep);
  EXPECT_FALSE(bomb->IsDead());
  EXPECT_EQ(bomb->Y, 460 - 60 * 8);
  EXPECT_EQ(Count<texplosion>(), 0);
  EXPECT_EQ(gain_time1, 0);
}

TEST_F(ShotFlight, ABombDetonatesInItsTwentyFirstStep) {
  // At 8 pixels a step the bomb is at 300 after 20 steps and at 292 after 21. Both are far below
  // the height trigger at ten, so the step count alone sets it off.
  auto bomb = Shot(shot_bomb, 300, 460, 1, 0, -4);
  for (int tick = 1; tick <= 20; ++tick) {
    bomb->MoveSelf(kStep);
    ASSERT_FALSE(bomb->IsDead()) << tick;
  }
  EXPECT_EQ(Count<texplosion>(), 0);
  bomb->MoveSelf(kStep);
  EXPECT_TRUE(bomb->IsDead());
  EXPECT_EQ(bomb->Y, 292);
  // The big explosion at the bomb, then the blast, whose (empty) credit goes to the owner.
  EXPECT_EQ(Count<texplosion>(), 1);
  // The spawn globals still hold the values of the last spawn, which shows where the explosion was
  // placed: 262 and 317.
  EXPECT_EQ(spawn_x, 300 - 38);
  EXPECT_EQ(spawn_y, 292 + 25);
  EXPECT_EQ(gain_time1, 40);
  EXPECT_EQ(gain_time2, 0);
}

TEST_F(ShotFlight, ABombNearTheTopDetonatesAsSoonAsItIsAboveTen) {
  // The heights are 18, 10 and 2. The comparison with ten is strict, so the bomb goes off in its
  // third step, long before the step count would do it. The owner here is player 2, so the gain
  // display of that player starts.
  auto bomb = Shot(shot_bomb, 300, 26, 2, 0, -4);
  bomb->MoveSelf(kStep);  // 18
  bomb->MoveSelf(kStep);  // 10: not yet
  EXPECT_FALSE(bomb->IsDead());
  bomb->MoveSelf(kStep);  // 2
  EXPECT_TRUE(bomb->IsDead());
  EXPECT_EQ(Count<texplosion>(), 1);
  EXPECT_EQ(gain_time2, 40);
}

TEST_F(ShotFlight, TheLaserStandsOnItsShipAndSoundsEveryFifthTick) {
  auto ship = Ship(1, 300, 450);
  // The starting height does not matter: every step puts the laser at the ship's X + 35 and Y -
  // 370, here 80 in place of the initial 130.
  auto laser = Shot(shot_laser, ship->X + 35, ship->Y - 320, 1);
  ASSERT_EQ(laser->life, 750);
  for (int tick = 1; tick <= 10; ++tick) {
    // No game loop runs here, so the test advances tick_count itself. The sound depends on it, and
    // ten ticks give two plays. The ship moves before the laser does, so the laser must show the
    // ship's new position in the same tick.
    tick_count = tick;
    ship->X = 300 + tick;
    laser->MoveSelf(kStep);
    ASSERT_FALSE(laser->IsDead()) << tick;
    EXPECT_EQ(laser->X, 335 + tick);
    EXPECT_EQ(laser->Y, 450 - 370);
  }
  EXPECT_EQ(Plays(wav_laser), 2);
  // The laser keeps to its ship whether or not it moves, and pierces on for its 750 ticks.
  for (int tick = 11; tick < 750; ++tick) laser->MoveSelf(kStep);
  EXPECT_FALSE(laser->IsDead());
  laser->MoveSelf(kStep);
  EXPECT_TRUE(laser->IsDead());
}

TEST_F(ShotFlight, TheLaserOfPlayerTwoFollowsShipTwo) {
  Ship(1, 100, 450);
  auto two = Ship(2, 500, 400);
  // Starting at (0, 0) makes the source of the position plain: ship 2 gives 535 and 30, while ship
  // 1 would give 135 and 80.
  auto laser = Shot(shot_laser, 0, 0, 2);
  laser->MoveSelf(kStep);
  EXPECT_EQ(laser->X, 535);
  EXPECT_EQ(laser->Y, 30);
}

TEST_F(ShotFlight, TheLaserGoesWhenItsPlayerIsOut) {
  auto ship = Ship(1, 300, 450);
  auto laser = Shot(shot_laser, 335, 130, 1);
  laser->MoveSelf(kStep);
  player1.dead = 1;
  laser->MoveSelf(kStep);
  EXPECT_TRUE(laser->IsDead());
  EXPECT_EQ(laser->Y, 80);  // left where it was

  // Player 2's laser in a game that no longer has player 2, and a laser with no ship made.
  two_players = 0;
  // The dead flag is cleared so that it cannot be what ends this laser; two_players being 0 has to
  // be enough. Likewise player 1 is put back in play below before the ship pointer is emptied.
  player2.dead = 0;
  auto orphan = Shot(shot_laser, 335, 130, 2);
  orphan->MoveSelf(kStep);
  EXPECT_TRUE(orphan->IsDead());
  player1.dead = 0;
  ship1.reset();
  auto lost = Shot(shot_laser, 335, 130, 1);
  lost->MoveSelf(kStep);
  EXPECT_TRUE(lost->IsDead());
}

TEST_F(ShotFlight, AShotOffScreenNeitherDrawsNorCollides) {
  const auto& pic = laser_list->Items[shot_level0];
  const int sw = pic.CellWidth(), sh = pic.CellHeight();
  // The shot over the middle of an enemy: a hit on screen, none when the shot's box only
  // touches the top edge of the screen.
  const auto hits_at = [&](long double shot_y) {
    // The tiny sideways speed keeps the shot from dying for lack of velocity. It is horizontal so
    // that the shot's Y stays exactly on the edge being tested.
    auto s = Shot(shot_level0, 300, shot_y, 1, 0.0005L, 0);
    auto e = Enemy(10, 0, 0);
    // The enemy is placed after its creation because its width and height are needed to centre it
    // on the shot.
    e->X = 300 + sw / 2.0 - e->Width / 2.0;
    e->Y = static_cast<double>(shot_y) + sh / 2.0 - e->Height / 2.0;
    const int before = e->energy;
    s->MoveSelf(kStep);
    return e->energy < before;
  };
  EXPECT_TRUE(hits_at(300));
  EXPECT_FALSE(hits_at(-sh));

  auto& surface = form().DXDraw.Surface();
  const auto drawn_at = [&](double y) {
    // The surface is cleared first, so a pixel other than zero can come only from this shot. Y is
    // set directly and no step is made, which tests drawing apart from flight.
    surface.FillSurface(0);
    auto s = Shot(shot_level0, 100, 0, 1);
    s->Y = y;
    s->DrawSelf();
    for (int i = 0; i < 800 * 600; ++i)
      if (surface.Pixels()[i] != 0) return true;
    return false;
  };
  EXPECT_TRUE(drawn_at(-sh / 2.0));
  EXPECT_FALSE(drawn_at(-sh));
}

TEST_F(ShotFlight, AShotDrawsTheShotFrameAtItsPositionRoundedHalfToEven) {
  auto& surface = form().DXDraw.Surface();
  const auto& pic = laser_list->Items[shot_level1];
  // Both pictures are drawn on the same surface, so each result is copied out before the next
  // drawing clears it.
  const auto frame = [&](auto draw) {
    surface.FillSurface(0);
    draw();
    return std::vector<uint16_t>(surface.Pixels(), surface.Pixels() + 800 * 600);
  };
  struct Case {
    double x, y;
    int at_x, at_y;
  };
  // Exact halves go to the even neighbour: 100.5 becomes 100 but 101.5 becomes 102. Ordinary
  // rounding up would give 101 for the first.
  const Case cases[] = {{100.5, 50.5, 100, 50}, {101.5, 51.5, 102, 52}, {100.4999, 50.75, 100, 51}};
  for (uint8_t f : {0, 2, 3}) {
    // The frame is a global shared by the shots and is read when they draw, so it can be set
    // before the shot exists.
    shot_frame = f;
    for (const Case& c : cases) {
      auto s = Shot(shot_level1, 0, 0, 1);
      s->X = c.x;
      s->Y = c.y;
      const auto expected = frame([&] { pic.DrawPattern(surface, c.at_x, c.at_y, f); });
      EXPECT_EQ(frame([&] { s->DrawSelf(); }), expected) << c.x << ", " << c.y << " frame " << int(f);
    }
  }
  // The frames differ, so the comparison above tells them apart.
  EXPECT_NE(frame([&] { pic.DrawPattern(surface, 100, 50, 0); }), frame([&] { pic.DrawPattern(surface, 100, 50, 2); }));
}
