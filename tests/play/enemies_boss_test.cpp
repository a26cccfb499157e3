// The boss: energy and box at creation, its pattern by age, volleys, escorts, guns, the energy it
// publishes, its drawing and its death.
#include <cmath>
#include <string>
#include <utility>

#include "enemies_fixture.h"
#include "play/explosion.h"
#include "play/item.h"
#include "play/shot.h"

namespace enemies_test {
namespace {

class Boss : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    anim_frame = 1;  // the guns are quiet
  }
  static std::shared_ptr<tboss> Make(uint8_t kind = boss_space) { return platform::NewSprite<tboss>(RootSprite, kind); }
  // Puts the boss at a place of its path, `age` being the age after the next tick.
  static void At(tboss& b, int age) {
    b.X = 300.25;
    b.Y = 100.5;
    b.move_p = 0.5L;
    b.move_q = 0.25L;
    b.age = age - 1;
  }
  static void Tick(const std::shared_ptr<tboss>& b) { b->MoveSelf(24000); }
  static uint8_t PatternAt(uint8_t kind, int age) { return (age / 500) % 2 ? 52 : kind == boss_space ? 50 : 51; }
  // The exact (80-bit) place to which the next tick's path step takes the boss; the generator is
  // left as it was.
  static std::pair<long double, long double> NextPathPoint(const tboss& b) {
    long double x = b.X, y = b.Y, p = b.move_p, q = b.move_q;
    const uint32_t seed = platform::RandSeed;
    Form1->move_xy(x, y, p, q, b.age + 1, PatternAt(b.kind, b.age + 1), 0);
    platform::RandSeed = seed;
    return {x, y};
  }
};

TEST_F(Boss, EnergyFromLevelDifficultyAndWeapons) {
  struct Case {
    int level, difficulty, weapon1, weapon2, two, energy;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0, 14}, {1, 0, 1, 0, 0, 38}, {1, 0, 2, 3, 0, 62},
      {1, 0, 2, 3, 1, 134}, {10, 2, 3, 3, 1, 227}, {4, 1, 0, 0, 1, 41},
  };
  for (const Case& c : cases) {
    level_no = uint8_t(c.level);
    difficulty = uint8_t(c.difficulty);
    player1.weapon = uint8_t(c.weapon1);
    player2.weapon = uint8_t(c.weapon2);
    two_players = uint8_t(c.two);
    const auto b = Make();
    EXPECT_EQ(b->energy, c.energy) << "level " << c.level;
    EXPECT_EQ(boss_energy_max, c.energy);
  }
}

TEST_F(Boss, BothKindsTakeTheBoxOfTheSpaceBossAndStartAboveTheScreen) {
  dxboss_list->Items[0] = platform::TPictureCollectionItem(800, 60, 100, 60, true, 0, std::vector<uint16_t>(800 * 60));
  spawn_x = 5;  // the boss reads no spawn parameter
  spawn_y = 6;
  platform::RandSeed = 42;
  for (uint8_t kind : {boss_space, boss_earth}) {
    const auto b = Make(kind);
    EXPECT_EQ(b->Image, &dxboss_list->Items[kind]);
    EXPECT_EQ(b->kind, kind);
    EXPECT_EQ(std::pair(b->Width, b->Height), std::pair(100, 60));
    EXPECT_EQ(b->X, 340);
    EXPECT_EQ(b->Y, -100);  // minus the width, not the height
    EXPECT_EQ(b->Z(), 2);
    EXPECT_EQ(b->age, 0);
  }
  EXPECT_EQ(platform::RandSeed, 42u);
}

TEST_F(Boss, PatternByAgeDiv500) {
  for (uint8_t kind : {boss_space, boss_earth}) {
    const auto b = Make(kind);
    for (int age : {1, 150, 300, 499, 500, 999, 1000, 1499, 1500}) {
      At(*b, age);
      const uint8_t pattern = PatternAt(kind, age);
      long double x = b->X, y = b->Y, p = b->move_p, q = b->move_q;
      platform::RandSeed = 2024;
      Form1->move_xy(x, y, p, q, age, pattern, 0);
      const uint32_t after = platform::RandSeed;
      platform::RandSeed = 2024;
      Tick(b);
      SCOPED_TRACE("kind " + std::to_string(kind) + " age " + std::to_string(age));
      EXPECT_EQ(b->X, double(x));
      EXPECT_EQ(b->Y, double(y));
      EXPECT_EQ(b->move_p, p);
      EXPECT_EQ(b->move_q, q);
      EXPECT_EQ(platform::RandSeed, after);
    }
  }
}

