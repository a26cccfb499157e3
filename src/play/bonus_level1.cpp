// Bonus level 1: money falls from the top, enemies fly through, and nobody can shoot. Whoever
// lives through the countdown wins the superbonus; a touch of an enemy or an enemy shot ends the
// level at once without it (in the ship's collision handler).
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/bonus_frame.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/star.h"

using platform::RandomBelow;

namespace {

// Every sprite of the rain enters at a random x; the draw comes before anything else of it.
long double random_x() { return RandomBelow(720); }

void money_and_enemies() {
  if (screen_timer % 180 == 0) {
    spawn_x = random_x();
    spawn_y = -79;
    platform::NewSprite<TItem>(RootSprite, item_money);
  }
  if (tick_count % 70 == 0) {
    const long double x = random_x();
    send_monster(42, x, -79);
  }
  if (tick_count % 250 == 0) {
    const long double x = random_x();
    const int32_t kind = 1 + RandomBelow(4);
    send_monster(kind, x, -79);
  }
  if (tick_count % 800 == 0) {
    // It places itself at a screen edge; in two-player games a second one homes on player 2.
    const long double x = random_x();
    send_monster(monster_bonus, x, -79);
    if (two_players == 1) {
      const long double x2 = random_x();
      send_monster(monster_bonus, x2, -79)->target = 2;
    }
  }
  if (tick_count % 210 == 0) {
    const long double x = random_x();
    const int32_t kind = 60 + RandomBelow(3);
    const std::shared_ptr<tmonster> m = send_monster(kind, x, -159);
    m->move_p = 0;
    m->move_q = static_cast<long double>(RandomBelow(6)) / 3 + 0.5L;
  }
}

void pay_superbonus(TPlayerRec& p) {
  p.score += 2000;
  p.credit += 500;
}

void win(TForm1& f) {
  superbonus = 1;
  if (player1.dead == 0) pay_superbonus(player1);
  if (two_players == 1 && player2.dead == 0) pay_superbonus(player2);
  leave_bonus_level(f, state_bonus1);
}

}  // namespace

void TForm1::game_bonus() {
  count_shield_times();
  // The gauges never reach the delays, so no ship fires or launches a bomb.
  fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 0;
  platform::Randomize();
  screen_timer -= 1;
  scroll_pos -= 2;
  if (!DXDraw.ReadyToDraw()) return;

  begin_bonus_frame(*this);
  if (tick_count % (6 - detail) == 0) platform::NewSprite<tstar>(RootSprite);
  // The sprites pass over the head-up display.
  draw_interface();
  DXSpriteEngine.Engine.DrawSprites();
  DXPutString3m(0, "bonus time " + std::to_string(screen_timer));
  money_and_enemies();
  end_bonus_frame(*this);

  if (!bonus_game_over_and_pause(*this)) return;
  // Tested on drawn ticks only: a countdown that reached 0 on an undrawn tick is won on the
  // next drawn one.
  if (screen_timer <= 0) win(*this);
  if (superbonus == 0) bonus_lost = 1;
}
