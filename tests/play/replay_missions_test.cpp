// Recorded runs replayed headless to the same end summary (scores, energies, scroll position,
// sprites, the generator's seed and a hash of the last frame). Set DRAVOST_RECORD_REPLAYS=1 to
// record them anew after a change that is meant to alter the game's course.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game_fixture.h"
#include "replay.h"

namespace {

class Replays : public test::GameFixture {
 protected:
  void Check(const std::string& name) {
    const std::string path = std::string(DRAVOST_SOURCE_DIR) + "tests/replays/" + name + ".replay";
    test::Replay r = test::LoadReplay(path);
    const bool record = std::getenv("DRAVOST_RECORD_REPLAYS") != nullptr;
    if (record && r.events.empty()) r.events = test::PilotInput(r.seed, r.ticks);
    PrepareData(r.ini);
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    const auto summary = test::PlayReplay(host, r);
    SaveFrame("replay_" + name);
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    if (record) {
      r.expect = summary;
      test::SaveReplay(path, r);
      return;
    }
    ASSERT_FALSE(r.expect.empty()) << "no summary recorded in " << path;
    for (const auto& [key, value] : r.expect) {
      auto it = summary.find(key);
      ASSERT_NE(it, summary.end()) << key;
      EXPECT_EQ(it->second, value) << key;
    }
  }
};

}  // namespace

TEST_F(Replays, SpaceMissionOneOnePlayer) { Check("space1"); }
TEST_F(Replays, EarthMissionTwoTwoPlayers) { Check("earth2"); }
