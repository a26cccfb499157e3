/*
 * Decodes finished spawn tables from their raw bytes and stops at the first broken rule with a
 * std::runtime_error. CheckMission judges one table alone, entry by entry and then wave by wave,
 * while CheckMissionSet compares neighbouring missions and gathers the kinds used across both
 * areas. Both go through Decode, which keeps empty entries so that an index in a message is the
 * position in the table. The set check does not repeat the single-table rules, so CheckMission
 * belongs before it.
 */
#include "mission_rules.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "mission_kinds.h"
#include "play/level_files.h"

namespace assetgen::missions {
namespace {

constexpr int kMinEntries = 80, kMaxEntries = 200, kMaxWaveNo = 253;

struct Entry {
  long double x, trigger;
  int kind_byte, wave;
};

std::vector<Entry> Decode(const std::vector<uint8_t>& bytes, const std::string& file) {
  // The size is tested first because the loop below reads 300 entries without looking at the
  // length again.
  if (bytes.size() != kSpawnTableSize) throw std::runtime_error(file + ": holds " + std::to_string(bytes.size()) + " bytes, not 7200");
  std::vector<Entry> out;
  for (size_t i = 0; i < 300; ++i) {
    const uint8_t* e = bytes.data() + i * kSpawnEntrySize;
    out.push_back({DecodeExtended(e), DecodeExtended(e + 10), e[20], e[21]});
  }
  return out;
}

bool OnEighths(long double v) { return std::floor(v * 8) == v * 8; }

std::string Show(long double v) { return std::to_string(static_cast<double>(v)); }

[[noreturn]] void Fail(const std::string& file, size_t index, const std::string& what) {
  throw std::runtime_error(file + " entry " + std::to_string(index) + ": " + what);
}

double MeanEnergy(const std::vector<Entry>& entries) {
  double sum = 0;
  int count = 0;
  for (const Entry& e : entries) {
    const int kind = e.kind_byte - 1;
    // Empty entries and swarm starters carry no weight in the mean. With nothing left to count the
    // result is 0, which CheckMissionSet rejects because each mean must exceed the one before,
    // starting from 0.
    if (e.kind_byte == 0 || kind == kSwarmA || kind == kSwarmB) continue;
    sum += kBaseEnergy[size_t(kind)];
    ++count;
  }
  return count ? sum / count : 0;
}

}  // namespace

void CheckMission(const std::vector<uint8_t>& bytes, Area area, int n) {
  const std::string file = TableName(area, n);
  const std::vector<Entry> entries = Decode(bytes, file);
  int count = 0;
  // Far above the allowed range, so the first entry in use passes the order test.
  long double last = 1e9;
  struct WaveUse {
    int entries = 0, kind = -1;
  };
  std::map<int, WaveUse> waves;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const uint8_t* raw = bytes.data() + i * kSpawnEntrySize;
    if (raw[22] != 0 || raw[23] != 0) Fail(file, i, "reserved bytes are not 0");
    if (e.kind_byte == 0) continue;
    ++count;
    const int kind = e.kind_byte - 1;
    if (!OnEighths(e.trigger) || e.trigger < 12 || e.trigger > 249.875L)
      Fail(file, i, "trigger " + Show(e.trigger) + " is not an eighth between 12 and 249.875");
    // Equal triggers pass, so several entries may fire together.
    if (e.trigger > last) Fail(file, i, "trigger " + Show(e.trigger) + " comes after the smaller " + Show(last));
    last = e.trigger;
    // x 8.5 is fine for a normal kind but too far right for a wide one.
    if (!OnEighths(e.x) || e.x < 0 || e.x > (IsWide(kind) ? 8 : 9))
      Fail(file, i, "x " + Show(e.x) + " is not an eighth on the screen");
    if (KeptOutOfTables(kind)) Fail(file, i, "kind " + std::to_string(kind) + " is kept out of the tables");
    if (kind == kSwarmB && n < kFirstSwarmBMission) Fail(file, i, "swarm B cannot start before mission 3");
    if (e.wave > kMaxWaveNo) Fail(file, i, "wave number " + std::to_string(e.wave) + " is above 253");
    if (e.wave == 0) continue;
    if (kind == kSwarmA || kind == kSwarmB) Fail(file, i, "a swarm starter creates no monster of its wave");
    // The map creates a wave on first use with kind -1, which lets that entry set the kind the
    // others must match.
    WaveUse& w = waves[e.wave];
    if (w.kind >= 0 && w.kind != kind) Fail(file, i, "wave " + std::to_string(e.wave) + " mixes kinds");
    w.kind = kind;
    ++w.entries;
  }
  if (count < kMinEntries || count > kMaxEntries)
    throw std::runtime_error(file + ": holds " + std::to_string(count) + " entries, not 80..200");
  // The loop has already refused triggers below 12, and the count test a table without entries, so
  // only the upper bound is left.
  if (last > 14) throw std::runtime_error(file + ": the last entry fires at " + Show(last) + ", not at 12..14");
  if (waves.size() < 5) throw std::runtime_error(file + ": fewer than 5 numbered waves");
  for (const auto& [no, w] : waves) {
    if (w.entries < 2) throw std::runtime_error(file + ": wave " + std::to_string(no) + " has a single entry");
    if (PerPlayer(w.kind) && w.entries > 3)
      throw std::runtime_error(file + ": wave " + std::to_string(no) + " of kind " + std::to_string(w.kind) +
                               " doubles to more than 6 in two-player games");
  }
}

void CheckMissionSet(const MissionSet& tables) {
  std::set<int> seen;
  for (int a = 0; a < 2; ++a) {
    const Area area = a == 0 ? Area::kSpace : Area::kEarth;
    int prev_count = 0;
    double prev_energy = 0;
    bool swarm_a = false, swarm_b = false;
    for (int n = 1; n <= kMissions; ++n) {
      const std::string file = TableName(area, n);
      const std::vector<Entry> entries = Decode(tables[size_t(a)][size_t(n - 1)], file);
      int count = 0;
      for (const Entry& e : entries) {
        if (e.kind_byte == 0) continue;
        ++count;
        seen.insert(e.kind_byte - 1);
        swarm_a |= e.kind_byte - 1 == kSwarmA;
        swarm_b |= e.kind_byte - 1 == kSwarmB;
      }
      const double energy = MeanEnergy(entries);
      if (count <= prev_count) throw std::runtime_error(file + ": holds no more entries than the mission before");
      if (energy <= prev_energy)
        throw std::runtime_error(file + ": its monsters are no stronger than the mission before's (mean energy " +
                                 std::to_string(energy) + ")");
      prev_count = count;
      prev_energy = energy;
    }
    // The first 13 characters of space_monster1.lev are space_monster, the part that names the
    // area rather than the mission.
    if (!swarm_a || !swarm_b) throw std::runtime_error(TableName(area, 1).substr(0, 13) + ": both swarms must start somewhere");
  }
  // The set spans both areas, so a kind used in just one of them is enough.
  for (int kind = 0; kind <= 90; ++kind)
    if (!KeptOutOfTables(kind) && !seen.count(kind))
      throw std::runtime_error("kind " + std::to_string(kind) + " appears in no mission");
}

}  // namespace assetgen::missions
