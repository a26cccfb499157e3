// The boss at the end of every mission.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"

class tboss : public platform::TImageSprite {
 public:
  tboss(platform::TSprite* Parent, uint8_t kind);  // TBossKind

  void DrawSelf() override;
  void MoveSelf(int StepCount) override;
  virtual void check_dead();

  uint8_t kind = 0;
  int32_t energy = 0;
  int32_t age = 0;
  long double move_p = 0, move_q = 0;
};
