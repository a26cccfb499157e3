// The boss at the end of a mission: its energy, path, volleys, escorts, guns and death.
#include "play/boss.h"

#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/shot.h"

namespace {

// x, y: the boss's position in 80-bit reals, as its path left it, plus the gun's offset.
void EnemyShot(uint8_t kind, long double x, long double y) {
  platform::NewSprite<tgeschoss>(RootSprite, kind, x, y, uint8_t(0));
}

}  // namespace

tboss::tboss(platform::TSprite* Parent, uint8_t kind_) : TImageSprite(Parent) {
  Image = &dxboss_list->Items[kind_];
  kind = kind_;
  energy = 5 * level_no + 12 * difficulty + 24 * player1.weapon + 9;
  if (two_players) energy += 24 * player2.weapon;
  boss_energy_max = energy;
  age = 0;
  // Both bosses take the box of the space boss's picture.
  const platform::TPictureCollectionItem& box = dxboss_list->Items[0];
  Width = box.PatternWidth();
  Height = box.PatternHeight();
  ChangeZ(2);
  X = 340;
  Y = -Width;
}

void tboss::DrawSelf() {
  if (!TForm1::inscreen(X, Y, Image->CellWidth(), Image->CellHeight())) return;
  DrawImageRounded(anim_frame);
}

void tboss::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  age += 1;

  // Its own pattern for 500 ticks, then the sweep of pattern 52 for 500, and so on.
  const uint8_t own = kind == boss_space ? 50 : 51;
  const uint8_t pattern = (age / 500) % 2 == 0 ? own : 52;
  long double x = X, y = Y;
  Form1->move_xy(x, y, move_p, move_q, age, pattern, 0);
  X = static_cast<double>(x);
  Y = static_cast<double>(y);

  // The volleys and the guns fire from the 80-bit copies x, y; X and Y are rounded to double.
  if (age % 500 == 12 * level_no + 50 * difficulty) {
    for (int i = 0; i < 5; ++i) {
      const int32_t dx = platform::RandomBelow(40);
      EnemyShot(shot_aimed3, x + 5 + dx, y + 150);
    }
  }

  // The escort takes whatever wave spawn_wave holds, so its kill may clear an entry of that wave.
  if (level_no > 3 && platform::RandomBelow(900 - level_no / 5) == 1) {
    spawn_x = X;
    spawn_y = static_cast<long double>(Y) + 150;
    spawn_kind = monster_escort;
    platform::NewSprite<tmonster>(RootSprite);
    if (two_players && monster_table[monster_escort].per_player == 2) {
      auto second = platform::NewSprite<tmonster>(RootSprite);
      second->target = 2;
    }
  }

  if (age % 6 == 0) {
    const bool space = kind == boss_space;
    const uint8_t gun = space ? shot_drop1 : shot_drop2;
    if (anim_frame == 0) EnemyShot(gun, x + (space ? 5 : 25), y + 150);
    if (anim_frame == 4) EnemyShot(gun, x + (space ? 140 : 120), y + 150);
  }

  boss_energy = energy;
}

void tboss::check_dead() {
  if (energy > 0) return;
  MarkDead();
  spawn_x = X;
  spawn_y = Y;
  spawn_kind = 0;

  Form1->make_explosion(explosion_huge, X, Y);
  for (int j = 1; j <= 4; ++j) {
    const int32_t dy = platform::RandomBelow(80);
    Form1->make_explosion(explosion_small, static_cast<long double>(X) + 16 * j, static_cast<long double>(Y) + dy);
  }

  boss_energy = 0;
  screen_timer = 170;

  const int32_t n = platform::RandomBelow(3) + 1;
  for (int i = 0; i < n; ++i) {
    const int32_t dx = platform::RandomBelow(160);
    const int32_t dy = platform::RandomBelow(160);
    spawn_x = static_cast<long double>(X) + dx;
    spawn_y = static_cast<long double>(Y) + dy;
    platform::NewSprite<TItem>(RootSprite, uint8_t(item_money));
  }
}
