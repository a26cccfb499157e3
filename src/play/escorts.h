// The escorts of a player's ship: the satellite that circles it and the drones beside it.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"

class TSatellite : public platform::TImageSprite {
 public:
  // The owner is player 1 when active_player is 1, else player 2; the creator sets orbit and
  // energy afterwards.
  explicit TSatellite(platform::TSprite* Parent);

  void CollideWith(platform::TSprite* Other, bool& Done) override;
  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  uint8_t orbit = 0;  // +1 per tick, wrapping
  uint8_t owner = 0;  // 1 or 2
  int32_t energy = 0;
};

class TDrone : public platform::TImageSprite {
 public:
  TDrone(platform::TSprite* Parent, uint8_t side, uint8_t player);

  void CollideWith(platform::TSprite* Other, bool& Done) override;
  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  int32_t energy = 0;
  uint8_t side = 0;    // 1 = left of the ship, any other value right
  uint8_t player = 0;  // 1 or 2
};
