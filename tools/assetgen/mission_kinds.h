// What the mission designer needs to know of the 91 monster kinds: the base energy the missions
// are balanced with (the game's monster table), the sizes that shape formations, and which kinds
// a spawn table may hold.
#pragma once

#include <array>
#include <cstdint>

namespace assetgen::missions {

// Base energy of every kind, as in the game's monster table.
// clang-format off
constexpr std::array<uint8_t, 91> kBaseEnergy = {
    2,  6,  3,  6,  3,  4,  7, 10,  1,  1,   //  0..9
    4,  1,  2,  3,  2,  5,  3,  1,  7,  2,   // 10..19
    2,  7,  7,  8,  4,  4,  4,  4,  4,  4,   // 20..29
    4,  4,  4,  4,  4,  4,  4,  4,  4,  4,   // 30..39
    6,  2,  1,  6,  3, 12, 11,  8,  2,  7,   // 40..49
   12, 15, 15,  5, 14, 20, 14, 16, 20, 55,   // 50..59
   30, 65, 40,  0,  0,  0,  0,  0,  0,  0,   // 60..69
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 70..79
   32, 34, 36, 38, 30, 45, 10, 50, 50, 50,   // 80..89
   60};                                      // 90
// clang-format on

// A table entry of these kinds starts a swarm instead of creating a monster; swarm B only once
// the level number is above 2.
constexpr int kSwarmB = 5, kSwarmA = 14;
constexpr int kThief = 84;
constexpr int kFirstSwarmBMission = 3;

// In two-player games the scan makes a second copy of these, one per player.
constexpr bool PerPlayer(int kind) {
  return kind == 44 || kind == 47 || kind == 48 || kind == 50 || kind == 51 || kind == 55;
}
constexpr bool IsWide(int kind) { return kind >= 80 && kind <= 90; }  // 160 x 80
constexpr bool IsTall(int kind) { return kind == 0 || kind == 10 || (kind >= 59 && kind <= 62); }  // 80 x 160
// Ground kinds stand on spawner tiles of the earth maps.
constexpr bool IsGround(int kind) { return kind == 52 || kind == 53 || kind == 56 || kind == 57 || kind == 59; }

// Kinds no table holds: the bonus flights (8, 9), the boss's escort (47), the rows of zeros
// (63..79) and the ground kinds.
constexpr bool KeptOutOfTables(int kind) {
  return kind < 0 || kind > 90 || kind == 8 || kind == 9 || kind == 47 || (kind >= 63 && kind <= 79) ||
         IsGround(kind);
}

}  // namespace assetgen::missions
