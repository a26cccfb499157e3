#include <gtest/gtest.h>

#include <string>

#include "demo_fixture.h"
#include "play/autopilot.h"
#include "play/boss.h"

using namespace demo_test;

namespace {

class DemoRun : public DemoFixture {};

}  // namespace

// The untouched menu's second attract screen, the demo flown to its time-out (the ship's energy
// kept up, so that every run lasts its 3000 ticks), the overlay and the menu again; frames for a
// person to look at are left in the test output folder.
TEST_F(DemoRun, FromTheAttractCycleThroughAWholeDemoBackToTheMenu) {
  for (const uint8_t space : {uint8_t(1), uint8_t(0)}) {
    const std::string area = space ? "space" : "earth";
    SCOPED_TRACE(area);
    host.clock_seed = ClockFor(space);
    game_state = state_menu;
    intro_timer = 0;
    menu_idle = 999;
    RunTicks(1);
    ASSERT_EQ(game_state, state_demo2);
    ASSERT_EQ(in_space, space);

    int ticks = 0, with_target = 0, at_home = 0;
    bool bounds_kept = true;
    while (game_state == state_demo2 && ticks < 3001) {
      player1.energy = player1.max_energy;
      RunTicks(1);
      ++ticks;
      if (ticks == 300 || ticks == 1500 || ticks == 2970) SaveFrame("demo_" + area + "_" + std::to_string(ticks));
      if (game_state != state_demo2) break;
      with_target += pilot_has_target;
      const double x = ship1->X, y = ship1->Y;
      at_home += x >= 350 && x <= 450 && y >= 250 && y <= 350;
      if (!player1.fly_out) bounds_kept = bounds_kept && x >= -7 && x <= 728 && y >= -7 && y <= 527;
      ASSERT_TRUE(All<tboss>().empty()) << "at tick " << ticks;
    }
    EXPECT_EQ(ticks, 3000);
    EXPECT_EQ(prev_state, state_demo2);
    EXPECT_GT(with_target, 0) << "the pilot went for a pick-up";
    EXPECT_GT(at_home, 0) << "and came back home";
    EXPECT_TRUE(bounds_kept);

    ASSERT_EQ(intro_timer, 50);
    RunTicks(25);
    SaveFrame("demo_" + area + "_overlay");
    RunTicks(26);
    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(intro_timer, 0);
    SaveFrame("demo_" + area + "_menu");
  }
}
