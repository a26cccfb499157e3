/*
 * Brings a ship into contact with enemies, shots, a boss, an item and the second ship, then checks
 * what the contact did to energy, sprites, sounds, positions and level state. Some tests call the
 * contact handler once through Hit, where overlap does not matter; others run MoveSelf, whose scan
 * has to find the overlapping sprites itself. Placement and results pass through globals: the
 * spawn variables must be set before a monster or item is created, and the player records carry
 * energy, armour and timers. Cases in a loop therefore reset those records or free the sprites
 * before the next one.
 */
#include <initializer_list>
#include <memory>

#include "play/boss.h"
#include "play/explosion.h"
#include "play/item.h"
#include "play/monster.h"
#include "ship_fixture.h"

class ShipCollide : public shiptest::ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    detail = 0;  // debris per explosion: 1 for a tiny one, 2 for a small one
  }

  // The constructor gets only the parent, so kind, wave and position go in through the spawn
  // globals, which keep these values afterwards. The energy is set last to replace whatever
  // construction gave it.
  std::shared_ptr<tmonster> Monster(double x, double y, int32_t energy = 50) {
    spawn_kind = 1;
    spawn_wave = 0;
    spawn_x = x;
    spawn_y = y;
    auto m = platform::NewSprite<tmonster>(RootSprite);
    m->energy = energy;
    return m;
  }
  // An owner of 0 makes an enemy's shot; the damage table passes 2 for a player's own.
  std::shared_ptr<tgeschoss> Shot(uint8_t kind, uint8_t owner, double x, double y) {
    return platform::NewSprite<tgeschoss>(RootSprite, kind, x, y, owner);
  }
  // No position is given, so a boss made here is meant for Hit, which needs no overlap.
  std::shared_ptr<tboss> Boss(int32_t energy) {
    auto b = platform::NewSprite<tboss>(RootSprite, boss_space);
    b->energy = energy;
    return b;
  }
  // Runs the handler of s alone, once. The done flag must stay false so that a scan can go on to
  // further sprites, as the bonus level test with two hits in one scan needs.
  static void Hit(tship& s, platform::TSprite& other) {
    bool done = false;
    s.CollideWith(&other, done);
    EXPECT_FALSE(done);
  }
};

