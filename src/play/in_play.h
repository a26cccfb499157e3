// Whether a player is in play: the game has that player (player 2 only in a two-player game)
// and the player has not gone out. Only then is the player's ship valid.
#pragma once

#include "frame/globals.h"

inline bool player1_in_play() { return player1.dead == 0; }
inline bool player2_in_play() { return two_players == 1 && player2.dead == 0; }
