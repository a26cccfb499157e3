/*
 * Checks the store's offers and purchases against a second price list, kRows, which is written out
 * by hand. The first test walks that list through store_level, store_offer, store_affordable and
 * store_buy at each level up to the cap. The later ones take single rows to the edges of credit
 * and rank, and follow what a purchase changes besides level and credit. Player supplies a bare
 * record, and Snapshot is compared before and after a refused purchase to show that nothing moved.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "screens/store_table.h"

namespace {

using L = TStoreList;

// The store as the price list reads, written out level by level.
struct Row {
  const char* name;
  // A pointer to member, so that one loop can set and read a different equipment field for each
  // row.
  uint8_t TPlayerRec::*field;
  // At this level the row has nothing more to sell. The lists below therefore differ in length:
  // autofire, with cap 1, has one cost but two pictures.
  int cap;
  std::vector<int32_t> cost;          // at each level below the cap
  std::vector<int> rank;              // at each level below the cap
  std::vector<TStorePicture> big;     // at each level below the cap
  int label;
  std::vector<int> picture;           // at each level up to the cap (-1: none)
  std::vector<int> next;              // the selected row's second picture, up to the cap
  // Usually the level plus one. Bombs are the exception: a purchase at 0, 1 or 2 goes straight to
  // 3.
  std::vector<int> after;             // the level a purchase at each level reaches
};

// The position in this list is the store's row number, and the tests below use bare numbers such
// as 2 for the weapon, 9 for the drones and 11 for the shield. Keep the order when a row is added,
// or those tests will buy something else.
const Row kRows[] = {
    {"engine", &TPlayerRec::engine, 3, {500, 1000, 1500}, {0, 1, 2}, {{L::ship, 1}, {L::ship, 2}, {L::ship, 3}}, 71,
     {37, 30, 23, 14}, {30, 23, 14, 20}, {1, 2, 3}},
    {"armor", &TPlayerRec::armor, 3, {550, 1100, 1650}, {0, 1, 2}, {{L::ship, 4}, {L::ship, 5}, {L::ship, 6}}, 67,
     {40, 49, 39, 11}, {49, 39, 11, 20}, {1, 2, 3}},
    {"weapon", &TPlayerRec::weapon, 3, {1700, 4500, 8000}, {0, 2, 4}, {{L::ship, 7}, {L::ship, 8}, {L::ship, 9}}, 73,
     {47, 29, 34, 13}, {29, 34, 13, 20}, {1, 2, 3}},
    {"wings", &TPlayerRec::wings, 3, {550, 1100, 1650}, {0, 1, 2}, {{L::ship, 10}, {L::ship, 11}, {L::ship, 12}}, 77,
     {38, 32, 25, 17}, {32, 25, 17, 20}, {1, 2, 3}},
    {"rear shot", &TPlayerRec::rear_shot, 3, {1100, 2200, 3300}, {0, 1, 2},
     {{L::ship, 29}, {L::ship, 30}, {L::ship, 31}}, 75, {43, 86, 24, 15}, {86, 24, 15, 20}, {1, 2, 3}},
    {"diagonal shot", &TPlayerRec::diagonal_shot, 3, {1600, 3200, 4800}, {0, 2, 4},
     {{L::ship, 35}, {L::ship, 36}, {L::ship, 37}}, 70, {45, 33, 26, 18}, {33, 26, 18, 20}, {1, 2, 3}},
    {"energy cells", &TPlayerRec::energy_cells, 3, {1500, 3000, 4500}, {0, 1, 2},
     {{L::ship, 43}, {L::ship, 44}, {L::ship, 45}}, 69, {42, 28, 21, 12}, {28, 21, 12, 20}, {1, 2, 3}},
    {"autofire", &TPlayerRec::autofire, 1, {300}, {0}, {{L::menu, 48}}, 68, {41, 10}, {10, 20}, {1}},
    {"satellite", &TPlayerRec::satellite, 3, {800, 1600, 4000}, {0, 1, 3},
     {{L::satellite, 0}, {L::satellite, 1}, {L::satellite, 2}}, 76, {44, 31, 35, 36}, {31, 35, 36, 20}, {1, 2, 3}},
    {"drones", &TPlayerRec::drones, 2, {1900, 1900}, {2, 4}, {{L::ship, 46}, {L::ship, 46}}, 93, {90, 91, 92},
     {91, 92, 20}, {1, 2}},
    {"bombs", &TPlayerRec::bombs, 3, {500, 500, 500}, {0, 0, 0}, {{L::menu, 51}, {L::menu, 51}, {L::menu, 51}}, 83,
     {85, -1, -1, 46}, {46, 46, 46, 20}, {3, 3, 3}},
    {"shield", &TPlayerRec::shield_level, 3, {300, 300, 300}, {0, 1, 2},
     {{L::store, 60}, {L::store, 61}, {L::store, 62}}, 82, {84, 19, 48, 27}, {19, 48, 27, 20}, {1, 2, 3}},
    {"tracers", &TPlayerRec::tracers, 3, {3500, 4500, 5500}, {1, 2, 3},
     {{L::store, 118}, {L::store, 118}, {L::store, 118}}, 117, {113, 114, 115, 116}, {114, 115, 116, 20}, {1, 2, 3}},
};

// Everything a purchase may touch.
std::array<int, 18> Snapshot(const TPlayerRec& p) {
  // The two drone sides share one number: left alone gives 1, right alone 2, both 3, so a change
  // of side still shows up.
  return {p.credit,       p.rank,      p.engine,     p.armor,         p.weapon,       p.wings,
          p.rear_shot,    p.diagonal_shot, p.energy_cells, p.autofire, p.satellite,    p.drones,
          p.bombs,        p.shield_level,  p.shield_charges, p.tracers, p.fire_delay,  p.drone_left + 2 * p.drone_right};
}

TPlayerRec Player(int32_t credit, uint8_t rank) {
  // The empty braces zero the whole record, so each piece of equipment starts at level 0 and a
  // test sets only what it needs.
  TPlayerRec p{};
  p.credit = credit;
  p.rank = rank;
  p.fire_delay = 48;
  return p;
}

TEST(StoreTable, EveryRowAtEveryLevel) {
  // Must stop the test on a mismatch, because the loop indexes kRows by store row and would run
  // past its end.
  ASSERT_EQ(std::size(kRows), size_t(kStoreLeaveRow));
  for (int row = 0; row < kStoreLeaveRow; ++row) {
    const Row& r = kRows[row];
    for (int level = 0; level <= r.cap; ++level) {
      SCOPED_TRACE(testing::Message() << r.name << " at level " << level);
      // More than any row asks (at most 8000 credit and rank 4), so only the level can decide
      // whether a purchase goes through.
      TPlayerRec p = Player(100000, 6);
      p.*r.field = uint8_t(level);
      EXPECT_EQ(store_level(p, row), level);
      const TStoreOffer o = store_offer(p, row);
      EXPECT_EQ(o.picture, r.picture[size_t(level)]);
      EXPECT_EQ(o.next_picture, r.next[size_t(level)]);
      // Taken after the level is set, so the comparison below sees only what the purchase attempt
      // does.
      const auto before = Snapshot(p);
      // At the cap the offer has cost 0 and rank 0, yet it must count neither as affordable nor as
      // buyable.
      if (level == r.cap) {
        EXPECT_FALSE(o.buyable);
        EXPECT_EQ(o.cost, 0);
        EXPECT_EQ(o.min_rank, 0);
        // The outer parentheses are needed: the macro would otherwise split its arguments at the
        // comma inside the braces.
        EXPECT_EQ(o.big, (TStorePicture{L::menu, 49}));
        EXPECT_EQ(o.label, 79);
        EXPECT_FALSE(store_affordable(p, row));
        EXPECT_FALSE(store_buy(p, row));
        EXPECT_EQ(Snapshot(p), before);
        continue;
      }
      EXPECT_TRUE(o.buyable);
      EXPECT_EQ(o.cost, r.cost[size_t(level)]);
      EXPECT_EQ(o.min_rank, r.rank[size_t(level)]);
      EXPECT_EQ(o.big, r.big[size_t(level)]);
      EXPECT_EQ(o.label, r.label);
      ASSERT_TRUE(store_buy(p, row));
      EXPECT_EQ(p.*r.field, r.after[size_t(level)]);
      // The weapon at level 1, for example, leaves 100000 - 4500 = 95500.
      EXPECT_EQ(p.credit, 100000 - r.cost[size_t(level)]);
    }
  }
}

// The leave row comes right after the last row that sells. It has pictures and a label like the
// others, but ample credit and its cost of 0 must not let a purchase through.
TEST(StoreTable, TheLeaveRowSellsNothing) {
  TPlayerRec p = Player(100000, 6);
  const TStoreOffer o = store_offer(p, kStoreLeaveRow);
  EXPECT_FALSE(o.buyable);
  EXPECT_EQ(o.cost, 0);
  EXPECT_EQ(o.min_rank, 0);
  EXPECT_EQ(o.big, (TStorePicture{L::store, 80}));
  EXPECT_EQ(o.label, 81);
  EXPECT_EQ(o.picture, 95);
  EXPECT_EQ(o.next_picture, 96);
  const auto before = Snapshot(p);
  EXPECT_FALSE(store_buy(p, kStoreLeaveRow));
  EXPECT_EQ(Snapshot(p), before);
}

// Credit and rank at, just below and far above what a row asks.
TEST(StoreTable, CreditAndRankGateAPurchase) {
  struct Case {
    const char* what;
    int row, level;
    int32_t credit;
    uint8_t rank;
    bool bought;
    int32_t credit_after;
  };
  // Row and level pick the price, and the other numbers sit on either side of a limit. Row 2 at
  // level 1 costs 4500 and asks rank 2: exactly that buys and leaves 0, while rank 1 is refused
  // even with 100000 credit.
  const Case cases[] = {
      {"credit equal to the cost", 0, 0, 500, 0, true, 0},
      {"one short", 0, 0, 499, 6, false, 499},
      {"rank exactly the minimum", 2, 1, 4500, 2, true, 0},
      {"a rank short", 2, 1, 100000, 1, false, 100000},
      {"third weapon needs major", 2, 2, 8000, 3, false, 8000},
      {"third weapon at major", 2, 2, 8000, 4, true, 0},
      {"second drone needs major", 9, 1, 1900, 3, false, 1900},
      {"first drone needs captain", 9, 0, 1900, 1, false, 1900},
      {"third shield needs captain", 11, 2, 300, 1, false, 300},
      {"third shield at captain", 11, 2, 300, 2, true, 0},
      {"third tracer needs colonel", 12, 2, 5500, 2, false, 5500},
      {"third tracer at colonel", 12, 2, 5500, 3, true, 0},
      {"third satellite needs colonel", 8, 2, 4000, 2, false, 4000},
      {"third satellite at colonel", 8, 2, 4000, 3, true, 0},
      {"no credit at all", 10, 0, 0, 6, false, 0},
      {"negative credit", 7, 0, -50, 6, false, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPlayerRec p = Player(c.credit, c.rank);
    p.*kRows[c.row].field = uint8_t(c.level);
    const auto before = Snapshot(p);
    EXPECT_EQ(store_buy(p, c.row), c.bought);
    EXPECT_EQ(p.credit, c.credit_after);
    // One level up holds for each purchase that succeeds here; a successful bomb purchase would
    // not fit this formula.
    EXPECT_EQ(store_level(p, c.row), c.bought ? c.level + 1 : c.level);
    if (!c.bought) {
      EXPECT_EQ(Snapshot(p), before);
    }
  }
}

TEST(StoreTable, WeaponsShortenTheFireDelay) {
  // Exactly the price of all three weapons, at the lowest rank that may buy the third.
  TPlayerRec p = Player(1700 + 4500 + 8000, 4);
  p.fire_delay = 30;  // whatever it was, a purchase sets it from the new level
  // The delay is 48 less 2 for each weapon level, so levels 1 to 3 give 46, 44 and 42.
  for (uint8_t delay : {46, 44, 42}) {
    ASSERT_TRUE(store_buy(p, 2));
    EXPECT_EQ(p.fire_delay, delay);
  }
  EXPECT_EQ(p.credit, 0);
  EXPECT_FALSE(store_buy(p, 2));
  EXPECT_EQ(p.fire_delay, 42);
}

TEST(StoreTable, DronesSetTheirSides) {
  struct Case {
    uint8_t drones, left, right;
    uint8_t left_after, right_after;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 0},  // the first drone flies on the left
      {1, 1, 0, 1, 1},  // the second on the right
      {1, 0, 0, 1, 1},  // a missing left drone is set by the second purchase too
      {0, 1, 0, 1, 0},  // a left drone already set stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.drones) << " " << int(c.left) << int(c.right));
    // 1900 pays for exactly one drone, and rank 4 is enough for either of them.
    TPlayerRec p = Player(1900, 4);
    p.drones = c.drones;
    p.drone_left = c.left;
    p.drone_right = c.right;
    ASSERT_TRUE(store_buy(p, 9));
    EXPECT_EQ(p.drones, c.drones + 1);
    EXPECT_EQ(p.drone_left, c.left_after);
    EXPECT_EQ(p.drone_right, c.right_after);
  }
}

TEST(StoreTable, EveryShieldRefillsTheCharges) {
  // Three shields at 300 each, with the rank the third one asks.
  TPlayerRec p = Player(900, 2);
  // The charges are set to 3, not raised by 3: a player with 2 left ends with 3, not 5.
  for (uint8_t charges : {0, 1, 2}) {
    p.shield_charges = charges;
    ASSERT_TRUE(store_buy(p, 11));
    EXPECT_EQ(p.shield_charges, 3);
  }
  EXPECT_EQ(p.shield_level, 3);
  EXPECT_EQ(p.credit, 0);
}

// Here the level is the number of bombs held. The price is a flat 500 however many are missing, so
// a player with 2 pays as much as one with none, and a player with 3 keeps the full 1000.
TEST(StoreTable, BombsOnlyWhenFewerThanThree) {
  for (uint8_t held : {0, 1, 2, 3}) {
    SCOPED_TRACE(int(held));
    TPlayerRec p = Player(1000, 0);
    p.bombs = held;
    EXPECT_EQ(store_buy(p, 10), held < 3);
    EXPECT_EQ(p.bombs, 3);
    EXPECT_EQ(p.credit, held < 3 ? 500 : 1000);
  }
}

}  // namespace