TEST_F(Boss, FiveAimedShotsOnceIn500Ticks) {
  struct Case {
    int level, difficulty;
    std::vector<int> volleys, quiet;
  };
  const Case cases[] = {{1, 0, {12, 512, 1012}, {11, 13, 500, 1000}}, {10, 2, {220, 720}, {12, 221, 500}}};
  for (const Case& c : cases) {
    level_no = uint8_t(c.level);
    difficulty = uint8_t(c.difficulty);
    for (int age : c.volleys) {
      RootSprite->FreeChildren();
      const auto b = Make();
      At(*b, age);
      const auto [x, y] = NextPathPoint(*b);
      Tick(b);
      const auto shots = All<tgeschoss>();
      ASSERT_EQ(shots.size(), 5u) << "age " << age;
      for (auto* s : shots) {
        EXPECT_EQ(s->kind, shot_aimed3);
        EXPECT_EQ(s->owner, 0);
        EXPECT_TRUE(s->X >= double(x + 5) && s->X <= double(x + 44)) << s->X;
        EXPECT_EQ(s->Y, double(y + 150));
      }
    }
    for (int age : c.quiet) {
      RootSprite->FreeChildren();
      const auto b = Make();
      At(*b, age);
      Tick(b);
      EXPECT_TRUE(All<tgeschoss>().empty()) << "age " << age;
    }
  }
}

TEST_F(Boss, VolleyDrawsEachShotsOffsetBeforeTheShotAimsItself) {
  const auto b = Make();
  At(*b, 12);  // before age 200 the path draws nothing
  platform::RandSeed = 555;
  uint32_t r = 555;
  std::vector<int32_t> offsets;
  for (int i = 0; i < 5; ++i) {
    offsets.push_back(Draw(r, 40));
    Draw(r, 7);  // the shot's speed across, then down, towards player 1
    Draw(r, 7);
  }
  Tick(b);
  std::vector<double> got, want;
  for (auto* s : All<tgeschoss>()) got.push_back(s->X);
  for (int32_t dx : offsets) want.push_back(static_cast<double>(static_cast<long double>(b->X) + 5 + dx));
  EXPECT_EQ(got, want);
  EXPECT_EQ(platform::RandSeed, r);
}

TEST_F(Boss, EscortsFromTheFourthMissionOn) {
  // Level 3: no draw is made at all.
  level_no = 3;
  auto b = Make();
  At(*b, 7);
  platform::RandSeed = SeedForLowest(900, 1);
  const uint32_t seed = platform::RandSeed;
  Tick(b);
  EXPECT_TRUE(All<tmonster>().empty());
  EXPECT_EQ(platform::RandSeed, seed);

  struct Case {
    int level, two, n;
  };
  for (const Case& c : {Case{4, 0, 900}, Case{10, 0, 898}, Case{10, 1, 898}}) {
    level_no = uint8_t(c.level);
    two_players = uint8_t(c.two);
    // 1 below n (0 below n - 1); 1 below n (2 below n + 1); 0.
    for (const uint32_t s : {SeedForLowest(c.n, 1), SeedForLowest(c.n + 1, 2), SeedForLowest(c.n, 0)}) {
      RootSprite->FreeChildren();
      uint32_t r = s;
      const bool comes = Draw(r, c.n) == 1;
      b = Make();
      At(*b, 7);
      spawn_wave = 23;  // whatever the last spawn left
      platform::RandSeed = s;
      Tick(b);
      const auto escorts = All<tmonster>();
      ASSERT_EQ(escorts.size(), comes ? size_t(1 + c.two) : 0u) << "level " << c.level;
      for (size_t i = 0; i < escorts.size(); ++i) {
        EXPECT_EQ(escorts[i]->kind, monster_escort);
        EXPECT_EQ(escorts[i]->X, b->X);
        EXPECT_EQ(escorts[i]->Y, b->Y + 150);
        EXPECT_EQ(escorts[i]->wave, 23);
        EXPECT_EQ(escorts[i]->target, i == 1 ? 2 : 0);
      }
    }
  }
}

