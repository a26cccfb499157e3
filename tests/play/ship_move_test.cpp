/*
 * Steps ships by hand on the headless host and checks what one step leaves behind: position,
 * shots, rockets, shield, bomb, sounds and death. A test sets the global game state and the player
 * record, makes the ship, presses keys so that a poll records them, and then calls MoveSelf with a
 * step of 24000. Results are read from the ship, the player record, the gauges and the sprites
 * added to RootSprite after an index taken just before the step. Records, gauges and the sprite
 * tree are shared by the rows of a table, so a row has to set or reset what it depends on and
 * remove its sprites.
 */
#include <string>
#include <vector>

#include "play/monster.h"
#include "play/tracer.h"
#include "ship_fixture.h"

using shiptest::kP1;
using shiptest::kP2;

class ShipMove : public shiptest::ShipTest {
 protected:
  // Takes the keys as text so that a table row can name them: "WA" holds two keys and "" releases
  // everything. The poll comes after the last key, so the ship sees the keys of a row as held
  // together.
  void HoldKeys(const std::string& keys) {
    host.keys.ReleaseAll();
    for (char k : keys) host.Key(static_cast<uint8_t>(k), true);
    Poll();
  }
};

// Builds the ship with NewSprite directly, because MakeShip overwrites player, X and Y and would
// hide the constructor's own values. active_player starts at 2 so that the 1 at the end can be
// told from a value left alone.
TEST_F(ShipMove, ConstructorPlacesTheShipAndHandsTheNextSatelliteToPlayer1) {
  active_player = 2;
  auto s = platform::NewSprite<tship>(RootSprite);
  EXPECT_EQ(s->X, 320);
  EXPECT_EQ(s->Y, 450);
  EXPECT_EQ(s->Z(), 3);
  EXPECT_TRUE(s->PixelTest);
  EXPECT_EQ(s->Image, &ship_list->Items[0]);
  EXPECT_EQ(s->Width, ship_list->Items[0].CellWidth());
  EXPECT_EQ(s->Height, ship_list->Items[0].CellHeight());
  EXPECT_EQ(s->player, 0);
  EXPECT_EQ(active_player, 1);
}