TEST_F(ShipCollide, DamageTable) {
  enum Other { kMonster, kEnemyShot, kPlayerShot, kBoss };
  struct Case {
    const char* what;
    Other other;
    uint8_t shot_kind, difficulty, armor;
    int32_t loss;
    int debris;  // 1: a tiny explosion, 2: a small one
    bool hit_sound;
  };
  // The losses fit one pattern: a base, plus 3 per difficulty step, less 2 per armour level. An
  // enemy has base 16, so hard with armour 3 gives 16 + 6 - 6 = 16. A shot has twice its damage:
  // 13 on hard with armour 1 gives 26 + 6 - 2 = 30. A boss has base 19 and skips the difficulty
  // part, so armour 3 gives 13.
  const Case cases[] = {
      {"enemy, easy", kMonster, 0, 0, 0, 16, 2, true},
      {"enemy, hard, armour 3", kMonster, 0, 2, 3, 16, 2, true},
      {"enemy, medium", kMonster, 0, 1, 0, 19, 2, true},
      {"enemy, easy, armour 3", kMonster, 0, 0, 3, 10, 2, true},
      {"drop shot of damage 11", kEnemyShot, shot_drop1, 0, 0, 22, 1, false},
      {"drop shot of damage 13, hard, armour 1", kEnemyShot, shot_drop2, 2, 1, 30, 1, false},
      {"aimed shot of damage 4, armour 3: the smallest loss", kEnemyShot, shot_aimed1, 0, 3, 2, 1, false},
      {"boss, hard: difficulty does not count", kBoss, 0, 2, 0, 19, 2, true},
      {"boss, armour 3", kBoss, 0, 0, 3, 13, 2, true},
      {"a player's own shot", kPlayerShot, shot_level3, 2, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    difficulty = c.difficulty;
    player1.armor = c.armor;
    auto s = MakeShip(0, 200.5, 300);
    // One of these three is set per case and selects the checks below. Holding it also keeps the
    // sprite readable after it has been marked dead.
    std::shared_ptr<tmonster> m;
    std::shared_ptr<tgeschoss> shot;
    std::shared_ptr<tboss> boss;
    platform::TSprite* other = nullptr;
    switch (c.other) {
      case kMonster: other = (m = Monster(200, 300)).get(); break;
      case kEnemyShot: other = (shot = Shot(c.shot_kind, 0, 230, 300)).get(); break;
      case kPlayerShot: other = (shot = Shot(c.shot_kind, 2, 230, 300)).get(); break;
      case kBoss: other = (boss = Boss(80)).get(); break;
    }
    const int first = RootSprite->ChildCount();
    const size_t sounds = host.audio.plays.size();
    // Monster leaves its own position in these globals; zeroing them ensures that the values
    // checked below were written by the hit.
    spawn_x = spawn_y = 0;
    Hit(*s, *other);
    EXPECT_EQ(player1.energy, 240 - c.loss);
    if (m) {
      // Ramming takes 3 energy from the enemy, and likewise from the boss, whatever the difficulty
      // or armour.
      EXPECT_EQ(m->energy, 47);
    }
    if (boss) {
      EXPECT_EQ(boss->energy, 77);
    }
    if (shot) {
      // An enemy shot is used up by the hit, while a player's own passes through unharmed.
      EXPECT_EQ(shot->IsDead(), c.other == kEnemyShot);
    }
    EXPECT_EQ(int(Created<TPartikel>(first).size()), c.debris);
    if (c.debris > 0) {
      // The explosion comes after the enemy's check_dead and sits at the ship's (X + 20, Y + 10).
      EXPECT_EQ(spawn_x, 200.5L + 20 - 38);
      EXPECT_EQ(spawn_y, 300.0L + 10 + 25);
    }
    const auto hit = Reference(wav_hit, 0);
    int hits = 0;
    for (const auto& p : PlaysSince(sounds)) hits += SamePlay(p, hit);
    EXPECT_EQ(hits, c.hit_sound ? 1 : 0);
    // The next case counts its loss from 240 again and must not find this one's sprites.
    player1 = Fresh();
    RootSprite->FreeChildren();
  }
}

// Energy 3 is exactly what one contact takes, so it ends at 0, and 0 already counts as destroyed.
TEST_F(ShipCollide, RammingCanDestroyAnEnemy) {
  auto s = MakeShip(0, 300, 300);
  auto m = Monster(300, 300, 3);
  Hit(*s, *m);
  EXPECT_EQ(m->energy, 0);
  EXPECT_TRUE(m->IsDead());
  EXPECT_EQ(player1.score, 0) << "ramming scores nothing";
}

TEST_F(ShipCollide, ARunningShieldLetsEverythingPass) {
  // 1 is the smallest running time and must protect as fully as a long one.
  player1.shield_time = 1;
  auto s = MakeShip(0, 300, 300);
  auto m = Monster(300, 300);
  auto shot = Shot(shot_drop2, 0, 330, 320);
  auto boss = Boss(80);
  const int first = RootSprite->ChildCount();
  // The list type is spelled out because the three pointers have different types and could not be
  // deduced as one.
  for (platform::TSprite* o : std::initializer_list<platform::TSprite*>{m.get(), shot.get(), boss.get()}) Hit(*s, *o);
  EXPECT_EQ(player1.energy, 240);
  EXPECT_EQ(m->energy, 50);
  EXPECT_EQ(boss->energy, 80);
  EXPECT_FALSE(shot->IsDead()) << "the shot flies on";
  EXPECT_EQ(RootSprite->ChildCount(), first) << "no explosion";
}

// There is no pause between contacts: on hard without armour each tick costs the ship 16 + 6 = 22,
// so three cost 66, and the monster loses 3 each time, from 100 to 91.
TEST_F(ShipCollide, TheScanCostsEnergyOnEveryTickOfContact) {
  difficulty = 2;
  auto s = MakeShip(0, 300, 300);
  auto m = Monster(300, 300, 100);
  for (int i = 0; i < 3; ++i) s->MoveSelf(24000);
  EXPECT_EQ(player1.energy, 240 - 3 * 22);
  EXPECT_EQ(m->energy, 91);
}

TEST_F(ShipCollide, ItemsArePickedUpByTheirPlayerEvenWithTheShieldUp) {
  for (uint8_t player : {0, 1}) {
    SCOPED_TRACE(int(player));
    player1 = Fresh();
    player2 = Fresh();
    player1.engine = player2.engine = 3;
    (player == 0 ? player1 : player2).shield_time = 100;
    auto s = MakeShip(player, 300, 300);
    spawn_x = 320;
    spawn_y = 320;
    auto item = platform::NewSprite<TItem>(RootSprite, item_engine);
    s->MoveSelf(24000);
    // An engine item sets the level to 1 whatever it was.
    EXPECT_EQ(player == 0 ? player1.engine : player2.engine, 1);
    // The other player's level must stay at 3, which shows that the item went to the ship that
    // touched it.
    EXPECT_EQ(player == 0 ? player2.engine : player1.engine, 3);
    EXPECT_TRUE(item->IsDead());
    RootSprite->FreeChildren();
  }
}

// One handler moves both ships 2 pixels apart on each axis where they differ, then clamps them to
// 0..720 across and 0..520 down. From (300, 300) and (290, 295) they go to (302, 302) and (288,
// 293); an X of 719 would become 721 and is set back to 720.
TEST_F(ShipCollide, ShipsPushEachOtherApartWithinTheBounds) {
  struct Case {
    double x1, y1, x2, y2;    // ship 1 (whose step runs), ship 2
    double wx1, wy1, wx2, wy2;
  };
  const Case cases[] = {
      {300, 300, 310, 300, 298, 300, 312, 300},  // same Y: sideways only
      {300, 300, 300, 310, 300, 298, 300, 312},  // same X: up and down only
      {300, 300, 290, 295, 302, 302, 288, 293},
      {300, 300, 300, 300, 300, 300, 300, 300},  // equal: not pushed
      {1, 300, 11, 300, 0, 300, 13, 300},        // this ship set back onto the bound
      {10, 300, 1, 300, 12, 300, 0, 300},        // and the other
      {719, 519, 709, 511, 720, 520, 707, 509},
      {709, 511, 719, 519, 707, 509, 720, 520},
  };
  two_players = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    auto s1 = MakeShip(0, c.x1, c.y1);
    auto s2 = MakeShip(1, c.x2, c.y2);
    s1->MoveSelf(24000);
    EXPECT_EQ(s1->X, c.wx1);
    EXPECT_EQ(s1->Y, c.wy1);
    EXPECT_EQ(s2->X, c.wx2);
    EXPECT_EQ(s2->Y, c.wy2);
    RootSprite->FreeChildren();
  }
  // With both steps in one tick each ship moves 2 per handler: 4 pixels apart per axis.
  auto s1 = MakeShip(0, 300, 300);
  auto s2 = MakeShip(1, 310, 300);
  RootSprite->MoveSprites(24000);
  EXPECT_EQ(s1->X, 296);
  EXPECT_EQ(s2->X, 314);
}

