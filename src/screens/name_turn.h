// Whose name goes into the high-score table: the same test decides whether the name-entry
// screen lets the active player type and what the overlay before it announces.
#pragma once

// The player named by active_player takes part (player 2 only in a two-player game) and has a
// score that reaches the table's last entry (a tie is enough).
bool active_player_has_turn();
