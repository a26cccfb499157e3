// Whose name goes into the high-score table: the same test decides whether the name-entry
// screen lets a player type and what the overlay before it announces.
#pragma once

#include <cstdint>

// The player who types next, counting from active_player: a player takes part (player 2 only in
// a two-player game) and has a score that reaches the table's last entry (a tie is enough). When
// player 1 of a two-player game falls short, player 2 is next if player 2 qualifies. 0: nobody.
uint8_t player_with_turn();

// Whether anybody, from the active player on, has a turn.
bool active_player_has_turn();