// At level 0 a step is 3 and a level adds 1.3, giving 4.3, 5.6 and 6.9. Player 1 gets 0.5 more to
// the right, hence 323.5 and 327.4 against player 2's 323 and 326.9.
TEST_F(ShipMove, SteeringStepsAndBounds) {
  struct Case {
    const char* what;
    uint8_t player, state, level;  // level: both engine and wings
    double x, y;
    const char* keys;
    int32_t turbulence;
    double want_x, want_y;
  };
  // The bound is tested before the step and the result is not clamped. From Y 1 the ship still
  // goes to -2, and from X 719 to 722.5, where the next step is refused. With turbulence running,
  // left turns into right and takes player 1's extra 0.5 along.
  const Case cases[] = {
      {"up from Y 1 passes the bound", 0, state_level, 0, 320, 1, "W", 0, 320, -2},
      {"and goes no further", 0, state_level, 0, 320, -2, "W", 0, 320, -2},
      {"player 1 left at level 0", 0, state_level, 0, 320, 450, "A", 0, 317, 450},
      {"player 1 right at level 0", 0, state_level, 0, 320, 450, "D", 0, 323.5, 450},
      {"player 2 left at level 0", 1, state_level, 0, 320, 450, "J", 0, 317, 450},
      {"player 2 right at level 0", 1, state_level, 0, 320, 450, "L", 0, 323, 450},
      {"player 1 right at level 3", 0, state_level, 3, 320, 450, "D", 0, 327.4, 450},
      {"player 2 right at level 3", 1, state_level, 3, 320, 450, "L", 0, 326.9, 450},
      {"level 1 up and left", 0, state_level, 1, 320, 450, "WA", 0, 315.7, 445.7},
      {"level 2 down", 1, state_level, 2, 320, 450, "K", 0, 320, 455.6},
      {"right from 719", 0, state_level, 0, 719, 450, "D", 0, 722.5, 450},
      {"not right from 722.5", 0, state_level, 0, 722.5, 450, "D", 0, 722.5, 450},
      {"not right from 720", 1, state_level, 0, 720, 450, "L", 0, 720, 450},
      {"left from 0.5", 0, state_level, 0, 0.5, 450, "A", 0, -2.5, 450},
      {"not left from 0", 0, state_level, 0, 0, 450, "A", 0, 0, 450},
      {"down from 519", 0, state_level, 0, 320, 519, "S", 0, 320, 522},
      {"not down from 520", 0, state_level, 0, 320, 520, "S", 0, 320, 520},
      {"bonus level 2: sideways only", 0, state_bonus2, 0, 320, 450, "WAS", 0, 317, 450},
      {"bonus level 1 steers freely", 0, state_bonus1, 0, 320, 450, "WA", 0, 317, 447},
      {"equipment demo keeps player 1 in place", 0, state_demo, 3, 320, 450, "WA", 0, 320, 450},
      {"reversed controls: up goes down", 0, state_level, 0, 320, 450, "WA", 20, 323.5, 453},
      {"player 2 does not read player 1's keys", 1, state_level, 0, 320, 450, "WADS", 0, 320, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = c.state;
    TPlayerRec& p = c.player == 0 ? player1 : player2;
    // Both fields get the same level, so this table does not show which of them drives which axis.
    p.engine = p.wings = c.level;
    p.turbulence_time = c.turbulence;
    auto s = MakeShip(c.player, c.x, c.y);
    HoldKeys(c.keys);
    s->MoveSelf(24000);
    EXPECT_DOUBLE_EQ(s->X, c.want_x);
    EXPECT_DOUBLE_EQ(s->Y, c.want_y);
    // The player record receives a copy of the position after steering, also in the rows where the
    // ship stays put.
    EXPECT_EQ(p.ship_x, s->X);
    EXPECT_EQ(p.ship_y, s->Y);
    // Marking alone leaves the sprite in the tree; the dead pass takes it out, so the next row
    // starts without this ship.
    s->MarkDead();
    RootSprite->FreeDeadSprites();
  }
}

TEST_F(ShipMove, StepSizesUseAnExtendedFactor) {
  // With 1.3 as a double both results would end ...4999995 instead.
  auto s = MakeShip(0, 320, 0.7);
  HoldKeys("W");
  player1.engine = 1;
  s->MoveSelf(24000);
  // EXPECT_EQ is needed here. EXPECT_DOUBLE_EQ accepts values up to 4 units in the last place
  // apart and would let the rounding difference through.
  EXPECT_EQ(s->Y, -3.6000000000000001);
  // Y must go back inside the bound, as no upward step is taken from -3.6. W is still held from
  // the poll above.
  s->Y = 0.7;
  player1.engine = 2;
  s->MoveSelf(24000);
  EXPECT_EQ(s->Y, -4.9000000000000004);
}

// The climb is 12 per step, 450 to 438. Sideways the ship moves 3 towards the middle from below
// 398 or above 400 and holds its X in between, so 397 goes to 400 and 401 to 398.
TEST_F(ShipMove, ExitFlightClimbsTowardsTheMiddleAndDoesNothingElse) {
  const std::pair<double, double> xs[] = {{399, 399}, {398, 398}, {397, 400}, {400, 400},
                                          {401, 398}, {300, 303}, {500, 497}};
  for (auto [x, want] : xs) {
    SCOPED_TRACE(x);
    player1 = Fresh();
    player1.fly_out = 1;
    player1.bombs = 3;
    player1.shield_charges = player1.shield_level = 1;
    // A position of -1 cannot come from this flight, so finding it afterwards proves that the
    // record was not written.
    player1.ship_x = player1.ship_y = -1;
    // Both gauges are full and bombs and a shield charge are in stock, so the exit flight is the
    // one thing left that can hold back the shot, the bomb and the shield.
    fire_count1 = 48;
    bomb_count1 = 90;
    auto s = MakeShip(0, x, 450);
    // A second ship on top of the first, whose player is not flying out: no scan either way.
    auto other = MakeShip(1, x + 5, 450);
    // Counted after both ships exist, so a change can come only from something a step created.
    const int children = RootSprite->ChildCount();
    HoldKeys("WADFGH");
    s->MoveSelf(24000);
    other->MoveSelf(24000);
    EXPECT_EQ(s->X, want);
    EXPECT_EQ(s->Y, 438);
    EXPECT_EQ(other->X, x + 5) << "no push: no collision scan";
    EXPECT_EQ(RootSprite->ChildCount(), children) << "no shots, no bomb";
    EXPECT_EQ(player1.bombs, 3);
    EXPECT_EQ(player1.shield_time, 0);
    EXPECT_EQ(player1.ship_x, -1) << "no position copy";
    EXPECT_EQ(fire_count1, 48);
    s->MarkDead();
    other->MarkDead();
    RootSprite->FreeDeadSprites();
  }
}

// The beat depends on the tracers level: level 1 launches at ticks 85 and 170, level 2 at 140,
// level 3 at 110 but not at 100. No key is needed.
TEST_F(ShipMove, RocketsLeaveOnTheirBeatAlsoDuringTheExitFlight) {
  struct Case {
    uint8_t player, level, state, fly_out;
    int32_t tick;
    bool launched;
  };
  // Bonus levels 1 and 2 hold the rocket back even on the beat of 85, while bonus level 3 lets it
  // go. Level 0 has no rockets.
  const Case cases[] = {
      {0, 1, state_level, 0, 170, true},  {0, 1, state_level, 0, 171, false},
      {1, 2, state_level, 0, 140, true},  {0, 3, state_level, 0, 110, true},
      {0, 3, state_level, 0, 100, false}, {0, 1, state_level, 1, 85, true},
      {0, 1, state_bonus1, 0, 85, false}, {1, 1, state_bonus2, 0, 85, false},
      {0, 1, state_bonus3, 0, 85, true},  {0, 0, state_level, 0, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.player) << " level " << int(c.level) << " tick " << c.tick);
    game_state = c.state;
    tick_count = c.tick;
    TPlayerRec& p = c.player == 0 ? player1 : player2;
    p.tracers = c.level;
    p.fly_out = c.fly_out;
    auto s = MakeShip(c.player);
    // Taken after MakeShip, so the index points past the ship to whatever the step adds.
    const int first = RootSprite->ChildCount();
    s->MoveSelf(24000);
    auto rockets = Created<ttracer>(first);
    // An ASSERT, because the owner check below indexes the first rocket.
    ASSERT_EQ(rockets.size(), c.launched ? 1u : 0u);
    if (c.launched) {
      EXPECT_EQ(rockets[0]->owner, c.player);
    }
    // Clears tracers and fly_out, which would otherwise carry over to a later row for the same
    // player.
    p = Fresh();
    RootSprite->FreeChildren();
  }
}

