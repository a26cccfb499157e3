// One tick of an enemy: its path, leaving the field, its own animation, firing and the thief.
#include <memory>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"
#include "play/text_sprite.h"

namespace {

bool IsWideKind(uint8_t k) { return k >= 80 && k <= 90; }

// Far off the field it is always gone; after 2500 ticks already once it is out of sight.
bool HasLeft(const tmonster& m) {
  if (m.Y > 1200 || m.Y < -600) return true;
  if (m.age <= 2500) return false;
  return m.Y > 600 || m.Y < -m.Image->CellHeight() || m.X < -m.Image->CellWidth() || m.X > 800;
}

// x, y: the enemy's new position in 80-bit reals, as its path left it (X and Y are rounded).
void Fire(const tmonster& m, const TMonsterData& row, long double x, long double y) {
  const int32_t n = row.fire_range - 15 * difficulty - level_no / 12;
  if (platform::RandomBelow(n) != 1) return;
  if (m.kind == 56) x += platform::RandomBelow(80);
  platform::NewSprite<tgeschoss>(RootSprite, row.shot_kind, x, y, uint8_t(0));
  if (IsWideKind(m.kind)) platform::NewSprite<tgeschoss>(RootSprite, row.shot_kind, x + 120, y, uint8_t(0));
}

// The rising "$" over the robbed player's ship (a player in play always has one; the check only
// keeps a missing ship from being read).
void ShowStolen(const std::shared_ptr<tship>& ship) {
  if (!ship) return;
  auto text = platform::NewSprite<TText>(RootSprite, std::string("$"), 0, -5, static_cast<long double>(ship->X),
                                         static_cast<long double>(ship->Y));
  text->age = 280;
}

// Every 9 ticks the thief takes 3 credit from each player in play who has that much.
void Steal() {
  if (scroll_pos % 18 != 0) return;
  Form1->play_wav(wav_thief, 0);
  if (player1.dead == 0 && player1.credit >= 3) {
    if (scroll_pos % 28 == 0) ShowStolen(ship1);
    gain_amount1 = -3;
    gain_time1 = 15;
    player1.credit -= 3;
  }
  if (two_players && player2.dead == 0 && player2.credit >= 3) {
    ShowStolen(ship2);
    player2.credit -= 3;
    gain_amount2 = -3;
    gain_time2 = 15;
  }
}

}  // namespace

void tmonster::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  age += 1;
  const TMonsterData& row = monster_table[kind];

  const uint8_t pattern = row.move_pattern == 255 ? flight_pattern : row.move_pattern;
  long double x = X, y = Y;
  Form1->move_xy(x, y, move_p, move_q, age, pattern, target);
  X = static_cast<double>(x);
  Y = static_cast<double>(y);

  const bool gone = HasLeft(*this);

  if (anim_div > 0 && scroll_pos % anim_div == 0) {
    anim_step += 1;
    if (anim_step > 7) anim_step = 0;
  }

  if (row.shot_kind > 0 && TForm1::inscreen(X, Y, Image->CellWidth(), Image->CellHeight())) Fire(*this, row, x, y);

  if (kind == monster_thief) Steal();

  if (gone) {
    // Leaving is no kill: no award, no drop, no wave bookkeeping.
    MarkDead();
    if (kind == monster_swarm_a) swarm_a_alive -= 1;
    if (kind == monster_swarm_b) swarm_b_alive -= 1;
  }
}
