// The pieces of the spawning step, for the screens that run it with differences of their own
// (the play demo has a rarer bonus monster and no boss).
#pragma once

// Fires every spawn-table entry whose trigger matches scroll_pos, with the bonus monster at a
// chance of 1 in `bonus_chance`, and starts the swarms.
void spawn_table_scan(int bonus_chance);
// Sends the next member of each running swarm, every 10 ticks.
void emit_swarms();
// The boss comes on the tick on which scroll_pos is 0.
void boss_entry();
