// The store's rows as data: what each row sells, its price and rank by level, its cap, what a
// purchase does, and the pictures that show it; and the rules that read them for one player.
#pragma once

#include <array>
#include <cstdint>

#include "play/player_rec.h"

constexpr int kStoreRows = 14;
constexpr int kStoreLeaveRow = 13;

// The lists a big picture can come from.
enum class TStoreList : uint8_t { ship, menu, satellite, store };

struct TStorePicture {
  TStoreList list;
  int item;
  bool operator==(const TStorePicture&) const = default;
};

// What a purchase does besides raising the row's level.
enum class TStoreExtra : uint8_t {
  none,
  fire_delay,      // fire_delay := 48 - 2 x weapon
  drone_flags,     // drone_left set if clear, drone_right set from the second drone on
  shield_charges,  // shield_charges := 3
};

constexpr int kNoPicture = -1;

struct TStoreRow {
  // The level the row sells (a flag for autofire); nullptr on the leave row.
  uint8_t TPlayerRec::*field;
  uint8_t cap;  // buyable while the level is below it
  bool fill;    // a purchase sets the level to the cap (bombs) instead of one above
  TStoreExtra extra;
  std::array<int32_t, 3> cost;      // by current level, below the cap
  std::array<uint8_t, 3> min_rank;  // TRank, by current level
  TStoreList big_list;
  int big_item;       // the big picture's item at level 0
  bool big_by_level;  // the big picture's item rises with the level
  int label;          // store_list item
  // store_list row pictures by current level 0..3 (kNoPicture where the level has none).
  std::array<int, 4> picture;
};

extern const std::array<TStoreRow, kStoreRows> store_table;

// What the store shows and charges for a row at a player's current level: the cap values
// (cost 0, rank 0, "sold out" picture and label) for a row at its cap.
struct TStoreOffer {
  bool buyable;
  int32_t cost;
  uint8_t min_rank;
  TStorePicture big;
  int label;
  int picture;       // the row at its current level
  int next_picture;  // the selected row: the level a purchase reaches, or item 20 at the cap
};

uint8_t store_level(const TPlayerRec& p, int row);
TStoreOffer store_offer(const TPlayerRec& p, int row);
// Whether the player's credit and rank reach the offer's cost and minimum rank.
bool store_can_pay(const TPlayerRec& p, const TStoreOffer& o);
// Whether the player can buy the row now: buyable, enough credit and rank.
bool store_affordable(const TPlayerRec& p, int row);
// Buys the row for the player when it is affordable; returns whether it was bought.
bool store_buy(TPlayerRec& p, int row);
