// The enemies: 91 kinds, each a row of monster_table.
#pragma once

#include <array>
#include <cstdint>

#include "platform/sprite_engine.h"

struct TMonsterData {
  uint8_t move_pattern;  // 255 = flight_pattern
  uint8_t base_energy;
  uint8_t score_value;
  uint8_t shot_kind;  // 0 = never fires
  uint8_t fire_range;
  uint8_t anim_divider;  // 0 = no animation
  uint8_t spawn_sound;   // 255 = none
  uint8_t per_player;    // 2 = a second copy for player 2 in two-player games
};

extern const std::array<TMonsterData, 91> monster_table;

class tmonster : public platform::TImageSprite {
 public:
  // Reads its kind, wave and position from the spawn parameters.
  explicit tmonster(platform::TSprite* Parent);

  void DrawSelf() override;
  void MoveSelf(int StepCount) override;
  // Carries out the death when energy is 0 or below; always records the position in spawn_x/y.
  virtual void check_dead();

  uint8_t kind = 0;
  uint8_t wave = 0;
  int32_t energy = 0;
  int32_t age = 0;  // the t of move_xy
  long double move_p = 0, move_q = 0;
  uint8_t anim_div = 0;
  uint8_t anim_step = 0;  // own animation frame 0..7
  uint8_t target = 0;     // 2 = player 2, anything else = player 1
};
