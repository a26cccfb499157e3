// Every projectile of the game: player shots of all guns, drone and satellite shots, the laser
// beam, the nuclear bomb, and the shots of enemies and bosses.
#pragma once

#include <array>
#include <cstdint>

#include "platform/sprite_engine.h"

struct TShotData {
  uint8_t damage;
};

// Damage by TShotKind.
extern const std::array<TShotData, 14> shot_table;

class tgeschoss : public platform::TImageSprite {
 public:
  tgeschoss(platform::TSprite* Parent, uint8_t kind, long double x, long double y, uint8_t owner);

  void CollideWith(platform::TSprite* Other, bool& Done) override;
  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  long double vx = 0, vy = 0;  // per step; the shot moves twice its velocity per tick
  int32_t damage = 0;
  int32_t life = 0;  // ticks left
  uint8_t kind = 0;  // TShotKind, also its item of laser_list
  uint8_t owner = 0;  // 0 = enemy, 1 = player 1, 2 = player 2
};

// What a player earns for destroying an enemy of monster kind k (owner 1 or 2).
void kill_award(uint8_t owner, uint8_t k);
