// The tracer rocket: its launch and choice of target, its steering towards the copied path, and
// its hits.
#include "escorts_fixture.h"
#include "play/boss.h"
#include "play/tracer.h"

namespace test {
namespace {

class Tracer : public EscortsTest {
 protected:
  void SetUp() override {
    EscortsTest::SetUp();
    ship2 = MakeShip(1, 520, 350);
  }
  static std::shared_ptr<ttracer> Launch(uint8_t owner = 0) { return platform::NewSprite<ttracer>(RootSprite, owner); }
  static void ClearEnemies() {
    for (int i = 0; i < RootSprite->ChildCount(); ++i) {
      platform::TSprite* s = RootSprite->ChildAt(i);
      if (dynamic_cast<tmonster*>(s) || dynamic_cast<tboss*>(s) || dynamic_cast<ttracer*>(s)) s->MarkDead();
    }
    RootSprite->FreeDeadSprites();
  }
};

TEST_F(Tracer, WithoutAnEnemyItClimbs4PixelsATickAndExplodesInStep121) {
  for (uint8_t owner : {0, 1}) {
    SCOPED_TRACE("owner " + std::to_string(owner));
    const tship& ship = owner == 0 ? *ship1 : *ship2;
    host.audio.plays.clear();
    auto t = Launch(owner);
    ASSERT_EQ(host.audio.plays.size(), 1u);
    form().play_wav(wav_tracer, 0);
    EXPECT_EQ(host.audio.plays[0].handle, host.audio.plays[1].handle) << "the tracer's sound";
    EXPECT_EQ(t->owner, owner);
    EXPECT_EQ(t->X, ship.X + 28);
    EXPECT_EQ(t->Y, ship.Y + 10);
    EXPECT_EQ(t->target_age, -1);
    EXPECT_EQ(t->damage, 5);
    EXPECT_EQ(t->Z(), 2);
    EXPECT_TRUE(t->PixelTest);
    const auto& item = laser_list->Items[14];
    EXPECT_EQ(t->Image, &item);
    EXPECT_EQ(t->Width, item.CellWidth());
    EXPECT_EQ(t->Height, item.CellHeight());

    const double x0 = t->X, y0 = t->Y;
    for (int step = 1; step <= 120; ++step) t->MoveSelf(24000);
    EXPECT_FALSE(t->IsDead());
    EXPECT_EQ(t->Y, y0 - 480);
    const int debris = Count<TPartikel>();
    t->MoveSelf(24000);
    EXPECT_TRUE(t->IsDead());
    EXPECT_EQ(t->X, x0);
    EXPECT_EQ(t->Y, y0 - 484);
    EXPECT_EQ(Count<TPartikel>() - debris, DebrisOf(explosion_small));
    EXPECT_EQ(spawn_x, x0 - 38) << "the blast is where the rocket ends";
    EXPECT_EQ(spawn_y, y0 - 484 + 25);
    ClearEnemies();
  }
}

// The nearest by |dx| + |dy| from the rocket's start (328, 210), the first created on a tie.
TEST_F(Tracer, TargetsTheNearestEnemyBySumOfAxisDistances) {
  struct Enemy {
    double dx, dy;
    bool boss = false, dead = false;
  };
  struct Case {
    const char* what;
    std::vector<Enemy> enemies;
    int target;  // index into enemies, -1 = none
  };
  const Case cases[] = {
      {"sum, not straight line", {{30, 30}, {0, 50}}, 1},
      {"tie: first created", {{20, -30}, {-30, 20}, {-25, -25}}, 0},
      {"tie the other way round", {{0, 50}, {-50, 0}}, 0},
      {"marked dead still counts", {{10, 0, false, true}, {50, 0}}, 0},
      {"far off the screen counts", {{-1000, -900}}, 0},
      {"a boss does not count", {{0, 0, true}, {300, 300}}, 1},
      {"only a boss", {{5, 5, true}}, -1},
      {"nothing", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::shared_ptr<platform::TImageSprite>> made;
    for (const Enemy& e : c.enemies) {
      std::shared_ptr<platform::TImageSprite> s;
      if (e.boss) {
        s = platform::NewSprite<tboss>(RootSprite, boss_space);
      } else {
        auto m = MakeMonster(made.size() % 2 ? 23 : 0, 0, 0);
        m->move_p = 1.5L + made.size();
        m->move_q = -2.25L;
        m->age = 7 + int(made.size());
        s = m;
      }
      s->X = 328 + e.dx;
      s->Y = 210 + e.dy;
      if (e.dead) s->MarkDead();
      made.push_back(s);
    }
    auto t = Launch();
    if (c.target < 0) {
      EXPECT_EQ(t->target_age, -1);
    } else {
      const auto& m = dynamic_cast<const tmonster&>(*made[size_t(c.target)]);
      EXPECT_EQ(t->target_x, m.X);
      EXPECT_EQ(t->target_y, m.Y);
      EXPECT_EQ(t->target_p, m.move_p);
      EXPECT_EQ(t->target_q, m.move_q);
      EXPECT_EQ(t->target_age, m.age);
      EXPECT_EQ(t->target_pattern, monster_table[m.kind].move_pattern);
    }
    ClearEnemies();
  }
}

// One step: the rocket moves, then the copied path takes its step, then each axis speeds up by
// 0.18 towards it (also when level with it). The enemy itself is gone by then.
TEST_F(Tracer, AcceleratesByPoint18PerAxisTowardsThePredictedPoint) {
  struct Case {
    double dx, dy;  // of a kind-0 enemy (2.5 down per step) from the rocket's start
    long double vx, vy;
  };
  const Case cases[] = {
      {100, 100, 0.18L, -4 + 0.18L},
      {-100, -100, -0.18L, -4 - 0.18L},
      {-0.5, 20, -0.18L, -4 + 0.18L},
      // Level on both axes after the step: x stays, y meets the rocket's y - 4.
      {0, -6.5, 0.18L, -4 + 0.18L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    auto m = MakeMonster(0, 328 + c.dx, 210 + c.dy);
    auto t = Launch();
    ASSERT_EQ(t->target_age, 0);
    m->MarkDead();
    RootSprite->FreeDeadSprites();
    t->MoveSelf(24000);
    EXPECT_EQ(t->target_x, 328 + c.dx);
    EXPECT_EQ(t->target_y, 210 + c.dy + 2.5L);
    EXPECT_EQ(t->target_age, 1);
    EXPECT_EQ(t->vx, c.vx);
    EXPECT_EQ(t->vy, c.vy);
    const long double vx1 = t->vx;
    t->MoveSelf(24000);
    EXPECT_EQ(t->vx, vx1 + (t->target_x >= t->X ? 0.18L : -0.18L)) << "no speed limit, no damping";
    ClearEnemies();
  }
}

// The rocket copies the enemy before the enemy's step of that tick, and the enemy raises its age
// before it steps: the copy runs one step behind, with the pattern's time one lower.
TEST_F(Tracer, ThePredictionTrailsTheTargetByOnePatternStep) {
  // Kind 0 falls 2.5 a step whatever its age; kind 24 falls age div 15.
  auto steady = MakeMonster(0, 100, -300);
  auto t = Launch();
  steady->MoveSelf(24000);  // the rest of the launch tick; the new rocket first moves in the next one
  for (int tick = 1; tick <= 5; ++tick) {
    const double before = steady->Y;
    steady->MoveSelf(24000);
    t->MoveSelf(24000);
    EXPECT_EQ(t->target_y, before) << tick;
    EXPECT_EQ(t->target_x, steady->X);
    EXPECT_EQ(t->target_age, steady->age - 1);
  }
  ClearEnemies();

  auto m = MakeMonster(24, 100, -300);
  m->age = 40;
  t = Launch();
  m->MoveSelf(24000);
  long double copy = -300, enemy = -300 + 41 / 15;
  for (int tick = 1; tick <= 8; ++tick) {
    m->MoveSelf(24000);
    t->MoveSelf(24000);
    copy += (39 + tick) / 15;
    enemy += (41 + tick) / 15;
    EXPECT_EQ(t->target_y, copy) << tick;
    EXPECT_EQ(m->Y, enemy) << tick;
  }
}

TEST_F(Tracer, HitsEveryEnemyItMeetsInItsScanAndPaysItsOwner) {
  difficulty = 2;
  struct Case {
    uint8_t owner;
    bool player2_paid;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{7, true}}) {
    SCOPED_TRACE("owner " + std::to_string(c.owner));
    player1.score = player2.score = player1.credit = player2.credit = 0;
    auto t = Launch(c.owner);
    t->X = 400;
    t->Y = 300;
    auto dies = MakeMonster(23, 0, 0, 5);
    auto lives = MakeMonster(23, 0, 0, 9);
    CentreOn(*dies, *t);
    CentreOn(*lives, *t);
    t->CheckCollisions();
    EXPECT_TRUE(t->IsDead());
    EXPECT_TRUE(dies->IsDead());
    EXPECT_EQ(dies->energy, 0);
    EXPECT_EQ(lives->energy, 4);
    const TPlayerRec& paid = c.player2_paid ? player2 : player1;
    const TPlayerRec& other = c.player2_paid ? player1 : player2;
    EXPECT_EQ(paid.score, 40 + 16) << "one award, for the one destroyed";
    EXPECT_EQ(paid.credit, 8);
    EXPECT_EQ(other.score, 0);
    ClearEnemies();
  }
}

TEST_F(Tracer, ABossTakesFiveWithoutAnAwardAndOtherSpritesAreIgnored) {
  auto t = Launch();
  auto own = platform::NewSprite<tgeschoss>(RootSprite, shot_level0, 0.0L, 0.0L, uint8_t(1));
  auto enemy_shot = platform::NewSprite<tgeschoss>(RootSprite, shot_drop1, 0.0L, 0.0L, uint8_t(0));
  bool done = false;
  for (platform::TSprite* s : {static_cast<platform::TSprite*>(ship1.get()), static_cast<platform::TSprite*>(own.get()),
                               static_cast<platform::TSprite*>(enemy_shot.get())})
    t->CollideWith(s, done);
  EXPECT_FALSE(t->IsDead());
  EXPECT_FALSE(enemy_shot->IsDead());

  auto b = platform::NewSprite<tboss>(RootSprite, boss_space);
  b->energy = 50;
  const int debris = Count<TPartikel>();
  t->CollideWith(b.get(), done);
  EXPECT_TRUE(t->IsDead());
  EXPECT_EQ(b->energy, 45);
  EXPECT_EQ(player1.score, 0);
  EXPECT_EQ(Count<TPartikel>() - debris, DebrisOf(explosion_small));
}

}  // namespace
}  // namespace test