// 19005 and 19020 are multiples of 15 and 19007 is not, so the middle step has to stay silent.
TEST_F(ShipMove, ShieldHumsEvery15ScrollUnits) {
  auto s = MakeShip(0);
  // Reference plays the sound and removes it from the record again, so it does not count among the
  // plays of the steps below.
  const auto hum = Reference(wav_shield, 0);
  player1.shield_time = 100;
  for (int32_t pos : {19005, 19007, 19020}) {
    scroll_pos = pos;
    const size_t before = host.audio.plays.size();
    s->MoveSelf(24000);
    const auto plays = PlaysSince(before);
    ASSERT_EQ(plays.size(), pos % 15 == 0 ? 1u : 0u) << pos;
    if (!plays.empty()) {
      EXPECT_TRUE(SamePlay(plays[0], hum));
    }
  }
  // The same position 19005 that hummed above is silent once no shield is running.
  player1.shield_time = 0;
  scroll_pos = 19005;
  const size_t before = host.audio.plays.size();
  s->MoveSelf(24000);
  EXPECT_TRUE(PlaysSince(before).empty());
}

// A raised shield lasts 250 per level, so level 2 gives 500 and level 3 gives 750. It needs a
// charge, no running shield, and the key except in the equipment demo; bonus levels 1 and 2 refuse
// it.
TEST_F(ShipMove, RaisingTheShieldSpendsAChargeAndEmptiesTheGun) {
  struct Case {
    const char* what;
    uint8_t state;
    bool pressed;
    int32_t shield_time;
    uint8_t charges, level;
    bool raised;
  };
  const Case cases[] = {
      {"raised", state_level, true, 0, 2, 2, true},
      {"level 3", state_level, true, 0, 1, 3, true},
      {"not pressed", state_level, false, 0, 2, 2, false},
      {"one already runs", state_level, true, 5, 2, 2, false},
      {"no charge left", state_level, true, 0, 0, 2, false},
      {"bonus level 1", state_bonus1, true, 0, 2, 2, false},
      {"bonus level 2", state_bonus2, true, 0, 2, 2, false},
      {"equipment demo, without the key", state_demo, false, 0, 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = c.state;
    player1 = Fresh();
    player1.shield_time = c.shield_time;
    player1.shield_charges = c.charges;
    player1.shield_level = c.level;
    fire_count1 = 48;
    auto s = MakeShip(0);
    const int first = RootSprite->ChildCount();
    // The fire key is held in every row, so the number of shots shows whether the shield emptied
    // the gauge before the gun was handled.
    HoldKeys(c.pressed ? "GF" : "F");
    s->MoveSelf(24000);
    // In the row with 5 left the value is still 5 afterwards: the ship's step does not count the
    // shield down.
    EXPECT_EQ(player1.shield_time, c.raised ? 250 * c.level : c.shield_time);
    EXPECT_EQ(player1.shield_charges, c.raised ? c.charges - 1 : c.charges);
    // A raised shield leaves the gauge empty, so FIRE1 held in the same tick fires nothing.
    EXPECT_EQ(Created<tgeschoss>(first).size(), c.raised ? 0u : 1u);
    // Zero on both paths: either the shield emptied the gauge or the shot spent it.
    EXPECT_EQ(fire_count1, 0);
    RootSprite->FreeChildren();
  }
  // Player 2 spends its own charge and gauge.
  game_state = state_level;
  // The last table row left player 1 with a running shield, which would spoil the final check for
  // 0.
  player1 = Fresh();
  player2.shield_charges = 1;
  player2.shield_level = 1;
  // 30 is below the fire delay of 48, so no shot can empty the gauge and a 0 must come from the
  // shield.
  fire_count1 = fire_count2 = 30;
  auto s = MakeShip(1);
  Hold({kP2.shield});
  s->MoveSelf(24000);
  EXPECT_EQ(player2.shield_time, 250);
  EXPECT_EQ(player2.shield_charges, 0);
  EXPECT_EQ(fire_count2, 0);
  EXPECT_EQ(fire_count1, 30);
  EXPECT_EQ(player1.shield_time, 0);
}

// A launch needs a bomb in stock, a gauge of at least 90 and the key, which player 1 does without
// in the equipment demo. A refused launch must leave both the stock and the gauge as they were.
TEST_F(ShipMove, BombLaunch) {
  struct Case {
    const char* what;
    uint8_t player, state;
    bool pressed;
    uint8_t bombs;
    int32_t gauge;
    bool launched;
  };
  const Case cases[] = {
      {"player 1", 0, state_level, true, 2, 90, true},
      {"player 2", 1, state_level, true, 1, 95, true},
      {"gauge not full", 0, state_level, true, 2, 89, false},
      {"no bomb left", 0, state_level, true, 0, 90, false},
      {"not pressed", 0, state_level, false, 2, 90, false},
      {"bonus level 1", 0, state_bonus1, true, 2, 90, false},
      {"bonus level 2", 1, state_bonus2, true, 2, 90, false},
      {"bonus level 3", 0, state_bonus3, true, 2, 90, true},
      {"equipment demo, without the key", 0, state_demo, false, 1, 90, true},
      {"player 2 in the demo needs the key", 1, state_demo, false, 1, 90, false},
  };
  const auto boom = Reference(wav_bomb, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = c.state;
    TPlayerRec& p = c.player == 0 ? player1 : player2;
    int32_t& gauge = c.player == 0 ? bomb_count1 : bomb_count2;
    p.bombs = c.bombs;
    gauge = c.gauge;
    auto s = MakeShip(c.player, 200, 450);
    const int first = RootSprite->ChildCount();
    const size_t sounds = host.audio.plays.size();
    if (c.pressed) Hold({c.player == 0 ? kP1.bomb : kP2.bomb});
    else Hold({});
    s->MoveSelf(24000);
    auto shots = Created<tgeschoss>(first);
    if (!c.launched) {
      EXPECT_TRUE(shots.empty());
      EXPECT_EQ(p.bombs, c.bombs);
      EXPECT_EQ(gauge, c.gauge);
    } else {
      EXPECT_EQ(p.bombs, c.bombs - 1);
      EXPECT_EQ(gauge, 0);
      // In the demo player 1 also fires, and its gauge is empty here: the bomb is the only shot.
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_EQ(shots[0]->kind, shot_bomb);
      // Owners are 1 and 2 for the players, one more than the ship's player number; 0 is used for
      // enemy shots.
      EXPECT_EQ(shots[0]->owner, c.player + 1);
      // The bomb starts 32 right of and 10 below the ship's corner: 200 + 32 and 450 + 10.
      EXPECT_EQ(shots[0]->X, 232);
      EXPECT_EQ(shots[0]->Y, 460);
      EXPECT_EQ(shots[0]->vx, 0);
      EXPECT_EQ(shots[0]->vy, -4);
      const auto plays = PlaysSince(sounds);
      // The launch makes exactly one sound, so a gun sound in the same step would show up here.
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_TRUE(SamePlay(plays[0], boom));
    }
    p = Fresh();
    RootSprite->FreeChildren();
  }
}

// The bomb starts at 460 and covers 8 a step, twice its speed of 4: 460 - 21 * 8 = 292. Its X
// stays at 320 + 32.
TEST_F(ShipMove, ABombFromAShipAtY450DetonatesAtY292) {
  player1.bombs = 1;
  bomb_count1 = 90;
  auto s = MakeShip(0, 320, 450);
  const int first = RootSprite->ChildCount();
  Hold({kP1.bomb});
  s->MoveSelf(24000);
  ASSERT_EQ(Created<tgeschoss>(first).size(), 1u);
  // The shared reference keeps the bomb readable after its death, whatever the tree does with it.
  std::shared_ptr<platform::TSprite> bomb = RootSprite->ChildRef(first);
  Hold({});
  int steps = 0;
  // The limit of 40 ends the loop if the bomb does not die, and the step count below then fails.
  while (!bomb->IsDead() && steps < 40) {
    RootSprite->MoveSprites(24000);
    ++steps;
  }
  EXPECT_EQ(steps, 21);
  EXPECT_EQ(bomb->Y, 292);
  EXPECT_EQ(bomb->X, 352);
}

namespace {

// An expected shot, with its place given relative to the ship after steering. The order in a row's
// list is the order of creation.
struct Shot {
  uint8_t kind;
  double dx, dy, vx, vy;
};

}  // namespace

// Shots are created in a fixed order: drones, main gun, side pair, rear, then the upper and lower
// diagonal pairs. The comparison goes by index, so a new shot type placed between them shifts the
// later entries.
TEST_F(ShipMove, ShotPatternsByEquipment) {
  struct Case {
    const char* what;
    uint8_t player, state, weapon, rear, diagonal, drone_left, drone_right;
    const char* keys;
    double ship_x;  // after this tick's steering; the ship starts at (200, 300)
    std::vector<Shot> shots;
  };
  // The main shot's kind is the weapon level and the side pair is one lower, so weapon 3 gives 3
  // and 2 while weapon 0 has no side shots. The rear shot's kind is its level less 1. The upper
  // diagonals are one below their level and the lower pair two below, so level 1 has no lower
  // pair.
  const Case cases[] = {
      {"bare gun, after steering right", 0, state_level, 0, 0, 0, 0, 0, "FD", 203.5, {{0, 30, 10, 0, -5}}},
      {"everything, player 1",
       0,
       state_level,
       3,
       2,
       3,
       1,
       1,
       "F",
       200,
       {{4, -38, 10, 0, -5},
        {4, 96, 10, 0, -5},
        {3, 30, 10, 0, -5},
        {2, 14, 60, 0, -4},
        {2, 46, 60, 0, -4},
        {1, 30, 70, 0, 6},
        {2, 50, 14, 4, -4},
        {2, 19, 14, -4, -4},
        {1, 19, 20, -4, 4},
        {1, 50, 20, 4, 4}}},
      {"player 2: side shots higher",
       1,
       state_level,
       1,
       0,
       1,
       1,
       0,
       "U",
       200,
       {{4, -38, 10, 0, -5}, {1, 30, 10, 0, -5}, {0, 14, 30, 0, -4}, {0, 46, 30, 0, -4},
        {0, 50, 14, 4, -4}, {0, 19, 14, -4, -4}}},
      {"bonus level 2: main and rear only", 0, state_bonus2, 2, 3, 2, 1, 1, "F", 200,
       {{2, 30, 10, 0, -5}, {2, 30, 70, 0, 6}}},
      {"bonus level 1: no drone shots",
       0,
       state_bonus1,
       1,
       0,
       2,
       1,
       1,
       "F",
       200,
       {{1, 30, 10, 0, -5}, {0, 14, 60, 0, -4}, {0, 46, 60, 0, -4}, {1, 50, 14, 4, -4},
        {1, 19, 14, -4, -4}, {0, 19, 20, -4, 4}, {0, 50, 20, 4, 4}}},
      {"bonus level 3: no drone shots either", 1, state_bonus3, 0, 0, 0, 1, 1, "U", 200, {{0, 30, 10, 0, -5}}},
      {"play demo fires without the key", 0, state_demo2, 0, 0, 0, 0, 1, "", 200,
       {{4, 96, 10, 0, -5}, {0, 30, 10, 0, -5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = c.state;
    TPlayerRec& p = c.player == 0 ? player1 : player2;
    p.weapon = c.weapon;
    p.rear_shot = c.rear;
    p.diagonal_shot = c.diagonal;
    p.drone_left = c.drone_left;
    p.drone_right = c.drone_right;
    (c.player == 0 ? fire_count1 : fire_count2) = 48;
    auto s = MakeShip(c.player, 200, 300);
    const int first = RootSprite->ChildCount();
    const size_t sounds = host.audio.plays.size();
    HoldKeys(c.keys);
    s->MoveSelf(24000);
    // Steering comes before firing: from 200 the ship goes to 203.5, and its main shot must start
    // at 233.5, not 230.
    EXPECT_EQ(s->X, c.ship_x);
    auto shots = Created<tgeschoss>(first);
    // Stops the test on a wrong count, since the loop indexes the row's list with the shots found.
    ASSERT_EQ(shots.size(), c.shots.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      SCOPED_TRACE(i);
      const Shot& w = c.shots[i];
      EXPECT_EQ(shots[i]->kind, w.kind);
      EXPECT_EQ(shots[i]->owner, c.player + 1);
      EXPECT_EQ(shots[i]->X, c.ship_x + w.dx);
      EXPECT_EQ(shots[i]->Y, 300 + w.dy);
      EXPECT_EQ(shots[i]->vx, w.vx);
      EXPECT_EQ(shots[i]->vy, w.vy);
    }
    EXPECT_EQ(c.player == 0 ? fire_count1 : fire_count2, 0);
    const auto plays = PlaysSince(sounds);
    // However many shots leave, one sound is made, and the equipment raises its offset. For weapon
    // 3, diagonal 3 and rear 2 it is 600 - 1500 + 300 + 200 = -400; for the bare gun it is -1500.
    const auto want = Reference(c.weapon == 0 ? wav_shot : wav_shot_upgraded,
                                200 * c.weapon - 1500 + 100 * c.diagonal + 100 * c.rear);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(SamePlay(plays[0], want));
    p = Fresh();
    RootSprite->FreeChildren();
  }
}

TEST_F(ShipMove, TheLaserReplacesTheMainShotOnce) {
  player1.weapon = 1;
  player1.xtra_laser = 1;
  // Autofire keeps the button state after the shot, so the second ship below fires without another
  // key press.
  player1.autofire = 1;
  fire_count1 = 48;
  auto s = MakeShip(0, 200, 400);
  int first = RootSprite->ChildCount();
  Hold({kP1.fire});
  s->MoveSelf(24000);
  auto shots = Created<tgeschoss>(first);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0]->kind, shot_laser);
  // The laser starts at ship + 35 and 320 above it, 400 - 320 = 80, unlike the main shot at ship +
  // 30.
  EXPECT_EQ(shots[0]->X, 235);
  EXPECT_EQ(shots[0]->Y, 80);
  EXPECT_EQ(shots[0]->vx, 0);
  EXPECT_EQ(shots[0]->vy, 0);
  EXPECT_EQ(shots[1]->kind, shot_level0);  // the side shots still come
  EXPECT_EQ(shots[2]->kind, shot_level0);
  EXPECT_EQ(player1.xtra_laser, 0);

  RootSprite->FreeChildren();
  s = MakeShip(0, 200, 400);
  first = RootSprite->ChildCount();
  fire_count1 = 48;
  s->MoveSelf(24000);
  shots = Created<tgeschoss>(first);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0]->kind, shot_level1);
  EXPECT_EQ(shots[0]->X, 230);
}

