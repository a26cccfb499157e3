// A whole game played headless through the real tick by scripted keys: the start-up overlay,
// the menu, a one-player game, a space mission flown to its end, the tally, a purchase in the
// store, the mission choice and an earth mission, with a frame of each screen for a person to
// look at.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/globals.h"
#include "game_fixture.h"
#include "play/ship.h"

namespace {

constexpr uint8_t kEnter = 13, kLeft = 37, kRight = 39, kDown = 40, kSpace = 32, kShield = '0';

class Journey : public test::GameFixture {
 protected:
  // Presses a key for one tick and releases it for the next.
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    RunTicks(1);
    host.Key(vk, false);
    RunTicks(1);
  }
  // Runs ticks until the state is reached (and its overlay is over), failing after `limit`.
  void RunUntil(uint8_t state, int limit) {
    for (int t = 0; t < limit && !(game_state == state && intro_timer == 0); ++t) {
      RunTicks(1);
      ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    }
    ASSERT_EQ(game_state, state);
    ASSERT_EQ(intro_timer, 0);
  }
  // The pilot: fires all the time, sweeps the screen and raises a shield when energy runs low.
  void Fly(int limit) {
    for (int t = 0; t < limit && game_state == state_level; ++t) {
      host.keys.ReleaseAll();
      host.Key(kSpace, true);
      if (ship1 && !player1.dead) {
        const double target = 360 + 320 * std::sin(t / 70.0);
        host.Key(ship1->X < target ? kRight : kLeft, true);
        if (player1.energy < 120 && t % 2 == 0) host.Key(kShield, true);
      }
      RunTicks(1);
      ASSERT_TRUE(host.errors.empty()) << "tick " << t << ": " << host.errors.front();
    }
    host.keys.ReleaseAll();
  }
};

}  // namespace

TEST_F(Journey, FromTheMenuThroughAMissionTheTallyTheStoreToAnEarthMission) {
  PrepareData();
  StartGame();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();

  RunUntil(state_menu, 40);
  RunTicks(5);
  SaveFrame("journey_1_menu");
  Tap(kEnter);  // one player
  ASSERT_EQ(game_state, state_choose);
  // A veteran's ship, as a continue code would bring back, so the pilot lives through the mission.
  player1.weapon = 3;
  player1.fire_delay = 42;
  player1.engine = player1.wings = player1.armor = player1.energy_cells = 3;
  player1.autofire = 1;
  player1.shield_level = 3;
  player1.shield_charges = 3;
  RunTicks(3);
  SaveFrame("journey_2_choice");
  Tap(kEnter);  // the open space column
  ASSERT_EQ(game_state, state_level);
  EXPECT_EQ(space_area, 1);
  RunUntil(state_level, 110);
  Fly(600);
  SaveFrame("journey_3_space_mission");
  Fly(20000);
  ASSERT_EQ(game_state, state_tally) << "the mission ended at scroll_pos " << scroll_pos;
  EXPECT_EQ(player1.dead, 0);
  RunTicks(60);
  SaveFrame("journey_4_tally");
  const int32_t kills = enemies_shot;
  EXPECT_GT(kills, 0);

  Tap(kEnter);  // leaves the tally once its kill count is complete
  RunUntil(state_store, 500);
  RunTicks(3);
  SaveFrame("journey_5_store");
  const int32_t credit = player1.credit;
  ASSERT_GE(credit, 300) << "enough for the autofire row at least";
  // Row 7 (autofire) is already bought; the bombs row (10) costs 500, the shield row 300.
  for (int i = 0; i < 11; ++i) Tap(kDown);  // down to the shield row
  Tap(kEnter);
  EXPECT_EQ(player1.shield_level, 1);
  EXPECT_EQ(player1.credit, credit - 300);
  for (int i = 0; i < 2; ++i) Tap(kDown);  // on to the leave row
  EXPECT_EQ(cursor_pos, 13);
  Tap(kEnter);  // leave
  RunUntil(state_choose, 200);

  // A second space mission opens the earth area; the counter stands in for it here.
  space_area = 2;
  Tap(kRight);
  RunTicks(2);
  SaveFrame("journey_6_choice_earth");
  Tap(kEnter);
  ASSERT_EQ(game_state, state_level);
  EXPECT_EQ(in_space, 0);
  EXPECT_EQ(earth_area, 1);
  RunUntil(state_level, 110);
  Fly(1700);
  EXPECT_EQ(game_state, state_level);
  SaveFrame("journey_7_earth_mission");
}