TEST_F(Boss, GunsFireOnAnimFrames0And4Every6Ticks) {
  struct Case {
    uint8_t kind, frame;
    int age, shot, dx;  // shot -1: none
  };
  const Case cases[] = {
      {boss_space, 0, 6, shot_drop1, 5},    {boss_space, 4, 6, shot_drop1, 140}, {boss_earth, 0, 18, shot_drop2, 25},
      {boss_earth, 4, 18, shot_drop2, 120}, {boss_space, 2, 6, -1, 0},           {boss_earth, 0, 7, -1, 0},
      {boss_space, 4, 11, -1, 0},
  };
  for (const Case& c : cases) {
    RootSprite->FreeChildren();
    anim_frame = c.frame;
    const auto b = Make(c.kind);
    At(*b, c.age);
    const auto [x, y] = NextPathPoint(*b);
    Tick(b);
    const auto shots = All<tgeschoss>();
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " frame " + std::to_string(c.frame) + " age " +
                 std::to_string(c.age));
    ASSERT_EQ(shots.size(), c.shot < 0 ? 0u : 1u);
    if (c.shot < 0) continue;
    EXPECT_EQ(shots[0]->kind, c.shot);
    EXPECT_EQ(shots[0]->owner, 0);
    EXPECT_EQ(shots[0]->X, double(x + c.dx));
    EXPECT_EQ(shots[0]->Y, double(y + 150));
  }
}

TEST_F(Boss, VolleysAndGunsFireFromTheExactPositionOfThePath) {
  // Pattern 52 (ages 500 to 999) lowers y by 0.2: find a height at which y + 150 rounds to
  // another double than the rounded Y + 150 does.
  double y0 = 100.5;
  auto differs = [](double from) {
    const long double y = from - 0.2L;
    return static_cast<double>(y + 150) != static_cast<double>(static_cast<long double>(static_cast<double>(y)) + 150);
  };
  for (int i = 0; i < 1000 && !differs(y0); ++i) y0 = std::nextafter(y0, 200.0);
  ASSERT_TRUE(differs(y0));
  const double want_y = static_cast<double>((y0 - 0.2L) + 150);
  struct Case {
    int age, frame;
    size_t shots;
  };
  // A volley at age 512 (level 1, easy); the guns at age 504 on frames 0 and 4.
  for (const Case& c : {Case{512, 1, 5}, Case{504, 0, 1}, Case{504, 4, 1}}) {
    RootSprite->FreeChildren();
    anim_frame = uint8_t(c.frame);
    const auto b = Make();
    At(*b, c.age);
    b->Y = y0;
    Tick(b);
    const auto shots = All<tgeschoss>();
    ASSERT_EQ(shots.size(), c.shots) << "age " << c.age;
    for (auto* s : shots) EXPECT_EQ(s->Y, want_y) << "age " << c.age << " frame " << c.frame;
  }

  // Pattern 50 at age 384 adds (p + 3) cos 0 = p + 3 to x: 2^-50 here, which X cannot hold. The
  // gun at x + 140 = 520 + 2^-44 + 2^-50 rounds up; X + 140 would be a tie rounding to 520.
  RootSprite->FreeChildren();
  anim_frame = 4;
  const auto b = Make();
  At(*b, 384);
  b->X = 380 + std::ldexp(1.0, -44);
  b->move_p = std::ldexp(1.0L, -50) - 3;
  Tick(b);
  ASSERT_EQ(b->X, 380 + std::ldexp(1.0, -44));
  const auto shots = All<tgeschoss>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->X, std::nextafter(520.0, 600.0));
}

TEST_F(Boss, PublishesItsEnergyEveryTick) {
  const auto b = Make();
  b->energy = 33;
  Tick(b);
  EXPECT_EQ(boss_energy, 33);
  b->energy = -4;
  Tick(b);
  EXPECT_EQ(boss_energy, -4);
}

