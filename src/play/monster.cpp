// An enemy's creation from the spawn parameters, and its drawing.
#include "play/monster.h"

#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/errors.h"
#include "platform/random.h"

namespace {

bool IsGroundKind(uint8_t k) { return k == 52 || k == 53 || k == 56 || k == 57 || k == 59; }

// The picture of kind k, with the box the kind takes from it.
void TakePicture(tmonster& m, uint8_t k) {
  if (k < 40) {
    m.Image = &monsterx_list->Items[k];
    m.Width = m.Image->CellWidth();
    m.Height = m.Image->CellHeight();
  } else if (k < 80) {
    // The stored pattern size: an item without one gives an empty box.
    m.Image = &monster_list->Items[k - 40];
    m.Width = m.Image->PatternWidth();
    m.Height = m.Image->PatternHeight();
  } else {
    m.Image = &monsterbreit_list->Items[k - 80];
    m.Width = 160;
    m.Height = 80;
  }
}

}  // namespace

tmonster::tmonster(platform::TSprite* Parent) : TImageSprite(Parent) {
  const uint8_t k = static_cast<uint8_t>(spawn_kind);
  // A kind past the table raises the list error here instead of reading beyond it.
  if (k >= monster_table.size()) platform::RaiseListIndex(k, long(monster_table.size()), "monster table");
  const TMonsterData& row = monster_table[k];
  TakePicture(*this, k);
  kind = k;
  if (row.spawn_sound < 255) Form1->play_wav(row.spawn_sound, 0);
  wave = static_cast<uint8_t>(spawn_wave);

  energy = (level_no * (difficulty + 1)) / 7 + row.base_energy;
  if (kind == monster_thief) {
    energy += 10 * player1.weapon;
    if (two_players) energy += 10 * player2.weapon;
  }

  anim_step = 0;
  anim_div = row.anim_divider;
  age = 0;
  move_p = 0;
  move_q = 0;

  ChangeZ(2);
  if (IsGroundKind(kind)) ChangeZ(0);

  if (spawn_x >= 1000)
    X = platform::RandomBelow(720);
  else
    X = static_cast<double>(spawn_x);
  Y = static_cast<double>(spawn_y);

  if (kind == 50 || kind == 51) {
    // Player 1's recorded position, whichever player the path aims at.
    move_p = player1.ship_x > X ? 5 : -5;
    move_q = player1.ship_y > Y ? 5 : -5;
  }
  if (kind == 17 || kind == 20) Y = 600;
  if (kind == monster_bonus || kind == 48) {
    const int32_t edge = platform::RandomBelow(4);
    const int32_t x = platform::RandomBelow(800);
    const int32_t y = platform::RandomBelow(600);
    X = x;
    Y = y;
    switch (edge) {
      case 0: Y = -79; break;
      case 1: Y = 600; break;
      case 2: X = -79; break;
      case 3: X = 800; break;
    }
  }
  if (kind == 3) move_p = platform::RandomBelow(3) - 1;
}

void tmonster::DrawSelf() {
  if (!TForm1::inscreen(X, Y, Image->CellWidth(), Image->CellHeight())) return;
  int pattern = 0;
  if (kind == 59 || kind == 61 || kind == 62)
    pattern = (tick_count / 3) % 18;
  else if (kind >= 40 && kind < 80)
    pattern = anim_step;
  DrawImageRounded(pattern);
}
