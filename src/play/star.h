// A star, or now and then a larger space object, falling through the background.
#pragma once

#include "platform/sprite_engine.h"

class tstar : public platform::TImageSprite {
 public:
  explicit tstar(platform::TSprite* Parent);
  void MoveSelf(int StepCount) override;

  long double speed = 0;  // fall per half tick
};