// With pierce_time running, the kind is replaced but the velocity is kept, so the list of vy
// values still tells bomb, side and rear shots apart. The laser keeps its own kind.
TEST_F(ShipMove, PiercingTurnsEveryShotButTheLaser) {
  player2.pierce_time = 50;
  player2.weapon = 2;
  player2.rear_shot = 1;
  player2.xtra_laser = 1;
  player2.bombs = 1;
  fire_count2 = 48;
  bomb_count2 = 90;
  auto s = MakeShip(1, 200, 400);
  const int first = RootSprite->ChildCount();
  Hold({kP2.fire, kP2.bomb});
  s->MoveSelf(24000);
  auto shots = Created<tgeschoss>(first);
  ASSERT_EQ(shots.size(), 5u);
  // The bomb first, then laser, two side shots and the rear shot.
  const uint8_t kinds[] = {shot_pierce, shot_laser, shot_pierce, shot_pierce, shot_pierce};
  const double vys[] = {-4, 0, -4, -4, 6};
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i]->kind, kinds[i]) << i;
    EXPECT_EQ(shots[i]->vy, vys[i]) << i;
  }
  EXPECT_EQ(player2.bombs, 0) << "the bomb is spent all the same";
}

// Without autofire a shot uses up the button state, and a held key does not renew it. With
// autofire the state stays, so refilling the gauge is enough for the next shot.
TEST_F(ShipMove, AutofireKeepsTheButtonLatched) {
  for (uint8_t player : {0, 1}) {
    for (uint8_t autofire : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "player " << int(player) << " autofire " << int(autofire));
      TPlayerRec& p = player == 0 ? player1 : player2;
      int32_t& gauge = player == 0 ? fire_count1 : fire_count2;
      platform::TDXInput& in = player == 0 ? form().DXInput1 : form().DXInput2;
      p.autofire = autofire;
      auto s = MakeShip(player);
      Hold({player == 0 ? kP1.fire : kP2.fire});
      const int first = RootSprite->ChildCount();
      // The step that comes too early must not use up the press: the next one fires without a new
      // poll.
      gauge = 47;  // one short of the delay: no shot
      s->MoveSelf(24000);
      EXPECT_EQ(Created<tgeschoss>(first).size(), 0u);
      gauge = 48;
      s->MoveSelf(24000);
      EXPECT_EQ(Created<tgeschoss>(first).size(), 1u);
      EXPECT_EQ(in.Has(static_cast<platform::TDXInputState>(input_button1)), autofire == 1);
      // The key is still held; a poll does not bring the state back.
      Poll();
      gauge = 48;
      s->MoveSelf(24000);
      // The counts add up because first stays fixed and the shots, which are not stepped here,
      // remain in the tree.
      EXPECT_EQ(Created<tgeschoss>(first).size(), autofire ? 2u : 1u);
      // Released and pressed anew, it fires again.
      Hold({player == 0 ? kP1.fire : kP2.fire});
      gauge = 48;
      s->MoveSelf(24000);
      EXPECT_EQ(Created<tgeschoss>(first).size(), autofire ? 3u : 2u);
      p = Fresh();
      RootSprite->FreeChildren();
    }
  }
}

