// Spawn entries whose x no screen has: NaN, -1e30 and an unnormal (an 80-bit pattern with the
// explicit leading bit clear, which the x87 treats as an invalid operand, giving NaN). Such an
// enemy is created, moves and is drawn with a box far off the screen, and the mission goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "mission_fixture.h"
#include "platform/coordinates.h"
#include "play/monster.h"

using namespace mission_test;

namespace {

class FarPositions : public MissionFixture {};

TEST_F(FarPositions, EntriesWhoseXNoScreenHasSpawnFarOffIt) {
  struct Case {
    const char* what;
    uint8_t x[10];
    bool nan;  // the enemy's x comes out as NaN
  };
  Case cases[] = {
      {"NaN", {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}, true},
      {"-1e30", {}, false},
      {"unnormal", {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}, true},
  };
  EncodeExtended(-1e30L, cases[1].x);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Kind 1 fires aimed shots; the entry fires after 20 ticks.
    std::vector<uint8_t> file = SpawnFile({{0, 249.5L, 2, 0}});
    std::memcpy(file.data(), c.x, 10);
    WriteLevelFile("space_monster1.lev", file);
    StartMission(1);
    tmonster* m = nullptr;
    for (int t = 0; t < 40 && !m; ++t) {
      RunTicks(1);
      if (!All<tmonster>().empty()) m = All<tmonster>().front();
    }
    ASSERT_NE(m, nullptr) << "the entry fired";
    if (c.nan) EXPECT_TRUE(std::isnan(m->X));
    else EXPECT_EQ(m->X, static_cast<double>(-1e30L * 80));
    EXPECT_EQ(m->BoundingBox().Left, -platform::kFarCoordinate);
    EXPECT_EQ(m->BoundingBox().Right, -platform::kFarCoordinate + m->Width);
    RunTicks(100);
    EXPECT_EQ(game_state, state_level);
    EXPECT_TRUE(host.errors.empty()) << host.errors.front();
  }
}

}  // namespace
