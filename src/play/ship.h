// The ship of one player in play. It keeps almost nothing itself: what it reads and changes lies
// in its player's record and the per-player globals.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"
#include "play/player_rec.h"

class tship : public platform::TImageSprite {
 public:
  // Item 0 of ship_list (for both players), at (320, 450), Z 3, pixel-tested; sets
  // active_player to 1. The creator sets player and, in two-player games, X.
  explicit tship(platform::TSprite* Parent);

  void CollideWith(platform::TSprite* Other, bool& Done) override;  // ship_collide.cpp
  void DrawSelf() override;                                          // ship_draw.cpp
  void MoveSelf(int StepCount) override;                             // ship_move.cpp

  uint8_t player = 0;  // 0 = player 1, 1 = player 2

  // The record of the ship's own player: player1 for player 0, player2 otherwise.
  TPlayerRec& record() const;
};
