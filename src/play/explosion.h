// The explosion picture and the debris thrown by make_explosion.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"

class texplosion : public platform::TImageSprite {
 public:
  explicit texplosion(platform::TSprite* Parent);  // reads spawn_x, spawn_y
  void MoveSelf(int StepCount) override;
};

class TPartikel : public platform::TImageSprite {
 public:
  TPartikel(platform::TSprite* Parent, uint8_t image);  // reads spawn_x, spawn_y
  void MoveSelf(int StepCount) override;

  long double vx = 0, vy = 0;  // per half tick
  uint8_t age = 0;
};