// Stepping player 1's ship also settles player 2's death, so s2 is dead without having moved
// itself.
TEST_F(ShipMove, TwoPlayerDeathInTheFirstShipStep) {
  detail = 0;
  two_players = 1;
  auto s1 = MakeShip(0, 200, 450);
  auto s2 = MakeShip(1, 520, 450);
  player2.energy = 0;
  // The record differs from the sprite's own 520 and 450 on purpose, to show which of the two
  // places the explosion: 521.5 + 40 - 38 = 523.5.
  player2.ship_x = 521.5;
  player2.ship_y = 440;
  s1->MoveSelf(24000);
  EXPECT_EQ(player2.dead, 1);
  EXPECT_TRUE(s2->IsDead());
  EXPECT_EQ(spawn_kind, 0);
  // The explosion is placed at the copy of the position: it leaves spawn_x = x - 38, y + 25.
  EXPECT_EQ(spawn_x, 521.5L + 40 - 38);
  EXPECT_EQ(spawn_y, 440.0L + 20 + 25);
  EXPECT_EQ(player1.dead, 0);
  EXPECT_FALSE(s1->IsDead());
  // Once dead, a player is not destroyed again.
  spawn_x = 0;
  s1->MoveSelf(24000);
  EXPECT_EQ(spawn_x, 0);

  // In a one-player game the screen's loop ends the game instead.
  two_players = 0;
  player1.energy = -4;
  s1->MoveSelf(24000);
  EXPECT_EQ(player1.dead, 0);
  EXPECT_FALSE(s1->IsDead());
}

// The collision has to be handled before the energy check within one MoveSelf; in the other order
// the ship would outlive the hit by a step.
TEST_F(ShipMove, AHitInThisStepCostsTheShipInThisStep) {
  two_players = 1;
  player1.energy = 10;
  auto s1 = MakeShip(0, 300, 300);
  auto s2 = MakeShip(1, 600, 100);
  spawn_kind = 1;
  spawn_x = 300;
  spawn_y = 300;
  auto m = platform::NewSprite<tmonster>(RootSprite);
  m->X = 300;
  m->Y = 300;
  m->energy = 100;
  s1->MoveSelf(24000);
  // Asks for 0 or less, so the test does not depend on how much a collision costs beyond the 10
  // energy left.
  EXPECT_LE(player1.energy, 0);
  EXPECT_EQ(player1.dead, 1);
  EXPECT_TRUE(s1->IsDead());
  EXPECT_FALSE(s2->IsDead());
  EXPECT_EQ(player2.dead, 0);
}