// Both ships end with the larger timer, not the sum: 200 and 30 give 200 twice. Each case runs
// from either side because the outcome must not depend on whose handler comes first.
TEST_F(ShipCollide, ReversedControlsSpreadToTheLongerTimer) {
  struct Case {
    int32_t t1, t2, want;
  };
  const Case cases[] = {{0, 100, 100}, {50, 100, 100}, {200, 0, 200}, {200, 30, 200}, {0, 0, 0}};
  two_players = 1;
  for (uint8_t runner : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "handler of ship " << int(runner) << ": " << c.t1 << ", " << c.t2);
      player1.turbulence_time = c.t1;
      player2.turbulence_time = c.t2;
      auto s1 = MakeShip(0, 300, 300);
      auto s2 = MakeShip(1, 310, 300);
      if (runner == 0) Hit(*s1, *s2);
      else Hit(*s2, *s1);
      EXPECT_EQ(player1.turbulence_time, c.want);
      EXPECT_EQ(player2.turbulence_time, c.want);
      RootSprite->FreeChildren();
    }
  }
}

TEST_F(ShipCollide, ShipsBumpAudiblyEvery20Ticks) {
  two_players = 1;
  auto s1 = MakeShip(0, 300, 300);
  auto s2 = MakeShip(1, 310, 300);
  const auto hit = Reference(wav_hit, 0);
  // 40 and 60 are multiples of 20 and sound; 41 and 50 stay silent, 50 ruling out a period of 10.
  for (int32_t tick : {40, 41, 50, 60}) {
    tick_count = tick;
    const size_t before = host.audio.plays.size();
    Hit(*s1, *s2);
    const auto plays = PlaysSince(before);
    ASSERT_EQ(plays.size(), tick % 20 == 0 ? 1u : 0u) << tick;
    if (!plays.empty()) {
      EXPECT_TRUE(SamePlay(plays[0], hit));
    }
  }
}

