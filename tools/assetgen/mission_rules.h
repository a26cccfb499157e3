// The rules every generated spawn table keeps, checked on the bytes as written.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "mission_plan.h"

namespace assetgen::missions {

// Throws std::runtime_error naming the file, the entry and the rule when the 7200 bytes of
// mission n of an area break one: the entry count (80..200), non-increasing triggers on the grid
// of eighths between 12 and 249.875 with the last at 12..14, x on the grid and on the screen,
// only kinds a table may hold (swarm B from mission 3 on), and waves of two or more entries of
// one kind numbered 1..253 (second copies in two-player games kept to waves of three).
void CheckMission(const std::vector<uint8_t>& bytes, Area area, int n);

// The rules between missions: in each area the entry count and the mean base energy rise from
// mission to mission and both swarms are started somewhere; every kind a table may hold appears
// in some mission. tables[area][n - 1].
using MissionSet = std::array<std::array<std::vector<uint8_t>, kMissions>, 2>;
void CheckMissionSet(const MissionSet& tables);

}  // namespace assetgen::missions