TEST_F(Boss, DrawsThePatternOfAnimFrame) {
  std::vector<uint16_t> px(32 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) px[size_t(y * 32 + x)] = uint16_t(x / 4 + 1);
  dxboss_list->Items[1] = platform::TPictureCollectionItem(32, 4, 4, 4, false, 0, px);
  const auto b = Make(boss_earth);
  b->X = 200.5;
  b->Y = 101.5;
  anim_frame = 3;
  Form1->DXDraw.Surface().FillSurface(0);
  b->DrawSelf();
  EXPECT_EQ(Form1->DXDraw.Surface().At(200, 102), 4);
  EXPECT_EQ(Form1->DXDraw.Surface().At(199, 102), 0);
  EXPECT_EQ(Form1->DXDraw.Surface().At(200, 101), 0);
}

TEST_F(Boss, DrawsOnlyWhileItsPictureMeetsTheScreen) {
  // The earth boss's picture, 64 x 8 of one colour, is larger than the box both bosses take from
  // the space boss's 32 x 4: whether it is on screen goes by its picture. Partly on screen it
  // shows its part; wholly off, nothing.
  dxboss_list->Items[0] = platform::TPictureCollectionItem(32, 4, 32, 4, false, 0, std::vector<uint16_t>(32 * 4, 5));
  dxboss_list->Items[1] = platform::TPictureCollectionItem(64, 8, 64, 8, false, 0, std::vector<uint16_t>(64 * 8, 7));
  const auto b = Make(boss_earth);
  anim_frame = 0;
  struct Case {
    double x, y;
    int lit;  // pixels drawn
  };
  const Case cases[] = {
      {-63, 100, 1 * 8}, {799, 100, 1 * 8}, {300, -7, 64 * 1}, {300, 599, 64 * 1},  // a sliver shows
      {-64, 100, 0},     {800, 100, 0},     {300, -8, 0},      {300, 600, 0},      // wholly off
      {-1e12, 100, 0},   {1e12, 100, 0},    {300, -1e12, 0},   {300, 1e12, 0},
  };
  for (const Case& c : cases) {
    b->X = c.x;
    b->Y = c.y;
    auto& s = Form1->DXDraw.Surface();
    s.FillSurface(0);
    b->DrawSelf();
    int lit = 0;
    for (int i = 0; i < 800 * 600; ++i) lit += s.Pixels()[i] == 7;
    EXPECT_EQ(lit, c.lit) << c.x << ", " << c.y;
  }
}

TEST_F(Boss, DeathAndItsRepetitionBeforeTheDeadPass) {
  const auto b = Make();
  b->X = 300;
  b->Y = 100;
  b->energy = 1;
  boss_energy = 1;
  screen_timer = 900;
  spawn_x = 7;
  platform::RandSeed = 31;
  b->check_dead();  // still alive: nothing at all
  EXPECT_FALSE(b->IsDead());
  EXPECT_EQ(spawn_x, 7);
  EXPECT_EQ(boss_energy, 1);
  EXPECT_EQ(screen_timer, 900);
  EXPECT_EQ(platform::RandSeed, 31u);

  size_t money = 0;
  for (int death = 1; death <= 2; ++death) {
    b->energy = 1 - death;
    screen_timer = 5;
    spawn_kind = 33;
    b->check_dead();
    EXPECT_TRUE(b->IsDead());
    EXPECT_EQ(spawn_kind, 0);
    EXPECT_EQ(boss_energy, 0);
    EXPECT_EQ(screen_timer, 170);
    // One explosion picture (the huge one) per death; the small ones have none.
    const auto pictures = All<texplosion>();
    ASSERT_EQ(pictures.size(), size_t(death));
    EXPECT_EQ(std::pair(pictures.back()->X, pictures.back()->Y), std::pair(342.0, 147.0));
    const auto items = All<TItem>();
    EXPECT_GE(items.size(), money + 1);
    EXPECT_LE(items.size(), money + 3);
    for (auto* i : items) {
      EXPECT_EQ(i->kind, item_money);
      EXPECT_TRUE(i->X >= 300 && i->X < 460 && i->Y >= 100 && i->Y < 260) << i->X << ", " << i->Y;
    }
    money = items.size();
  }
}

}  // namespace
}  // namespace enemies_test
