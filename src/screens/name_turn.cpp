#include "screens/name_turn.h"

#include "frame/globals.h"

bool active_player_has_turn() {
  const int32_t threshold = score_table[19].score;
  if (active_player == 1) return player1.score >= threshold;
  if (active_player == 2) return two_players == 1 && player2.score >= threshold;
  return false;
}
