// The pick-ups that fall down the play field.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"

class TItem : public platform::TImageSprite {
 public:
  // kind is a TItemKind or item_random; reads spawn_x, spawn_y.
  TItem(platform::TSprite* Parent, uint8_t kind);

  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  uint8_t kind = 0;
  long double fall_speed = 0;
};
