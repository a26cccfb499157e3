// A short text in the 40-pixel font moving by a whole-pixel step every tick; "<>" shows the logo.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sprite_engine.h"

class TText : public platform::TImageSprite {
 public:
  TText(platform::TSprite* Parent, std::string s, int32_t vx, int32_t vy, long double x, long double y);

  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  int32_t vx = 0, vy = 0;
  int32_t age = 0;
  std::string text;
};
