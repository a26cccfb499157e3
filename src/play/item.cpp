// The falling pick-up: its kind (a weighted random choice when asked for), its fall on a
// circle that follows scroll_pos, and its animated picture.
#include "play/item.h"

#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "platform/trig.h"

namespace {

// A field counts as missing when a player of the game lacks it; in a two-player game either
// record counts, also that of a player who is out.
template <class Field>
bool Missing(Field TPlayerRec::*field) {
  if (two_players) return player1.*field == 0 || player2.*field == 0;
  return player1.*field == 0;
}

bool LowOnEnergy(const TPlayerRec& p) { return p.max_energy - p.energy > 80; }

uint8_t Letter() { return static_cast<uint8_t>(item_letter1 + platform::RandomBelow(5)); }

// The equipment a player of the game lacks, else a letter (drawn only then).
template <class Field>
uint8_t EquipmentOrLetter(Field TPlayerRec::*field, uint8_t kind) {
  if (Missing(field)) return kind;
  return Letter();
}

// The 21-row choice of a random item that is neither money, energy nor small money.
uint8_t Choice(int32_t c) {
  switch (c) {
    case 0: return EquipmentOrLetter(&TPlayerRec::engine, item_engine);
    case 1: return EquipmentOrLetter(&TPlayerRec::armor, item_armor);
    case 2: return EquipmentOrLetter(&TPlayerRec::weapon, item_weapon);
    case 3: return EquipmentOrLetter(&TPlayerRec::wings, item_wings);
    case 4: return EquipmentOrLetter(&TPlayerRec::satellite, item_satellite);
    case 5: return Missing(&TPlayerRec::bombs) ? item_bombs : item_money;
    case 6: return Missing(&TPlayerRec::shield_charges) ? item_shields : item_money;
    case 7: return item_surprise;
    case 8: return item_turbulence;
    case 9: return Letter();
    case 10: return level_no > 3 ? item_laser : item_money;
    case 11: return item_turbulence;
    case 12: return item_surprise;
    case 13:
      return level_no > 2 && player1.pierce_time == 0 && player2.pierce_time == 0 ? item_pierce : item_money;
    default: return item_money;
  }
}

uint8_t RandomKind() {
  uint8_t k = item_random;
  if (platform::RandomBelow(6) == 0) k = item_money;
  if (LowOnEnergy(player1) || LowOnEnergy(player2)) {
    if (platform::RandomBelow(2) == 0) k = item_energy;
  }
  if (k != item_random) return k;
  if (platform::RandomBelow(3) == 0) return item_small_money;
  const int32_t c = platform::RandomBelow(21);
  return Choice(c);
}

}  // namespace

TItem::TItem(platform::TSprite* Parent, uint8_t kind) : TImageSprite(Parent) {
  if (game_state == state_bonus2) kind = item_money;
  if (kind == item_random) kind = RandomKind();
  if (kind > item_small_money) kind = item_money;
  this->kind = kind;
  const int32_t r = platform::RandomBelow(5);
  fall_speed = static_cast<long double>(r + 1) / 10 + 1;

  Image = &item_list->Items[kind];
  Width = Image->CellWidth();
  Height = Image->CellHeight();
  X = static_cast<double>(spawn_x);
  Y = static_cast<double>(spawn_y);
  ChangeZ(2);
  PixelTest = true;
}

void TItem::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  Y += fall_speed + platform::TableSin(scroll_pos);
  X += platform::TableCos(scroll_pos);
  if (Y > 650) MarkDead();
}

void TItem::DrawSelf() {
  DrawImageRounded(anim_frame);
}
