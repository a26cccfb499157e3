// Creating an enemy from the spawn parameters: energy, picture and box, layer, and the kinds
// that place or aim themselves, with their random draws in order.
#include <string>

#include "enemies_fixture.h"
#include "platform/errors.h"

namespace enemies_test {
namespace {

// Adds nothing to EnemyFixture. Its SetUp gives each test level 1, difficulty 0, one player and
// cleared player records, so a test sets only what it varies.
class MonsterCreate : public EnemyFixture {};

TEST_F(MonsterCreate, EnergyGrowsWithLevelAndDifficulty) {
  struct Case {
    int kind, level, difficulty, weapon1, weapon2, two, energy;
  };
  // The rows fit a base per kind plus level x (difficulty + 1) div 7. For kind 84 they also fit 10
  // per weapon step on a base of 30: 30 + 10 x 4 + 4 = 74 in the last row, where player 1 has
  // weapon 0.
  const Case cases[] = {
      {0, 1, 0, 0, 0, 0, 2},     // (1 x 1) div 7 = 0
      {0, 7, 0, 0, 0, 0, 3},     // the level term starts at level 7 on easy
      {0, 6, 0, 0, 0, 0, 2},
      {0, 4, 1, 0, 0, 0, 3},     // 8 div 7
      {0, 10, 2, 0, 0, 0, 6},    // 30 div 7 = 4
      {59, 3, 2, 5, 5, 1, 56},   // weapons count only for the thief
      {84, 1, 0, 3, 2, 0, 60},   // one player: player 2's weapon does not count
      {84, 1, 0, 3, 2, 1, 80},
      {84, 10, 2, 0, 4, 1, 74},
  };
  for (const Case& c : cases) {
    // All the globals must be set before Spawn, as the energy is checked right after creation,
    // without a tick.
    level_no = uint8_t(c.level);
    difficulty = uint8_t(c.difficulty);
    player1.weapon = uint8_t(c.weapon1);
    player2.weapon = uint8_t(c.weapon2);
    two_players = uint8_t(c.two);
    EXPECT_EQ(Spawn(c.kind)->energy, c.energy) << "kind " << c.kind << " level " << c.level;
  }
}

TEST_F(MonsterCreate, PictureAndBoxFollowTheKindRange) {
  struct Case {
    int kind;
    platform::TDXImageList* list;
    int item, width, height;
  };
  // The rows sit at the ends of the three ranges: 0 to 39 index monsterx_list directly, 40 to 79
  // monster_list less 40, and from 80 on monsterbreit_list less 80. Kind 59 thus takes item 19.
  const Case cases[] = {
      {0, monsterx_list, 0, 80, 160},     {39, monsterx_list, 39, 80, 80},   {40, monster_list, 0, 80, 80},
      {59, monster_list, 19, 80, 160},    {79, monster_list, 39, 80, 80},    {80, monsterbreit_list, 0, 160, 80},
      {90, monsterbreit_list, 10, 160, 80},
  };
  for (const Case& c : cases) {
    auto m = Spawn(c.kind);
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EXPECT_EQ(m->Image, &c.list->Items[c.item]);
    EXPECT_EQ(m->Width, c.width);
    EXPECT_EQ(m->Height, c.height);
    EXPECT_EQ(m->kind, c.kind);
  }
}

// Pictures of odd sizes tell apart where each range takes its box from.
TEST_F(MonsterCreate, BoxComesFromCellStoredPatternOrTheWideSize) {
  const auto item = [](int w, int h, int pw, int ph) {
    return platform::TPictureCollectionItem(w, h, pw, ph, true, 0, std::vector<uint16_t>(size_t(w * h), 1));
  };
  monsterx_list->Items[2] = item(100, 30, 50, 30);  // two cells of 50 x 30
  monster_list->Items[1] = item(60, 40, 0, 0);      // no stored pattern size
  monsterbreit_list->Items[3] = item(100, 40, 100, 40);
  // Kinds 2, 41 and 83 reach the items replaced above: 41 - 40 = 1 and 83 - 80 = 3.
  const auto a = Spawn(2), b = Spawn(41), c = Spawn(83);
  EXPECT_EQ(std::pair(a->Width, a->Height), std::pair(50, 30));
  // The stored pattern size is taken as it is, with no fallback to the 60 x 40 picture.
  EXPECT_EQ(std::pair(b->Width, b->Height), std::pair(0, 0));
  // The wide range ignores its picture: 100 x 40 here, yet the box stays 160 x 80.
  EXPECT_EQ(std::pair(c->Width, c->Height), std::pair(160, 80));
}

// 263 keeps 7, 510 keeps 254, and -1 wraps to 255.
TEST_F(MonsterCreate, KindAndWaveTakeTheLowByte) {
  const auto m = Spawn(256 + 7, 300, 200, 256 + 254);
  EXPECT_EQ(m->kind, 7);
  EXPECT_EQ(m->wave, 254);
  EXPECT_EQ(Spawn(3, 300, 200, -1)->wave, 255);
}

// Kinds 91 to 255 name no row: the list error names the table and no enemy is made.
TEST_F(MonsterCreate, KindPastTheTableRaisesTheListErrorNamingTheTable) {
  // An unchanged count at the end shows that a failed creation leaves no child under the root.
  const int before = RootSprite->ChildCount();
  for (int k : {91, 200, 255}) {
    try {
      Spawn(k);
      ADD_FAILURE() << "kind " << k << " made an enemy";
    } catch (const platform::EListError& e) {
      // Built by appending: GCC 12 warns falsely on a literal + std::string here.
      std::string want = std::to_string(k);
      want += ") in monster table of 91 items";
      EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(RootSprite->ChildCount(), before);
}

TEST_F(MonsterCreate, FreshEnemyStateAndLayer) {
  for (int k : {0, 42, 45, 51, 52, 53, 56, 57, 58, 59, 60, 84}) {
    const auto m = Spawn(k);
    // The ground kinds lie on layer 0, below the rest on layer 2; 51, 58 and 60 are neighbours
    // that must not join them.
    const bool ground = k == 52 || k == 53 || k == 56 || k == 57 || k == 59;
    SCOPED_TRACE("kind " + std::to_string(k));
    EXPECT_EQ(m->Z(), ground ? 0 : 2);
    EXPECT_EQ(m->anim_div, monster_table[size_t(k)].anim_divider);
    EXPECT_EQ(m->anim_step, 0);
    EXPECT_EQ(m->age, 0);
    EXPECT_EQ(m->target, 0);
    EXPECT_FALSE(m->PixelTest);
  }
}

TEST_F(MonsterCreate, SpawnXFrom1000OnIsRandomBelow720) {
  struct Case {
    long double spawn_x;
    bool random;
  };
  // 999.75 would become 1000 if rounded, so it shows that the comparison uses the unrounded value.
  const Case cases[] = {{999.75L, false}, {1000, true}, {80000, true}, {-50, false}};
  for (const Case& c : cases) {
    platform::RandSeed = 4711;
    uint32_t r = 4711;
    const int32_t expected = Draw(r, 720);
    const auto m = Spawn(0, c.spawn_x, -159);
    if (c.random) {
      EXPECT_EQ(m->X, expected);
      EXPECT_EQ(platform::RandSeed, r);
    } else {
      EXPECT_EQ(m->X, double(c.spawn_x));
      // A fixed position must use up no draw, or every later random result would shift.
      EXPECT_EQ(platform::RandSeed, 4711u);
    }
    EXPECT_EQ(m->Y, -159);
  }
}

TEST_F(MonsterCreate, Kinds17And20RiseFromTheBottomEdge) {
  EXPECT_EQ(Spawn(17, 300, -79)->Y, 600);
  EXPECT_EQ(Spawn(20, 300, -79)->Y, 600);
  // Kind 19 is the control: it keeps the spawn height that 17 and 20 replace by 600.
  EXPECT_EQ(Spawn(19, 300, -79)->Y, -79);
}

TEST_F(MonsterCreate, Kinds44And48EnterAtARandomPointOfARandomEdge) {
  for (int kind : {44, 48}) {
    for (int edge = 0; edge < 4; ++edge) {
      const uint32_t seed = FindSeed([&](uint32_t& r) { return Draw(r, 4) == edge; }, 100 * uint32_t(edge + 1));
      uint32_t r = seed;
      Draw(r, 4);
      // Both coordinates are drawn, x first, although each edge uses only one; the seed check
      // below fails if either draw is skipped.
      const int32_t x = Draw(r, 800), y = Draw(r, 600);
      platform::RandSeed = seed;
      const auto m = Spawn(kind, 300, -79);
      // Indexed by edge: 0 top, 1 bottom, 2 left, 3 right.
      const double want_x[] = {double(x), double(x), -79, 800};
      const double want_y[] = {-79, 600, double(y), double(y)};
      EXPECT_EQ(m->X, want_x[edge]) << "kind " << kind << " edge " << edge;
      EXPECT_EQ(m->Y, want_y[edge]) << "kind " << kind << " edge " << edge;
      EXPECT_EQ(platform::RandSeed, r);
    }
  }
}

TEST_F(MonsterCreate, Kinds50And51HeadForPlayerOnesRecordedPosition) {
  struct Case {
    long double ship_x, ship_y;
    long double p, q;
  };
  // Created at (300, 200); an equal coordinate counts as not greater.
  const Case cases[] = {{301, 201, 5, 5}, {299, 199, -5, -5}, {300, 200, -5, -5}, {700, 0, 5, -5}};
  for (int kind : {50, 51}) {
    for (const Case& c : cases) {
      player1.ship_x = c.ship_x;
      player1.ship_y = c.ship_y;
      // Mirrored so that reading player 2 would show: for ship_x 299 he stands at 701, which would
      // turn -5 into 5.
      player2.ship_x = 1000 - c.ship_x;  // player 2 is never looked at
      player2.ship_y = 1000 - c.ship_y;
      const auto m = Spawn(kind);
      EXPECT_EQ(m->move_p, c.p) << kind;
      EXPECT_EQ(m->move_q, c.q) << kind;
    }
  }
  // Kind 45 is the control that does not aim.
  EXPECT_EQ(Spawn(45)->move_p, 0);
}

TEST_F(MonsterCreate, Kind3DrawsItsPathValueFromMinus1To1) {
  for (uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    uint32_t r = seed;
    // Draws 0, 1 and 2 become -1, 0 and 1; the seed check proves that this is the only draw.
    const int32_t v = Draw(r, 3) - 1;
    platform::RandSeed = seed;
    const auto m = Spawn(3);
    EXPECT_EQ(m->move_p, v);
    EXPECT_EQ(m->move_q, 0);
    EXPECT_EQ(platform::RandSeed, r);
  }
}

}  // namespace
}  // namespace enemies_test
