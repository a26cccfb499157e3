// The shipped missions, read from the data tree as the game reads them, and the rules assetgen
// checks before it writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "map_rules.h"
#include "mission_kinds.h"
#include "mission_plan.h"
#include "mission_rules.h"
#include "platform/binary_io.h"
#include "play/level_files.h"
#include "play/monster.h"

namespace assetgen::missions {
namespace {

using Table = std::array<TSpawnEntry, 300>;

// Takes a one-based mission number, as TableName does, and returns the table undecoded, so callers
// can check its length or compare it byte for byte.
std::vector<uint8_t> ShippedBytes(Area area, int n) {
  return platform::ReadWholeFile((test::GeneratedData() / "level" / TableName(area, n)).string());
}

// The first index of tables is the area, 0 for space and 1 for earth; the second is the mission
// number less one, so earth mission 3 is tables[1][2].
struct Shipped {
  std::array<std::array<Table, kMissions>, 2> tables;
  std::array<std::vector<uint8_t>, 3> fronts;

  Shipped() {
    for (int a = 0; a < 2; ++a)
      for (int n = 1; n <= kMissions; ++n) {
        const std::vector<uint8_t> bytes = ShippedBytes(a ? Area::kEarth : Area::kSpace, n);
        EXPECT_EQ(bytes.size(), kSpawnTableSize) << TableName(a ? Area::kEarth : Area::kSpace, n);
        // A short file fails the size check above but does not stop the load, so decoding is
        // skipped here to keep it from reading past the end of the buffer.
        if (bytes.size() >= kSpawnTableSize) DecodeSpawnTable(bytes.data(), tables[size_t(a)][size_t(n - 1)]);
      }
    for (int f = 0; f < 3; ++f)
      fronts[size_t(f)] = platform::ReadWholeFile((test::GeneratedData() / "level" / ("front" + std::to_string(f) + ".lev")).string());
  }
};

// The files are read on the first call and shared by the tests after that, so a size failure is
// reported in whichever test calls this first.
const Shipped& Data() {
  static const Shipped data;
  return data;
}

std::string Name(int a, int n) { return TableName(a ? Area::kEarth : Area::kSpace, n); }

// Stored kinds are one higher than the index into monster_table, because 0 marks an empty slot.
// Check e.kind for 0 first: an empty slot would give -1 here.
int Kind(const TSpawnEntry& e) { return e.kind - 1; }

// The game's scan over a whole mission: entries fire when trigger x 80 = scroll_pos + 800
// exactly, and the scan never goes back past the entry that fired last.
TEST(Missions, EveryEntryFiresOnceOnTheScreenBeforeTheBoss) {
  for (int a = 0; a < 2; ++a)
    for (int n = 1; n <= kMissions; ++n) {
      const Table& t = Data().tables[size_t(a)][size_t(n - 1)];
      // Trailing empty slots are cut off; empty slots further up are passed over in the scan.
      int last = 299;
      while (last > 0 && t[size_t(last)].kind == 0) --last;
      std::vector<int> fired_at(300, 0);
      int first = 0, fired = 0, last_scroll = 0;
      // The first tick looks for 19198 + 800 = 19998, so a trigger of 250 (20000) would never
      // fire. An eighth of a trigger is 10 scroll units, an even number, so the steps of 2 do not
      // jump over it.
      for (int scroll = 19198; scroll > 0; scroll -= 2)
        for (int i = first; i <= last; ++i) {
          const TSpawnEntry& e = t[size_t(i)];
          // The exact comparison needs no tolerance, since eighths have an exact binary form.
          if (e.kind == 0 || e.trigger * 80 != static_cast<long double>(scroll + 800)) continue;
          // Moving to i and not i + 1 is enough: the next tick has another scroll value, so this
          // entry cannot match again. Entries with the same trigger still fire together in this
          // pass. An entry placed after one with a smaller trigger fires first and moves the scan
          // past that one, which then shows up as fired 0 times.
          first = i;
          ++fired;
          ++fired_at[size_t(i)];
          last_scroll = scroll;
        }
      int entries = 0;
      for (int i = 0; i < 300; ++i) {
        const TSpawnEntry& e = t[size_t(i)];
        if (e.kind == 0) continue;
        ++entries;
        EXPECT_EQ(fired_at[size_t(i)], 1) << Name(a, n) << " entry " << i << " trigger " << double(e.trigger);
        // x is stored in units of 80 pixels. Wide kinds get a right limit 80 pixels further left,
        // so x may reach 8 for them and 9 for the rest.
        const long double right = IsWide(Kind(e)) ? 640 : 720;
        EXPECT_TRUE(e.x * 80 >= 0 && e.x * 80 <= right) << Name(a, n) << " entry " << i << " x " << double(e.x);
      }
      EXPECT_EQ(fired, entries) << Name(a, n);
      // The last entry at trigger 12..14 leaves the field 80..160 ticks before the boss.
      EXPECT_GE(last_scroll, 160) << Name(a, n);
      // Trigger 14 fires at 14 x 80 - 800 = 320 and trigger 12 at 160; at 2 per tick those are 160
      // and 80 ticks.
      EXPECT_LE(last_scroll, 320) << Name(a, n);
    }
}

TEST(Missions, EveryKindATableMayHoldAppearsAndNoOther) {
  std::set<int> in_tables;
  for (int a = 0; a < 2; ++a)
    for (int n = 1; n <= kMissions; ++n)
      for (const TSpawnEntry& e : Data().tables[size_t(a)][size_t(n - 1)])
        if (e.kind != 0) in_tables.insert(Kind(e));
  // Earth mission n reads front map n mod 3, so every front map comes into play.
  const std::map<int, int> spawners = {{10, 52}, {11, 53}, {13, 56}, {14, 59}, {16, 57}};
  std::set<int> on_ground;
  for (const std::vector<uint8_t>& front : Data().fronts) {
    // A wrong length ends the test here, before a partial map can pass for one without spawners.
    ASSERT_EQ(front.size(), kTileMapSize);
    for (uint8_t v : front)
      if (spawners.count(v)) on_ground.insert(spawners.at(v));
  }
  for (int kind = 0; kind <= 90; ++kind) {
    const bool kept_out = kind == 8 || kind == 9 || kind == 47 || (kind >= 63 && kind <= 79);
    // These are the same five kinds the spawners map yields; a new ground kind has to be added in
    // both places.
    const bool ground = kind == 52 || kind == 53 || kind == 56 || kind == 57 || kind == 59;
    if (kept_out || ground) {
      EXPECT_FALSE(in_tables.count(kind)) << "kind " << kind << " in a table";
    } else {
      EXPECT_TRUE(in_tables.count(kind)) << "kind " << kind << " in no mission";
    }
    if (ground) {
      EXPECT_TRUE(on_ground.count(kind)) << "ground kind " << kind << " on no front map";
    }
  }
}

TEST(Missions, DensityAndStrengthRiseInEachArea) {
  const std::set<int> heavy = {45, 46, 54, 58, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
  for (int a = 0; a < 2; ++a) {
    // Both marks start again for each area, so the first earth mission is not measured against the
    // last space one.
    int prev_count = 0;
    double prev_mean = 0;
    for (int n = 1; n <= kMissions; ++n) {
      int count = 0, monsters = 0;
      double energy = 0;
      for (const TSpawnEntry& e : Data().tables[size_t(a)][size_t(n - 1)]) {
        if (e.kind == 0) continue;
        ++count;
        if (n < 5) {
          EXPECT_FALSE(heavy.count(Kind(e))) << Name(a, n) << " holds heavy kind " << Kind(e);
        }
        // Swarm starters count towards density but not strength, so they do not shift the mean.
        if (Kind(e) == kSwarmA || Kind(e) == kSwarmB) continue;
        energy += monster_table[size_t(Kind(e))].base_energy;
        ++monsters;
      }
      // A table without monsters gives 0 / 0, which is not a number and fails the comparison
      // below.
      const double mean = energy / monsters;
      EXPECT_GE(count, 80) << Name(a, n);
      EXPECT_LE(count, 200) << Name(a, n);
      // Equal is not enough: two neighbouring missions with 120 entries each would fail.
      EXPECT_GT(count, prev_count) << Name(a, n);
      EXPECT_GT(mean, prev_mean) << Name(a, n);
      prev_count = count;
      prev_mean = mean;
    }
  }
}

TEST(Missions, SwarmStartersAndNumberedWaves) {
  for (int a = 0; a < 2; ++a) {
    // These totals run over a whole area, so a single mission may lack either swarm.
    int swarm_a = 0, swarm_b = 0;
    for (int n = 1; n <= kMissions; ++n) {
      std::map<int, std::vector<int>> waves;  // number -> kinds of its entries
      for (const TSpawnEntry& e : Data().tables[size_t(a)][size_t(n - 1)]) {
        if (e.kind == 0) continue;
        if (Kind(e) == kSwarmA || Kind(e) == kSwarmB) {
          (Kind(e) == kSwarmA ? swarm_a : swarm_b)++;
          EXPECT_EQ(e.wave_no, 0) << Name(a, n) << ": a swarm starter's wave would never be complete";
          if (Kind(e) == kSwarmB) {
            EXPECT_GE(n, 3) << Name(a, n) << ": swarm B needs level 3";
          }
        }
        // Wave number 0 means the entry belongs to no wave.
        if (e.wave_no) waves[e.wave_no].push_back(Kind(e));
      }
      EXPECT_GE(waves.size(), 5u) << Name(a, n);
      for (const auto& [no, kinds] : waves) {
        EXPECT_LE(no, 253) << Name(a, n);
        EXPECT_GE(kinds.size(), 2u) << Name(a, n) << " wave " << no;
        // Counting the first entry's kind and getting the full size proves that the wave holds one
        // kind.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kinds[0]), long(kinds.size())) << Name(a, n) << " wave " << no;
        // A kind with per_player 2 appears once per player, so three entries already make six
        // monsters with two players.
        if (monster_table[size_t(kinds[0])].per_player == 2) {
          EXPECT_LE(kinds.size(), 3u) << Name(a, n) << " wave " << no << " doubles in two-player games";
        }
      }
    }
    EXPECT_GT(swarm_a, 0);
    EXPECT_GT(swarm_b, 0);
  }
}

// The data tree was written by another run; the same plan gives the same bytes.
TEST(Missions, TheDataTreeHoldsWhatThePlanBuilds) {
  for (int a = 0; a < 2; ++a)
    for (int n = 1; n <= kMissions; ++n) {
      const Area area = a ? Area::kEarth : Area::kSpace;
      // Comparing encoded bytes also covers what decoding could hide, such as the reserved bytes.
      EXPECT_EQ(EncodeTable(BuildMission(area, n)), ShippedBytes(area, n)) << Name(a, n);
    }
}

TEST(Missions, ThePlanBalancesWithTheGamesMonsterTable) {
  for (int kind = 0; kind <= 90; ++kind) {
    // The plan works from its own copies of energy and player doubling; a change to monster_table
    // alone fails here.
    EXPECT_EQ(kBaseEnergy[size_t(kind)], monster_table[size_t(kind)].base_energy) << "kind " << kind;
    EXPECT_EQ(PerPlayer(kind), monster_table[size_t(kind)].per_player == 2) << "kind " << kind;
  }
}

// ---- The rules assetgen checks ------------------------------------------------------------

uint8_t* Entry(std::vector<uint8_t>& bytes, size_t i) { return bytes.data() + i * kSpawnEntrySize; }
// In a raw entry, x is the ten-byte extended number at offset 0 and the trigger the one at 10. The
// stored kind is byte 20, the wave number byte 21, and byte 23 is reserved.
long double Trigger(std::vector<uint8_t>& bytes, size_t i) { return DecodeExtended(Entry(bytes, i) + 10); }
void SetTrigger(std::vector<uint8_t>& bytes, size_t i, long double v) { EncodeExtended(v, Entry(bytes, i) + 10); }

// The first entry of a numbered wave.
uint8_t* Numbered(std::vector<uint8_t>& bytes) {
  // The table must hold at least one numbered entry, because that is what ends the search.
  size_t i = 0;
  while (Entry(bytes, i)[21] == 0) ++i;
  return Entry(bytes, i);
}

TEST(MissionRules, EveryBrokenRuleStopsTheRun) {
  struct Case {
    const char* what;
    int n;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* message;
  };
  // Kinds written to byte 20 are stored values, one above the kind: 48 is kind 47, the escort, and
  // 53 is kind 52, a ground kind.
  const Case cases[] = {
      {"a trigger off the grid", 3, [](auto& b) { SetTrigger(b, 5, Trigger(b, 5) + 0.0625L); }, "not an eighth"},
      {"a trigger past the first tick", 3, [](auto& b) { SetTrigger(b, 0, 250); }, "not an eighth"},
      {"an entry after a smaller trigger", 3, [](auto& b) { SetTrigger(b, 40, Trigger(b, 3)); }, "comes after"},
      {"the last entry long before the boss", 3,
       [](auto& b) {
         // Blanking the entries below trigger 30 leaves the last one at 30 or later, far from
         // 12..14.
         for (size_t i = 0; i < 300; ++i)
           if (Entry(b, i)[20] && Trigger(b, i) < 30) std::fill_n(Entry(b, i), kSpawnEntrySize, 0);
       },
       "not at 12..14"},
      {"too few entries", 3, [](auto& b) { std::fill(b.begin() + 79 * kSpawnEntrySize, b.end(), 0); }, "not 80..200"},
      {"x off the screen", 3, [](auto& b) { EncodeExtended(9.5L, Entry(b, 7)); }, "on the screen"},
      {"the boss's escort", 3, [](auto& b) { Numbered(b)[20] = 48; }, "kept out"},
      {"a ground kind", 3, [](auto& b) { Numbered(b)[20] = 53; }, "kept out"},
      {"a row of zeros", 3, [](auto& b) { Numbered(b)[20] = 64; }, "kept out"},
      {"swarm B before level 3", 2,
       [](auto& b) {
         uint8_t* e = Numbered(b);
         // Stored 6 is swarm B. Clearing the wave number keeps the separate rule against swarm
         // starters in waves out of this case.
         e[20] = 6, e[21] = 0;
       },
       "swarm B"},
      {"a swarm starter in a wave", 3, [](auto& b) { Numbered(b)[20] = 15; }, "swarm starter"},
      {"a wave of one entry", 3, [](auto& b) { Numbered(b)[21] = 200; }, "single entry"},
      {"wave number 254", 3, [](auto& b) { Numbered(b)[21] = 254; }, "above 253"},
      {"a wave of two kinds", 3,
       [](auto& b) {
         uint8_t* e = Numbered(b);
         // The choice between 2 and 3 makes sure the new kind differs from the old one, which the
         // rest of the wave still has.
         e[20] = e[20] == 2 ? 3 : 2;
       },
       "mixes kinds"},
      {"a homing wave too big for two players", 3,
       [](auto& b) {
         // Finds the first wave of four or more entries, one above the limit of three, and turns
         // all of it into stored kind 49. The wave stays uniform, so the doubling rule is the one
         // broken. Slots without a wave are counted under 0, hence the start at 1.
         std::map<int, int> sizes;
         for (size_t i = 0; i < 300; ++i) sizes[Entry(b, i)[21]]++;
         int big = 1;
         while (sizes[big] < 4) ++big;
         for (size_t i = 0; i < 300; ++i)
           if (Entry(b, i)[21] == big) Entry(b, i)[20] = 49;
       },
       "doubles"},
      {"reserved bytes", 3, [](auto& b) { Entry(b, 2)[23] = 1; }, "reserved"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = EncodeTable(BuildMission(Area::kSpace, c.n));
    // The unspoiled table must pass first, otherwise the error caught below might not come from
    // the spoiled part.
    ASSERT_NO_THROW(CheckMission(bytes, Area::kSpace, c.n)) << c.what;
    c.spoil(bytes);
    try {
      CheckMission(bytes, Area::kSpace, c.n);
      ADD_FAILURE() << c.what << " passed";
    } catch (const std::runtime_error& e) {
      // Matching the text shows that the intended rule stopped the run and not another one the
      // damage also touched.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(MissionRules, TheSetMustRiseAndCoverEveryKind) {
  MissionSet good;
  for (int a = 0; a < 2; ++a)
    for (int n = 1; n <= kMissions; ++n)
      good[size_t(a)][size_t(n - 1)] = EncodeTable(BuildMission(a ? Area::kEarth : Area::kSpace, n));
  ASSERT_NO_THROW(CheckMissionSet(good));

  struct Case {
    const char* what;
    std::function<void(MissionSet&)> spoil;
    const char* message;
  };
  // Works on stored kinds across both areas: replacing 89 with 88 removes kind 88, the number the
  // expected message names.
  auto replace_kind = [](MissionSet& s, uint8_t from, uint8_t to) {
    for (auto& area : s)
      for (auto& bytes : area)
        for (size_t i = 0; i < 300; ++i)
          if (Entry(bytes, i)[20] == from) Entry(bytes, i)[20] = to;
  };
  const Case cases[] = {
      {"two missions swapped", [](MissionSet& s) { std::swap(s[0][4], s[0][5]); }, "no more entries"},
      {"a weaker mission", [&](MissionSet& s) {
         // Turning the filled entries of earth mission 7 into one kind keeps their number, so the
         // count still rises and the mean energy is what fails.
         for (size_t i = 0; i < 300; ++i)
           if (Entry(s[1][6], i)[20]) Entry(s[1][6], i)[20] = 43;
       }, "no stronger"},
      {"a kind left out", [&](MissionSet& s) { replace_kind(s, 89, 88); }, "kind 88 appears in no mission"},
      {"no swarm B", [&](MissionSet& s) { replace_kind(s, 6, 15); }, "both swarms"},
  };
  for (const Case& c : cases) {
    // Each case spoils a fresh copy, so damage does not carry over to the next.
    MissionSet set = good;
    c.spoil(set);
    try {
      CheckMissionSet(set);
      ADD_FAILURE() << c.what << " passed";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace assetgen::missions
