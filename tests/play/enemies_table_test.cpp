// The monster table: spot rows in full, and the rules that tie whole groups of kinds together.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "play/monster.h"

namespace {

// Checks the global monster_table from three sides, each catching slips the others let through.
// Chosen rows are compared field by field with values written out here, column sums run over the
// whole table, and a walk over kinds 0 to 90 tests which groups share a property. The tests only
// read the table, so they can run in any order.
struct Row {
  int kind, pattern, energy, score, shot, range, anim, copy;
};

TEST(MonsterTable, SpotRowsHoldTheirValues) {
  const Row rows[] = {
      {0, 1, 2, 5, 0, 0, 0, 0},          {1, 2, 6, 20, 12, 80, 0, 0},      {5, 16, 4, 15, 0, 0, 0, 0},
      {8, 255, 1, 6, 0, 0, 0, 0},        {9, 255, 1, 6, 0, 0, 0, 0},       {11, 24, 1, 8, 9, 60, 0, 0},
      {14, 15, 2, 5, 0, 0, 0, 0},        {17, 23, 1, 15, 9, 65, 0, 0},     {18, 26, 7, 25, 10, 80, 0, 0},
      {23, 2, 8, 40, 12, 100, 0, 0},     {24, 24, 4, 10, 10, 90, 0, 0},    {39, 24, 4, 10, 10, 90, 0, 0},
      {40, 3, 6, 25, 0, 0, 10, 0},       {44, 10, 3, 20, 0, 0, 10, 2},     {45, 9, 12, 50, 10, 90, 8, 0},
      {46, 3, 11, 40, 10, 220, 2, 0},    {47, 25, 8, 30, 0, 0, 10, 2},     {49, 13, 7, 25, 12, 118, 8, 0},
      {50, 22, 12, 45, 12, 90, 5, 2},    {51, 22, 15, 70, 13, 75, 4, 2},   {52, 27, 15, 50, 11, 60, 12, 0},
      {53, 27, 5, 20, 0, 0, 7, 0},       {55, 10, 20, 70, 0, 0, 12, 2},    {56, 27, 14, 50, 13, 80, 5, 0},
      {59, 27, 55, 150, 0, 0, 20, 0},    {61, 35, 65, 150, 0, 0, 10, 0},   {62, 30, 40, 50, 0, 0, 10, 0},
      {63, 0, 0, 0, 0, 0, 0, 0},         {79, 0, 0, 0, 0, 0, 0, 0},        {80, 30, 32, 100, 11, 110, 0, 0},
      {81, 31, 34, 110, 11, 110, 0, 0},  {83, 30, 38, 130, 11, 90, 0, 0},  {84, 17, 30, 250, 12, 90, 0, 0},
      {85, 30, 45, 150, 12, 85, 0, 0},   {86, 31, 10, 80, 11, 110, 0, 0},  {88, 31, 50, 99, 11, 110, 0, 0},
      {89, 31, 50, 99, 12, 110, 0, 0},   {90, 30, 60, 80, 12, 110, 0, 0},
  };
  for (const Row& r : rows) {
    // A kind is the row's index, so a row inserted in the middle would shift the later kinds and
    // break these values.
    const TMonsterData& d = monster_table[size_t(r.kind)];
    SCOPED_TRACE("kind " + std::to_string(r.kind));
    EXPECT_EQ(d.move_pattern, r.pattern);
    EXPECT_EQ(d.base_energy, r.energy);
    EXPECT_EQ(d.score_value, r.score);
    EXPECT_EQ(d.shot_kind, r.shot);
    EXPECT_EQ(d.fire_range, r.range);
    EXPECT_EQ(d.anim_divider, r.anim);
    EXPECT_EQ(d.per_player, r.copy);
  }
}

// Sums over every row catch a slip in any one of them.
TEST(MonsterTable, EveryRowAddsUpToTheWholeTable) {
  // per_player and spawn_sound have no sum because the next test checks both for each kind. Two
  // slips that cancel out in one column, such as +1 and -1, still pass here.
  long pattern = 0, energy = 0, score = 0, shot = 0, range = 0, anim = 0;
  for (const TMonsterData& d : monster_table) {
    pattern += d.move_pattern;
    energy += d.base_energy;
    score += d.score_value;
    shot += d.shot_kind;
    range += d.fire_range;
    anim += d.anim_divider;
  }
  EXPECT_EQ(pattern, 1857);
  EXPECT_EQ(energy, 975);
  EXPECT_EQ(score, 2944);
  EXPECT_EQ(shot, 576);
  EXPECT_EQ(range, 5133);
  EXPECT_EQ(anim, 205);
}

TEST(MonsterTable, KindGroupsShareTheirRules) {
  const std::set<int> copies = {44, 47, 48, 50, 51, 55};
  for (int k = 0; k < 91; ++k) {
    const TMonsterData& d = monster_table[size_t(k)];
    SCOPED_TRACE("kind " + std::to_string(k));
    EXPECT_EQ(d.spawn_sound, 255);  // no kind plays a sound at creation
    EXPECT_EQ(d.per_player, copies.count(k) ? 2 : 0);
    // A range without a gun fails here just as a gun without a range does.
    EXPECT_EQ(d.shot_kind == 0, d.fire_range == 0);  // a gun always has a range
    if (d.shot_kind) {
      EXPECT_TRUE(d.shot_kind >= 9 && d.shot_kind <= 13);
    }
    // The rule holds both ways: kinds 39 and 63 must have 0, while 40 and 62 need a divider.
    EXPECT_EQ(d.anim_divider > 0, k >= 40 && k <= 62);  // only the animated pictures
    if (k >= 24 && k <= 39) {
      // The bytes of the whole row are compared, so a change to row 24 must be repeated in the
      // other fifteen.
      EXPECT_EQ(std::memcmp(&d, &monster_table[24], sizeof d), 0);
    }
    if (k >= 63 && k <= 79) {
      // fire_range and anim_divider need no term: with shot_kind 0 the checks above already hold
      // both at 0 for these kinds.
      EXPECT_EQ(d.move_pattern + d.base_energy + d.score_value + d.shot_kind, 0);
    }
    if (k >= 80) {
      EXPECT_GT(d.shot_kind, 0);  // every wide kind fires
    }
  }
}

}  // namespace
