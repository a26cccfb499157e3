// The level-complete tally: the count that turns a mission's kills, waves and energy into credit.
#pragma once

// One count step: one kill, one wave and one energy step per player, each while its count is
// below the mission's value, with the credit for each to the players in play.
void tally_count_step();
