// A homing rocket: copies the nearest enemy's path at launch and steers towards where that path
// leads.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"

class ttracer : public platform::TImageSprite {
 public:
  ttracer(platform::TSprite* Parent, uint8_t owner);  // owner 0 = player 1, else player 2

  void CollideWith(platform::TSprite* Other, bool& Done) override;
  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  int32_t damage = 5;
  int32_t age = 0;
  uint8_t owner = 0;
  long double vx = 0, vy = 0;  // per tick
  long double target_x = 0, target_y = 0;
  long double target_p = 0, target_q = 0;
  int32_t target_age = -1;  // -1 = no target
  uint8_t target_pattern = 0;
};
