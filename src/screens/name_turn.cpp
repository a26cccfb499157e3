#include "screens/name_turn.h"

#include "frame/globals.h"

namespace {

bool qualifies(uint8_t player) {
  const int32_t threshold = score_table[19].score;
  if (player == 1) return player1.score >= threshold;
  if (player == 2) return two_players == 1 && player2.score >= threshold;
  return false;
}

}  // namespace

uint8_t player_with_turn() {
  if (qualifies(active_player)) return active_player;
  // The leading screens always hand over with player 1: a player 2 who made the table still
  // gets a turn after a player 1 who did not.
  if (active_player == 1 && qualifies(2)) return 2;
  return 0;
}

bool active_player_has_turn() { return player_with_turn() != 0; }
