/*
 * Turns a player's equipment levels into what the store shows, charges and changes. A table row
 * ties one field of the player record to its cap, prices, ranks and pictures; store_offer reads
 * that row at the player's level, and the affordability test and the purchase both build on the
 * offer. The leave row has no field and is never buyable. An offer is a copy, so one taken before
 * a purchase is out of date after it. Row numbers are not checked and must lie in 0 to 13.
 */
#include "screens/store_table.h"

#include <cstddef>

namespace {

using L = TStoreList;
using X = TStoreExtra;
using R = TPlayerRec;

constexpr int kCapBigItem = 49;  // menu_list: "sold out"
constexpr int kCapLabel = 79;
constexpr int kCapNextPicture = 20;
constexpr int kLeaveNextPicture = 96;

}  // namespace

// clang-format off
const std::array<TStoreRow, kStoreRows> store_table = {{
  // field             cap fill extra               cost                 minimum rank  big picture           label  row pictures by level
  {&R::engine,         3, false, X::none,           {500, 1000, 1500},   {0, 1, 2}, L::ship,      1, true,  71, {37, 30, 23, 14}},
  {&R::armor,          3, false, X::none,           {550, 1100, 1650},   {0, 1, 2}, L::ship,      4, true,  67, {40, 49, 39, 11}},
  {&R::weapon,         3, false, X::fire_delay,     {1700, 4500, 8000},  {0, 2, 4}, L::ship,      7, true,  73, {47, 29, 34, 13}},
  {&R::wings,          3, false, X::none,           {550, 1100, 1650},   {0, 1, 2}, L::ship,     10, true,  77, {38, 32, 25, 17}},
  {&R::rear_shot,      3, false, X::none,           {1100, 2200, 3300},  {0, 1, 2}, L::ship,     29, true,  75, {43, 86, 24, 15}},
  {&R::diagonal_shot,  3, false, X::none,           {1600, 3200, 4800},  {0, 2, 4}, L::ship,     35, true,  70, {45, 33, 26, 18}},
  {&R::energy_cells,   3, false, X::none,           {1500, 3000, 4500},  {0, 1, 2}, L::ship,     43, true,  69, {42, 28, 21, 12}},
  {&R::autofire,       1, false, X::none,           {300, 0, 0},         {0, 0, 0}, L::menu,     48, false, 68, {41, 10, kNoPicture, kNoPicture}},
  {&R::satellite,      3, false, X::none,           {800, 1600, 4000},   {0, 1, 3}, L::satellite, 0, true,  76, {44, 31, 35, 36}},
  {&R::drones,         2, false, X::drone_flags,    {1900, 1900, 0},     {2, 4, 0}, L::ship,     46, false, 93, {90, 91, 92, kNoPicture}},
  {&R::bombs,          3, true,  X::none,           {500, 500, 500},     {0, 0, 0}, L::menu,     51, false, 83, {85, kNoPicture, kNoPicture, 46}},
  {&R::shield_level,   3, false, X::shield_charges, {300, 300, 300},     {0, 1, 2}, L::store,    60, true,  82, {84, 19, 48, 27}},
  {&R::tracers,        3, false, X::none,           {3500, 4500, 5500},  {1, 2, 3}, L::store,   118, false, 117, {113, 114, 115, 116}},
  {nullptr,            0, false, X::none,           {0, 0, 0},           {0, 0, 0}, L::store,    80, false, 81, {95, kNoPicture, kNoPicture, kNoPicture}},
}};
// clang-format on

uint8_t store_level(const TPlayerRec& p, int row) {
  const TStoreRow& r = store_table[std::size_t(row)];
  return r.field ? p.*r.field : 0;
}

TStoreOffer store_offer(const TPlayerRec& p, int row) {
  const TStoreRow& r = store_table[std::size_t(row)];
  const uint8_t level = store_level(p, row);
  const int picture = level < r.picture.size() ? r.picture[level] : kNoPicture;
  // The leave row is taken first: with cap 0 it would otherwise match the next test and show as
  // sold out.
  if (row == kStoreLeaveRow)
    return {false, 0, 0, {r.big_list, r.big_item}, r.label, picture, kLeaveNextPicture};
  // This return also keeps cost[level] and min_rank[level] below inside their three entries, since
  // no cap exceeds 3.
  if (level >= r.cap) return {false, 0, 0, {L::menu, kCapBigItem}, kCapLabel, picture, kCapNextPicture};
  // Engine at level 1 previews picture[2], item 23; bombs at level 0 jump to the cap and preview
  // picture[3], item 46.
  const int reached = r.fill ? r.cap : level + 1;
  return {true,
          r.cost[level],
          r.min_rank[level],
          {r.big_list, r.big_item + (r.big_by_level ? level : 0)},
          r.label,
          picture,
          r.picture[std::size_t(reached)]};
}

// Ignores buyable: the offer of a row at its cap, with cost 0 and rank 0, can pass here.
bool store_can_pay(const TPlayerRec& p, const TStoreOffer& o) { return p.credit >= o.cost && p.rank >= o.min_rank; }

bool store_affordable(const TPlayerRec& p, int row) {
  const TStoreOffer o = store_offer(p, row);
  return o.buyable && store_can_pay(p, o);
}

bool store_buy(TPlayerRec& p, int row) {
  if (!store_affordable(p, row)) return false;
  const TStoreRow& r = store_table[std::size_t(row)];
  // Charged before the level rises, because the cost is looked up by current level: the first
  // engine costs 500, but after the raise the lookup would give 1000.
  p.credit -= store_offer(p, row).cost;
  uint8_t& level = p.*r.field;
  level = r.fill ? r.cap : uint8_t(level + 1);
  switch (r.extra) {
    case X::none: break;
    // Uses the weapon level just raised: the first purchase gives 46, the third 42.
    case X::fire_delay: p.fire_delay = uint8_t(48 - 2 * p.weapon); break;
    case X::drone_flags:
      // drones is already raised here: the first purchase sets only the left flag, the second sets
      // the right one and restores a cleared left one.
      if (p.drone_left == 0) p.drone_left = 1;
      if (p.drones > 1) p.drone_right = 1;
      break;
    case X::shield_charges: p.shield_charges = 3; break;
  }
  return true;
}