// Any hit ends the level, even under a shield, which only saves the energy. The second bonus state
// pays 10 credits per kill, so 7 kills add 70 for each player; paying on both hits would give 145
// instead of 75.
TEST_F(ShipCollide, ContactEndsBonusLevelsOnce) {
  struct Case {
    uint8_t state;
    int32_t shield_time;
  };
  const Case cases[] = {{state_bonus1, 0}, {state_bonus1, 50}, {state_bonus2, 0}, {state_bonus2, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " shield " << c.shield_time);
    game_state = c.state;
    two_players = 1;
    player1 = Fresh();
    player2 = Fresh();
    player1.credit = player2.credit = 5;
    player1.shield_time = c.shield_time;
    bonus_kills = 7;
    superbonus = 1;
    bonus_offer = 1;
    bonus_lost = 0;
    screen_timer = intro_timer = 0;
    auto s1 = MakeShip(0, 300, 300);
    // Far from the first ship, so it takes no part in the contacts but must still be marked dead.
    auto s2 = MakeShip(1, 600, 100);
    // Two hits in one scan: the level ends on the first.
    auto m = Monster(300, 300);
    auto shot = Shot(shot_drop1, 0, 330, 330);
    s1->MoveSelf(24000);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(prev_state, c.state);
    EXPECT_EQ(screen_timer, 850);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(bonus_lost, 1);
    EXPECT_EQ(superbonus, 0);
    EXPECT_EQ(bonus_offer, 0);
    const int32_t credit = c.state == state_bonus2 ? 5 + 70 : 5;
    EXPECT_EQ(player1.credit, credit);
    EXPECT_EQ(player2.credit, credit);
    EXPECT_EQ(player1.energy, c.shield_time > 0 ? 240 : 240 - 16 - 22) << "energy only without a shield";
    // Everything there was is marked dead (the second hit's debris comes after).
    for (platform::TSprite* o : std::initializer_list<platform::TSprite*>{s1.get(), s2.get(), m.get(), shot.get()})
      EXPECT_TRUE(o->IsDead());
    RootSprite->FreeChildren();
  }
  // A one-player game pays only player 1.
  game_state = state_bonus2;
  two_players = 0;
  // bonus_kills is still 7 from the loop, hence the 70 below; starting both credits at 0 shows
  // that player 2 gets nothing.
  player1.credit = player2.credit = 0;
  auto s = MakeShip(0, 300, 300);
  auto m = Monster(300, 300);
  s->MoveSelf(24000);
  EXPECT_EQ(player1.credit, 70);
  EXPECT_EQ(player2.credit, 0);
}

TEST_F(ShipCollide, NoContactDuringEitherExitFlight) {
  auto s = MakeShip(0, 300, 300);
  auto m = Monster(300, 300);
  // The flag is set for the other player, yet it also stops contacts of player 1's ship.
  player2.fly_out = 1;
  s->MoveSelf(24000);
  EXPECT_EQ(player1.energy, 240);
  EXPECT_EQ(m->energy, 50);
}
