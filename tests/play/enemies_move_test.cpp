// One tick of an enemy: leaving the field, its own animation, firing and the credit thief; and
// which pattern it draws.
#include <cmath>
#include <string>

#include "enemies_fixture.h"
#include "play/ship.h"
#include "play/shot.h"
#include "play/text_sprite.h"

namespace enemies_test {
namespace {

class MonsterTick : public EnemyFixture {
 protected:
  static void Tick(const std::shared_ptr<tmonster>& m) { m->MoveSelf(24000); }
};

TEST_F(MonsterTick, LeavesFarOffTheFieldAndOutOfSightAfter2500Ticks) {
  struct Case {
    int age;  // after the tick
    double x, y;
    bool gone;
  };
  // Kind 63 stands still (pattern 0) and has an 80 x 80 cell.
  const Case cases[] = {
      {1, 300, 1200, false},     {1, 300, 1200.5, true},   {1, 300, -600, false},  {1, 300, -600.5, true},
      {1, 300, 700, false},      {1, -500, 100, false},    {1, 1500, 100, false},  {2500, 300, 601, false},
      {2500, -81, 100, false},   {2501, 300, 601, true},   {2501, 300, 600, false}, {2501, 300, -80, false},
      {2501, 300, -80.5, true},  {2501, -80, 100, false},  {2501, -80.5, 100, true}, {2501, 800, 100, false},
      {2501, 800.5, 100, true},
  };
  for (const Case& c : cases) {
    const auto m = Spawn(63, c.x, c.y);
    ASSERT_EQ(m->Image->CellWidth(), 80);
    ASSERT_EQ(m->Image->CellHeight(), 80);
    m->age = c.age - 1;
    Tick(m);
    EXPECT_EQ(m->IsDead(), c.gone) << "age " << c.age << " at " << c.x << ", " << c.y;
  }
}

TEST_F(MonsterTick, ALeavingSwarmMemberIsGoneButNotKilled) {
  swarm_a_alive = swarm_a_to_kill = 4;
  swarm_b_alive = swarm_b_to_kill = 5;
  const auto a = Spawn(monster_swarm_a, 300, 1300), b = Spawn(monster_swarm_b, 300, 1300);
  Tick(a);
  Tick(b);
  EXPECT_TRUE(a->IsDead());
  EXPECT_TRUE(b->IsDead());
  EXPECT_EQ(swarm_a_alive, 3);
  EXPECT_EQ(swarm_b_alive, 4);
  EXPECT_EQ(swarm_a_to_kill, 4);
  EXPECT_EQ(swarm_b_to_kill, 5);
  EXPECT_EQ(enemies_shot, 0);
  EXPECT_EQ(RootSprite->ChildCount(), 2);  // no explosion, no item
}

TEST_F(MonsterTick, OwnAnimationStepsWhenScrollPosIsAMultipleOfTheDivider) {
  struct Case {
    int kind, steps_after_35, steps_after_40;
  };
  // 35 ticks from scroll_pos 100 down to 32, then 5 more down to 22.
  const Case cases[] = {
      {40, 7, 0},  // divider 10: every 5 ticks, wrapping from 7 to 0
      {53, 5, 6},  // divider 7: multiples of 14, every 7 ticks
      {46, 3, 0},  // divider 2: every tick
      {63, 0, 0},  // no animation
  };
  for (const Case& c : cases) {
    const auto m = Spawn(c.kind, 300, -500);  // out of sight: nothing fires
    for (int i = 0; i < 40; ++i) {
      scroll_pos = 100 - 2 * i;
      Tick(m);
      if (i == 34) {
        EXPECT_EQ(m->anim_step, c.steps_after_35) << "kind " << c.kind;
      }
    }
    EXPECT_EQ(m->anim_step, c.steps_after_40) << "kind " << c.kind;
  }
}

TEST_F(MonsterTick, FiresWhenTheDrawBelowTheRangeTermIs1) {
  struct Case {
    int kind, difficulty, level, n;
  };
  const Case cases[] = {
      {11, 2, 1, 30},  // the smallest range at hard
      {1, 0, 1, 80},   {46, 1, 10, 205}, {52, 0, 11, 60}, {19, 1, 24, 43}, {84, 2, 10, 60},
  };
  for (const Case& c : cases) {
    difficulty = uint8_t(c.difficulty);
    level_no = uint8_t(c.level);
    // A draw of 1 that would be 0 below n - 1, one that would be 2 below n + 1, and a 0.
    const uint32_t seeds[] = {SeedForLowest(c.n, 1), SeedForLowest(c.n + 1, 2), SeedForLowest(c.n, 0)};
    for (const uint32_t seed : seeds) {
      uint32_t r = seed;
      const int32_t value = Draw(r, c.n);
      uint32_t lower = seed, upper = seed;
      if (seed == seeds[0]) {
        ASSERT_TRUE(value == 1 && Draw(lower, c.n - 1) == 0);
      }
      if (seed == seeds[1]) {
        ASSERT_TRUE(value == 1 && Draw(upper, c.n + 1) == 2);
      }
      RootSprite->FreeChildren();
      platform::RandSeed = seed;
      const auto m = Spawn(c.kind, 300, 200);
      Tick(m);
      const auto shots = All<tgeschoss>();
      const size_t want = value != 1 ? 0 : c.kind >= 80 ? 2 : 1;
      ASSERT_EQ(shots.size(), want) << "kind " << c.kind << " draw " << value;
      for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i]->kind, monster_table[size_t(c.kind)].shot_kind);
        EXPECT_EQ(shots[i]->owner, 0);
        EXPECT_EQ(shots[i]->X, m->X + 120.0 * double(i));  // from the new position
        EXPECT_EQ(shots[i]->Y, m->Y);
      }
    }
  }
}

