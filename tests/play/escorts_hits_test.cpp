// What the escorts do to what they meet, and how they are lost.
#include "escorts_fixture.h"
#include "play/boss.h"
#include "play/escorts.h"

namespace test {
namespace {

// Drives collisions of satellites and drones and checks what they cost: energy, blasts, score, and
// the levels and counts kept in the player records. The first tests hand two sprites straight to
// CollideWith, while the last lets CheckCollisions find the partners by itself. Sprites, player
// records and spawn_x/spawn_y are shared state that outlives a single hit, so the tests compare
// counts from before and after it and set the records they depend on again.
class EscortHits : public EscortsTest {
 protected:
  void SetUp() override {
    EscortsTest::SetUp();
    // Escorts of player 2 take their place from ship2, which the base fixture does not create.
    ship2 = MakeShip(1, 500, 300);
  }
  // A satellite or a drone of `player` (1 or 2) at (100, 100), away from the ships.
  std::shared_ptr<platform::TImageSprite> Make(bool satellite, uint8_t player, int32_t energy, uint8_t side = 1) {
    std::shared_ptr<platform::TImageSprite> e;
    if (satellite) {
      // The satellite reads its owner from active_player and its picture from that player's level
      // while it is created, so both are set first.
      active_player = player;
      (player == 1 ? player1 : player2).satellite = 3;
      auto s = platform::NewSprite<TSatellite>(RootSprite);
      s->energy = energy;
      e = s;
    } else {
      auto d = platform::NewSprite<TDrone>(RootSprite, side, player);
      d->energy = energy;
      e = d;
    }
    // Creation has placed the escort by its ship, so the position is overwritten afterwards. No
    // test here calls MoveSelf, which would put it back.
    e->X = 100;
    e->Y = 100;
    return e;
  }
  static int32_t EnergyOf(platform::TImageSprite& e) {
    if (auto* s = dynamic_cast<TSatellite*>(&e)) return s->energy;
    return dynamic_cast<TDrone&>(e).energy;
  }
  static std::shared_ptr<tgeschoss> Shot(uint8_t kind, uint8_t owner) {
    return platform::NewSprite<tgeschoss>(RootSprite, kind, 400.0L, 300.0L, owner);
  }
  // Skips the search for overlapping sprites, so the positions need not match. The call requires
  // done, but its result is not looked at.
  static void Hit(platform::TImageSprite& e, platform::TSprite& other) {
    bool done = false;
    e.CollideWith(&other, done);
  }
};

TEST_F(EscortHits, RammingAndEnemyShotsCostWhatTheTableSays) {
  for (bool satellite : {true, false}) {
    SCOPED_TRACE(satellite ? "satellite" : "drone");
    auto e = Make(satellite, 1, 200);

    auto m = MakeMonster(23, 600, 50, 100);
    int debris = Count<TPartikel>();
    Hit(*e, *m);
    EXPECT_EQ(EnergyOf(*e), 195);
    EXPECT_EQ(m->energy, 96);
    EXPECT_EQ(Count<TPartikel>() - debris, DebrisOf(explosion_small));

    auto b = platform::NewSprite<tboss>(RootSprite, boss_space);
    b->energy = 50;
    debris = Count<TPartikel>();
    Hit(*e, *b);
    EXPECT_EQ(EnergyOf(*e), 191);
    EXPECT_EQ(b->energy, 48);
    EXPECT_EQ(Count<TPartikel>() - debris, DebrisOf(explosion_small));
    EXPECT_EQ(spawn_x, e->X - 38) << "the blast is at the escort's corner";
    EXPECT_EQ(spawn_y, e->Y + 25);

    int32_t energy = 191;
    for (uint8_t kind : {shot_aimed1, shot_drop1, shot_drop2}) {
      auto shot = Shot(kind, 0);
      debris = Count<TPartikel>();
      // Cleared so that values left by the previous blast cannot satisfy the checks below.
      spawn_x = spawn_y = 0;
      Hit(*e, *shot);
      energy -= shot_table[kind].damage;
      EXPECT_EQ(EnergyOf(*e), energy) << int(kind);
      EXPECT_TRUE(shot->IsDead());
      EXPECT_EQ(Count<TPartikel>() - debris, DebrisOf(explosion_tiny));
      EXPECT_EQ(spawn_x, e->X - 38);
      EXPECT_EQ(spawn_y, e->Y + 25);
    }

    // The players' shots and ships are met without effect.
    auto own = Shot(shot_satellite, 1);
    // Counted after the shot exists, so an equal count means that neither meeting threw debris or
    // a blast.
    const int sprites = RootSprite->ChildCount();
    Hit(*e, *own);
    Hit(*e, *ship2);
    EXPECT_EQ(EnergyOf(*e), energy);
    EXPECT_FALSE(own->IsDead());
    EXPECT_EQ(RootSprite->ChildCount(), sprites);
  }
}

TEST_F(EscortHits, AnEnemyRammedToDeathPaysTheEscortsPlayer) {
  difficulty = 1;
  for (bool satellite : {true, false}) {
    for (uint8_t player : {1, 2}) {
      SCOPED_TRACE(std::string(satellite ? "satellite " : "drone ") + std::to_string(player));
      player1.score = player2.score = player1.credit = player2.credit = 0;
      gain_time1 = gain_time2 = 0;
      auto e = Make(satellite, player, 200);
      // Ramming takes 4 from the enemy: 5 leaves 1 and pays nothing, while the victim's 4 reaches
      // 0, which already counts as dead.
      auto survivor = MakeMonster(23, 600, 50, 5);
      Hit(*e, *survivor);
      EXPECT_EQ(player1.score + player2.score, 0);
      auto victim = MakeMonster(23, 600, 50, 4);
      Hit(*e, *victim);
      EXPECT_TRUE(victim->IsDead());
      const TPlayerRec& paid = player == 1 ? player1 : player2;
      const TPlayerRec& other = player == 1 ? player2 : player1;
      EXPECT_EQ(paid.score, 40 + 8);  // score value of kind 23 and the difficulty's share
      EXPECT_EQ(paid.credit, 8);
      EXPECT_EQ(player == 1 ? gain_time1 : gain_time2, 40);
      EXPECT_EQ(other.score, 0);
      EXPECT_EQ(other.credit, 0);
    }
  }
}

TEST_F(EscortHits, ALostSatelliteTakesTheLevelAwayAndExplodes) {
  // Make gives player 2 level 3; a level for player 1 as well shows if the loss clears the wrong
  // record.
  player1.satellite = 2;
  auto e = Make(true, 2, 4);
  const int blasts = Count<texplosion>();
  auto shot = Shot(shot_aimed1, 0);
  Hit(*e, *shot);
  EXPECT_TRUE(e->IsDead());
  EXPECT_EQ(player2.satellite, 0);
  EXPECT_EQ(player1.satellite, 2);
  EXPECT_EQ(Count<texplosion>() - blasts, 1);
}

TEST_F(EscortHits, ALostDroneClearsItsSideAndOnlyPlayer1sExplodes) {
  struct Case {
    uint8_t player, side, drones;
    uint8_t drones_after, left_after, right_after;
    int blasts;
  };
  // In the first row side 1 clears the left flag and 2 drones become 1. Side 0 clears the right
  // flag, as any value but 1 stands for the right. Player 2's rows expect no texplosion, which
  // also shows that a hit by a shot adds none of its own.
  for (const Case c : {Case{1, 1, 2, 1, 0, 1, 1}, Case{1, 2, 2, 1, 1, 0, 1}, Case{2, 1, 1, 0, 0, 1, 0},
                       Case{2, 2, 2, 1, 1, 0, 0}, Case{1, 0, 1, 0, 1, 0, 1},
                       // A count that is already 0 would wrap: it stays 0.
                       Case{1, 1, 0, 0, 0, 1, 1}, Case{2, 1, 0, 0, 0, 1, 0}}) {
    SCOPED_TRACE("player " + std::to_string(c.player) + " side " + std::to_string(c.side) + " drones " +
                 std::to_string(c.drones));
    TPlayerRec& rec = c.player == 1 ? player1 : player2;
    rec.drones = c.drones;
    // Both flags start at 1 so that clearing the wrong one, or both, is seen.
    rec.drone_left = rec.drone_right = 1;
    auto e = Make(false, c.player, 3, c.side);
    const int blasts = Count<texplosion>();
    auto shot = Shot(shot_aimed1, 0);
    Hit(*e, *shot);
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(rec.drones, c.drones_after);
    EXPECT_EQ(rec.drone_left, c.left_after);
    EXPECT_EQ(rec.drone_right, c.right_after);
    EXPECT_EQ(Count<texplosion>() - blasts, c.blasts);
  }
}

// The scan goes on after the escort is lost, and each further sprite it meets loses it again.
TEST_F(EscortHits, AnEscortLostInAScanIsLostAgainByEveryFurtherHit) {
  auto s = Make(true, 1, 1);
  auto a = Shot(shot_drop1, 0), b = Shot(shot_drop2, 0);
  CentreOn(*a, *s);
  CentreOn(*b, *s);
  int blasts = Count<texplosion>();
  s->CheckCollisions();
  EXPECT_TRUE(a->IsDead());
  EXPECT_TRUE(b->IsDead());
  // The second shot's damage still counts after the loss and brings the energy to -23.
  EXPECT_EQ(EnergyOf(*s), 1 - 11 - 13);
  EXPECT_EQ(player1.satellite, 0);
  EXPECT_EQ(Count<texplosion>() - blasts, 2);

  player1.drones = 2;
  auto d = Make(false, 1, 1);
  // Moves the drone off (100, 100), where the satellite and the first two shots were placed.
  d->X = 400;
  std::shared_ptr<tgeschoss> shots[3];
  for (auto& shot : shots) {
    shot = Shot(shot_aimed1, 0);
    CentreOn(*shot, *d);
  }
  blasts = Count<texplosion>();
  d->CheckCollisions();
  EXPECT_EQ(player1.drones, 0) << "2, 1, 0 and then held at 0";
  EXPECT_EQ(Count<texplosion>() - blasts, 3);
}

}  // namespace
}  // namespace test
