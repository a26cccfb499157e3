// The ship of a player who is in play, for shots and paths that aim at it or follow it.
#pragma once

#include "frame/globals.h"
#include "play/ship.h"

// Player 1 or 2's ship while that player is in play (the game has the player and the dead flag
// is clear) and the ship was made; nullptr otherwise. A ship kept after its player went out is
// never handed out.
inline tship* ShipInPlay(int player) {
  if (player == 2) return two_players == 1 && player2.dead == 0 ? ship2.get() : nullptr;
  return player1.dead == 0 ? ship1.get() : nullptr;
}
