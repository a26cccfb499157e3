/*
 * Steps the tally's counters and checks the credit they pay out for kills, waves and energy. Begin
 * puts a mission's results into the game's global variables, tally_count_step works on those, and
 * CountToTheEnd repeats it until the counters stand still. The state is global, so Begin has to
 * come before each count.
 */
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "screens/tally.h"

namespace {

struct Mission {
  uint8_t two;
  uint8_t dead1, dead2;
  uint8_t kills, waves;
  int32_t energy1, energy2;
};

// Clears both records first, since the energy and dead flags set afterwards would be wiped
// otherwise.
void Begin(const Mission& m) {
  player1 = {};
  player2 = {};
  two_players = m.two;
  player1.dead = m.dead1;
  player2.dead = m.dead2;
  player1.energy = m.energy1;
  player2.energy = m.energy2;
  enemies_shot = m.kills;
  waves_cleared = m.waves;
  tally_enemies = tally_waves = tally_energy = 0;
}

// Steps until nothing changes; returns the number of the last step on which the energy count
// moved.
int CountToTheEnd() {
  int last_energy_step = 0;
  // The limit ends the loop should the counters never settle; the longest case here needs 75
  // steps.
  for (int step = 1; step <= 1000; ++step) {
    const int32_t k = tally_enemies, w = tally_waves, e = tally_energy;
    tally_count_step();
    if (tally_energy != e) last_energy_step = step;
    if (k == tally_enemies && w == tally_waves && e == tally_energy) break;
  }
  return last_energy_step;
}

TEST(TallyCount, CreditForOneAndTwoPlayers) {
  struct Case {
    const char* what;
    Mission m;
    int32_t credit1, credit2, energy_counted;
    int energy_steps;
  };
  // With energies 100 and 60, each player gets 2 credits a step and moves the shared counter by 2.
  // After 15 steps it stands at 60 with 30 credits each; player 1 alone then takes 20 more steps
  // for 40, giving 70 and 30 after 35 steps.
  const Case cases[] = {
      {"one player: 90 + 50 + 150", {0, 0, 0, 30, 2, 150, 0}, 290, 0, 150, 75},
      {"odd energy overshoots by one", {0, 0, 0, 0, 0, 101, 0}, 102, 0, 102, 51},
      {"one player: player 2's record plays no part", {0, 0, 0, 4, 1, 20, 100}, 57, 0, 20, 10},
      {"one player out of play gets nothing", {0, 1, 0, 10, 1, 100, 0}, 0, 0, 0, 0},
      {"no energy left", {0, 0, 0, 0, 0, -7, 0}, 0, 0, 0, 0},
      {"two players share the energy counter", {1, 0, 0, 0, 0, 100, 100}, 50, 50, 100, 25},
      {"the counter passes the lower energy first", {1, 0, 0, 0, 0, 100, 60}, 70, 30, 100, 35},
      {"two players: 5 a kill and 25 a wave each", {1, 0, 0, 10, 1, 0, 0}, 75, 75, 0, 0},
      {"player 2 out of play gets nothing", {1, 0, 1, 10, 1, 100, 100}, 175, 0, 100, 50},
      {"player 1 out of play gets nothing", {1, 1, 0, 10, 1, 100, 60}, 0, 135, 60, 30},
      {"both out of play", {1, 1, 1, 10, 1, 100, 60}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Begin(c.m);
    const int energy_steps = CountToTheEnd();
    EXPECT_EQ(player1.credit, c.credit1);
    EXPECT_EQ(player2.credit, c.credit2);
    // Kills and waves are counted to the end even when nobody is in play to be paid.
    EXPECT_EQ(tally_enemies, c.m.kills);
    EXPECT_EQ(tally_waves, c.m.waves);
    EXPECT_EQ(tally_energy, c.energy_counted);
    EXPECT_EQ(energy_steps, c.energy_steps);
  }
}

TEST(TallyCount, TheCountsRunSideBySideOneUnitAStep) {
  Begin({0, 0, 0, 30, 2, 150, 0});
  tally_count_step();
  EXPECT_EQ(tally_enemies, 1);
  EXPECT_EQ(tally_waves, 1);
  EXPECT_EQ(tally_energy, 2);
  EXPECT_EQ(player1.credit, 3 + 25 + 2);
  // Starts at 1 because one step has already run, which makes 30 in all.
  for (int i = 1; i < 30; ++i) tally_count_step();
  EXPECT_EQ(tally_enemies, 30);
  EXPECT_EQ(tally_waves, 2);
  EXPECT_EQ(tally_energy, 60);
  EXPECT_EQ(player1.credit, 90 + 50 + 60);
}

}  // namespace
