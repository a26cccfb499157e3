// The sprites of bonus level 3: the transporter that climbs to the top of the screen, and the two
// triggers on the floor with which the ships steer it.
#pragma once

#include <cstdint>

#include "platform/sprite_engine.h"

// The transporter's steering, -3 (full left) to 3 (full right); the triggers change it by one
// step every tenth tick while a ship stands on them.
extern int32_t steering;

// The level is won, by the transporter's arrival or by the countdown: every player in play gets
// the superbonus, the field is cleared and the mission choice follows after the overlay.
void win_bonus3();

class ttransporter : public platform::TImageSprite {
 public:
  // Item 0 of dxtransport_list at (360, 600), Z 2, pixel-tested; steering starts at 0.
  explicit ttransporter(platform::TSprite* Parent);

  void CollideWith(platform::TSprite* Other, bool& Done) override;
  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  int32_t energy = 60;
  int32_t age = 0;  // moves made
};

class tbutton : public platform::TImageSprite {
 public:
  // Kind 0 steers left, kind 1 right; a 50 x 50 box at (x, y), Z 2, the idle picture as its mask.
  tbutton(platform::TSprite* Parent, uint8_t kind, long double x, long double y);

  void CollideWith(platform::TSprite* Other, bool& Done) override;
  void DrawSelf() override;
  void MoveSelf(int StepCount) override;

  uint8_t kind = 0;
  uint8_t pressed = 0;  // a ship touched it in this tick's scan
};