TEST_F(MonsterTick, Kind56FiresFromARandomPointOfItsFirst80Pixels) {
  for (uint32_t from : {1u, 5000u, 90000u}) {
    const uint32_t seed = FindSeed([](uint32_t& r) { return Draw(r, 80) == 1; }, from);
    uint32_t r = seed;
    Draw(r, 80);
    const int32_t dx = Draw(r, 80);
    platform::RandSeed = seed;
    const auto m = Spawn(56, 300.25L, 200);
    Tick(m);
    const auto shots = All<tgeschoss>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->X, m->X + dx);
    EXPECT_EQ(shots[0]->kind, shot_drop2);
    EXPECT_EQ(platform::RandSeed, r);
    RootSprite->FreeChildren();
  }
}

TEST_F(MonsterTick, AWideEnemyFiresFromTheExactPositionOfItsPath) {
  // Pattern 31 at age 128 adds (p + 2) cos 0 = p + 2 to x: 2^-50 here, which X cannot hold.
  const double x0 = 400 + std::ldexp(1.0, -44);  // one step of X above 400
  const auto m = Spawn(81, x0, 200);
  m->age = 127;
  m->move_p = std::ldexp(1.0L, -50) - 2;
  platform::RandSeed = SeedForLowest(110, 1);
  Tick(m);
  ASSERT_EQ(m->X, x0);
  const auto shots = All<tgeschoss>();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->X, x0);
  // x + 120 = 520 + 2^-44 + 2^-50 rounds up to the next double; X + 120 would be a tie that
  // rounds down to 520.
  EXPECT_EQ(shots[1]->X, std::nextafter(520.0, 600.0));
}

TEST_F(MonsterTick, OutOfSightNothingIsDrawnOrFired) {
  // Kind 11 keeps its place on the first tick; its cell is 80 wide.
  for (double x : {-80.0, 800.0}) {
    platform::RandSeed = 77;
    Tick(Spawn(11, x, 200));
    EXPECT_EQ(platform::RandSeed, 77u) << x;
  }
  platform::RandSeed = 77;
  Tick(Spawn(11, -79.5, 200));
  EXPECT_NE(platform::RandSeed, 77u);
}

TEST_F(MonsterTick, EnemiesWithoutAGunNeverDraw) {
  for (int k : {0, 5, 14, 40, 44, 47, 53, 59, 63}) {
    platform::RandSeed = 5;
    Tick(Spawn(k, 300, 200));
    EXPECT_TRUE(All<tgeschoss>().empty()) << k;
  }
}

class Thief : public MonsterTick {
 protected:
  void SetUp() override {
    MonsterTick::SetUp();
    ship1 = platform::NewSprite<tship>(RootSprite);
    ship1->X = 111;
    ship1->Y = 444;
    ship2 = platform::NewSprite<tship>(RootSprite);
    ship2->player = 1;
    ship2->X = 555;
    ship2->Y = 333;
    player1.credit = 100;
    player2.credit = 100;
    thief = Spawn(monster_thief, 300, -500);  // out of sight: it does not fire
  }
  // The plays of the thief's sound so far: a sample gets its handle on its first play, so a
  // reference play of the sound tells which handle is its.
  int Sounds() {
    Form1->play_wav(wav_thief, 0);
    const int handle = host.audio.plays.back().handle;
    host.audio.plays.pop_back();
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == handle;
    return n;
  }
  std::shared_ptr<tmonster> thief;
};

