// The 20 missions' spawn tables, built from a readable plan: which kinds each mission brings in
// and features, how many entries it holds, and a few rules that turn that into waves on a
// timeline. Every value lies on a grid of eighths, so the file's reals are exact.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::missions {

enum class Area { kSpace, kEarth };
constexpr int kMissions = 10;

// One table entry; x and trigger in eighths of a column and of a trigger unit.
struct SpawnRow {
  int x8 = 0;
  int trigger8 = 0;
  uint8_t kind_byte = 0;  // monster kind + 1
  uint8_t wave_no = 0;    // 0 = no wave
};

// Triggers span the level from its first ticks to a little before the boss (trigger 10).
constexpr int kFirstTrigger8 = 1999;               // 249.875: tick 5
constexpr int kLastTriggerMin8 = 96, kLastTriggerMax8 = 112;  // the last entry at 12..14

// The entries of mission n (1..10) of an area, in firing order (non-increasing trigger).
std::vector<SpawnRow> BuildMission(Area area, int n);

// The 7200 bytes of a spawn file: the rows from index 0 on, the rest of the 300 entries empty.
std::vector<uint8_t> EncodeTable(const std::vector<SpawnRow>& rows);

// "space_monster3.lev" and so on.
std::string TableName(Area area, int n);

// The number of table entries mission n of any area holds: 80 rising to 200.
int EntryCount(int n);

}  // namespace assetgen::missions
