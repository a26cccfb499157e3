/*
 * Plays the equipment demo's script from clock 4000 down to 0 and compares it with a table of
 * cues, each giving a clock value, a caption and a check on player 1. Both tests come in through
 * the menu, so the demo's own set-up is what they measure. After each tick the long test looks for
 * a due cue, runs its check, and otherwise requires the equipment to equal the snapshot of the
 * tick before. The second test shows that the caption survives an interrupted run while the
 * equipment does not.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "closing_fixture.h"
#include "play/escorts.h"
#include "screens/equipment_demo.h"

using namespace closing_test;

namespace {

class EquipScript : public ClosingFixture {
 protected:
  // The attract cycle's fifth round starts the demo.
  void EnterFromTheMenu() {
    // One tick from an idle count of 2499 is enough for the menu to start the demo. The menu must
    // be past its overlay by then. A failed ASSERT here returns from this helper alone, and the
    // calling test goes on.
    game_state = state_menu;
    menu_idle = 2499;
    RunTicks(1);
    ASSERT_EQ(game_state, state_demo);
    ASSERT_EQ(screen_timer, 4000);
  }
};

// The pieces that only the script changes.
std::array<int, 13> Equipment(const TPlayerRec& p) {
  // shield_time and pierce_time are left out on purpose: they run down between cues and would
  // break the tick-to-tick comparison.
  return {p.engine, p.armor,  p.weapon,       p.wings,        p.diagonal_shot, p.rear_shot,  p.energy_cells,
          p.satellite, p.drones, p.drone_left, p.drone_right, p.tracers,       p.shield_level};
}

// timer is the clock after the tick has counted it down. A list of cues must run from high to low,
// because the loop compares the clock with the next cue alone; one out of order would never match
// and would block those behind it.
struct Cue {
  int32_t timer;
  const char* caption;  // nullptr: unchanged
  std::function<void(const TPlayerRec&)> check;
};

// The closure captures by value, so it stays valid in the table after Level has returned.
auto Level(uint8_t TPlayerRec::*field, int v) {
  return [=](const TPlayerRec& p) { EXPECT_EQ(p.*field, v); };
}

TEST_F(EquipScript, TheScriptFitsTheShipPieceByPieceAndTheDemoEndsAtZero) {
  difficulty = difficulty_hard;
  in_space = 1;
  // The caption outlives a run, so it starts equal to the local caption below; a text left by an
  // earlier test would fail the ticks before 3900.
  demo_caption = "";
  EnterFromTheMenu();
  using R = TPlayerRec;
  // The count stays at 1 for all three satellite levels: an upgrade must not add a second sprite.
  // The ASSERT on the size also guards the access to s[0].
  auto satellites = [&](size_t n) {
    const auto s = All<TSatellite>();
    ASSERT_EQ(s.size(), n);
    EXPECT_EQ(s[0]->owner, 1);
    EXPECT_EQ(s[0]->energy, 150 - 20 * 2);
  };
  auto drones = [&](size_t n) {
    const auto d = All<TDrone>();
    ASSERT_EQ(d.size(), n);
    EXPECT_EQ(d.back()->side, n);  // first left, then right
    EXPECT_EQ(d.back()->player, 1);
  };
  const std::vector<Cue> cues = {
      {3900, "engine 1", Level(&R::engine, 1)},
      {3800, "armor 1", Level(&R::armor, 1)},
      {3700, "weapon 1", Level(&R::weapon, 1)},
      {3600, "wings 1", Level(&R::wings, 1)},
      {3500, "diagonal shot 1", Level(&R::diagonal_shot, 1)},
      {3400, "rear shot 1", Level(&R::rear_shot, 1)},
      {3300, "energy cells1", Level(&R::energy_cells, 1)},
      {3200, "satellite 1", [&](const R& p) { EXPECT_EQ(p.satellite, 1); satellites(1); }},
      {3100, "engine 2", Level(&R::engine, 2)},
      {3000, "armor 2", Level(&R::armor, 2)},
      {2900, "weapon 2", Level(&R::weapon, 2)},
      {2800, "wings 2", Level(&R::wings, 2)},
      {2700, "diagonal shot 2", Level(&R::diagonal_shot, 2)},
      {2600, "rear shot 2", Level(&R::rear_shot, 2)},
      {2500, "energy cells2", Level(&R::energy_cells, 2)},
      {2400, "satellite 2", [&](const R& p) { EXPECT_EQ(p.satellite, 2); satellites(1); }},
      {2300, "engine 3", Level(&R::engine, 3)},
      {2200, "armor 3", Level(&R::armor, 3)},
      {2100, "weapon 3", Level(&R::weapon, 3)},
      {2000, "wings 3", Level(&R::wings, 3)},
      {1900, "diagonal shot 3", Level(&R::diagonal_shot, 3)},
      {1800, "rear shot 3", Level(&R::rear_shot, 3)},
      {1700, "energy cells3", Level(&R::energy_cells, 3)},
      {1600, "satellite 3", [&](const R& p) { EXPECT_EQ(p.satellite, 3); satellites(1); }},
      {1500, "assistent", [&](const R& p) { EXPECT_EQ(p.drones, 1); EXPECT_EQ(p.drone_left, 1); drones(1); }},
      {1400, "xtra laser", [](const R& p) { EXPECT_EQ(p.xtra_laser, 1); }},
      {1350, nullptr, [](const R& p) { EXPECT_EQ(p.xtra_laser, 0); }},
      {1300, "xtra bombs", [](const R& p) { EXPECT_EQ(p.bombs, 2); EXPECT_EQ(p.xtra_laser, 0); }},
      {1200, "shield 1", [](const R& p) { EXPECT_EQ(p.shield_level, 1); EXPECT_EQ(p.shield_time, 250); }},
      {1100, "xtra projectiles", [](const R& p) { EXPECT_EQ(p.pierce_time, 100); }},
      {1000, "tracers 1", Level(&R::tracers, 1)},
      {900, "assistent", [&](const R& p) { EXPECT_EQ(p.drones, 2); EXPECT_EQ(p.drone_right, 1); drones(2); }},
      {800, "tracers 2", Level(&R::tracers, 2)},
      {700, "tracers 3", Level(&R::tracers, 3)},
      {600, "shield 2", [](const R& p) { EXPECT_EQ(p.shield_level, 2); EXPECT_EQ(p.shield_time, 250); }},
      {500, "shield 3", [](const R& p) { EXPECT_EQ(p.shield_level, 3); EXPECT_EQ(p.shield_time, 250); }},
      {400, "", [](const R&) {}},
  };
  size_t next = 0;
  std::string caption;
  std::array<int, 13> equipment = Equipment(player1);
  for (int tick = 1; tick <= 4000; ++tick) {
    ASSERT_EQ(game_state, state_demo) << "tick " << tick;
    RunTicks(1);
    ASSERT_EQ(screen_timer, 4000 - tick) << "one a drawn tick";
    // Tested after the tick, so the first cue, 3900, falls on tick 100.
    const bool cue = next < cues.size() && cues[next].timer == screen_timer;
    SCOPED_TRACE(screen_timer);
    if (cue) {
      if (cues[next].caption) caption = cues[next].caption;
      cues[next].check(player1);
      ++next;
    }
    EXPECT_EQ(demo_caption, caption);
    if (!cue) {
      EXPECT_EQ(Equipment(player1), equipment) << "only a cue changes the equipment";
    }
    // Taken after the checks, so a cue's change becomes the baseline for the next tick.
    equipment = Equipment(player1);
    // The fire counter gains 2 a drawn tick, so a delay of 48 means 24 ticks.
    EXPECT_EQ(player1.fire_delay, 48) << "the ship fires every 24 ticks throughout";
    if (screen_timer == 3300) SaveFrame("equip_energy_cells");
    if (screen_timer == 1150) SaveFrame("equip_shield");
    if (screen_timer == 300) SaveFrame("equip_complete");
  }
  // Falls short if a cue was skipped or stands out of order.
  EXPECT_EQ(next, cues.size());
  EXPECT_EQ(game_state, state_menu) << "the time-out comes on the 4000th drawn tick";
  EXPECT_EQ(prev_state, state_demo);
  EXPECT_EQ(intro_timer, 50);
  EXPECT_EQ(in_space, 0);
}

TEST_F(EquipScript, UntilTheFirstCueARunShowsTheCaptionAnInterruptedRunLeft) {
  in_space = 1;
  EnterFromTheMenu();
  // The clock is now 3750, past the cues at 3900 and 3800 and short of the one at 3700.
  RunTicks(250);
  ASSERT_EQ(demo_caption, "armor 1");
  Tap(kEscape);
  RunTicks(1);
  ASSERT_EQ(game_state, state_menu);
  RunTicks(50);
  EnterFromTheMenu();
  // 99 ticks bring the clock to 3901, one short of the first cue.
  for (int tick = 1; tick < 100; ++tick) RunTicks(1);
  EXPECT_EQ(screen_timer, 3901);
  EXPECT_EQ(demo_caption, "armor 1");
  EXPECT_TRUE(ShowsCentred(150, "armor 1"));
  EXPECT_EQ(player1.armor, 0) << "the equipment starts afresh";
  RunTicks(1);
  EXPECT_EQ(demo_caption, "engine 1");
}

}  // namespace