TEST_F(Thief, StealsEvery9TicksAndShowsTheDollarOverPlayer1Every252ScrollUnits) {
  for (int pos = 252; pos > 0; pos -= 2) {
    scroll_pos = pos;
    Tick(thief);
  }
  // The 14 multiples of 18 from 252 down to 18; the "$" only at 252 (126 is no multiple of 28).
  EXPECT_EQ(Sounds(), 14);
  EXPECT_EQ(player1.credit, 58);
  EXPECT_EQ(player2.credit, 100);  // a one-player game
  EXPECT_EQ(gain_amount1, -3);
  EXPECT_EQ(gain_time1, 15);
  const auto texts = All<TText>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "$");
  EXPECT_EQ(texts[0]->X, 111);
  EXPECT_EQ(texts[0]->Y, 444);
  EXPECT_EQ(texts[0]->vx, 0);
  EXPECT_EQ(texts[0]->vy, -5);
  EXPECT_EQ(texts[0]->age, 280);
}

TEST_F(Thief, PlayerTwoSeesTheDollarAtEveryTheft) {
  two_players = 1;
  scroll_pos = 54;  // a multiple of 18, not of 28
  Tick(thief);
  EXPECT_EQ(player1.credit, 97);
  EXPECT_EQ(player2.credit, 97);
  EXPECT_EQ(gain_amount2, -3);
  EXPECT_EQ(gain_time2, 15);
  const auto texts = All<TText>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->X, 555);
  EXPECT_EQ(texts[0]->Y, 333);
  EXPECT_EQ(texts[0]->age, 280);
}

TEST_F(Thief, TakesNothingFromAPlayerWithTwoCreditOrOut) {
  two_players = 1;
  player1.credit = 2;
  player2.credit = 50;
  player2.dead = 1;
  gain_time1 = gain_time2 = 0;
  scroll_pos = 252;
  Tick(thief);
  EXPECT_EQ(Sounds(), 1);
  EXPECT_EQ(player1.credit, 2);
  EXPECT_EQ(player2.credit, 50);
  EXPECT_EQ(gain_time1, 0);
  EXPECT_EQ(gain_time2, 0);
  EXPECT_TRUE(All<TText>().empty());
  player1.credit = 3;  // exactly enough
  Tick(thief);
  EXPECT_EQ(player1.credit, 0);
}

TEST_F(Thief, QuietBetweenItsTicks) {
  scroll_pos = 28;
  Tick(thief);
  EXPECT_EQ(Sounds(), 0);
  EXPECT_EQ(player1.credit, 100);
}

class MonsterDraw : public EnemyFixture {
 protected:
  // Replaces a picture with n cells of 4 x 4 pixels, cell i filled with colour i + 1.
  static void Numbered(platform::TDXImageList* list, int item, int n) {
    std::vector<uint16_t> px(size_t(4 * n * 4));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4 * n; ++x) px[size_t(y * 4 * n + x)] = uint16_t(x / 4 + 1);
    list->Items[item] = platform::TPictureCollectionItem(4 * n, 4, 4, 4, false, 0, px);
  }
  static uint16_t Pixel(int x, int y) { return Form1->DXDraw.Surface().At(x, y); }
};

TEST_F(MonsterDraw, PatternByKind) {
  Numbered(monsterx_list, 5, 18);
  Numbered(monster_list, 2, 18);   // kind 42
  Numbered(monster_list, 19, 18);  // kind 59
  Numbered(monster_list, 22, 18);  // kind 62
  Numbered(monsterbreit_list, 5, 18);
  tick_count = 3 * 20 + 2;  // (tick_count div 3) mod 18 = 2
  struct Case {
    int kind, pattern;
  };
  const Case cases[] = {{5, 0}, {42, 5}, {59, 2}, {62, 2}, {85, 0}};
  for (const Case& c : cases) {
    Form1->DXDraw.Surface().FillSurface(0);
    const auto m = Spawn(c.kind, 100, 100);
    m->anim_step = 5;
    m->DrawSelf();
    EXPECT_EQ(Pixel(100, 100), c.pattern + 1) << "kind " << c.kind;
    m->MarkDead();
  }
}

TEST_F(MonsterDraw, PositionRoundsHalvesToEven) {
  Numbered(monsterx_list, 1, 1);
  struct Case {
    double x, y;
    int px, py;
  };
  const Case cases[] = {{100.5, 200.5, 100, 200}, {101.5, 201.5, 102, 202}, {100.49, 200.51, 100, 201}};
  for (const Case& c : cases) {
    Form1->DXDraw.Surface().FillSurface(0);
    const auto m = Spawn(1);
    m->X = c.x;
    m->Y = c.y;
    m->DrawSelf();
    EXPECT_EQ(Pixel(c.px, c.py), 1) << c.x;
    EXPECT_EQ(Pixel(c.px - 1, c.py), 0) << c.x;
    EXPECT_EQ(Pixel(c.px, c.py - 1), 0) << c.x;
  }
}

}  // namespace
}  // namespace enemies_test
