// One tick of bonus level 3: the players guard the transporter on its climb while enemies come
// down, and steer it with the triggers; its arrival or the countdown wins the superbonus.
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/bonus3_sprites.h"
#include "play/level_frame.h"
#include "play/monster.h"
#include "play/star.h"

using platform::NewSprite;
using platform::RandomBelow;

namespace {

void fill_gauge(int32_t& gauge, uint8_t limit) {
  if (gauge < limit) gauge += 2;
}

void pay_superbonus(TPlayerRec& p) {
  p.score += 2000;
  p.credit += 500;
}

// A player who is out counts as out of energy, as in the missions: every start refills them.
bool out_of_energy(const TPlayerRec& p) { return p.dead != 0 || p.energy < 1; }

bool game_lost() {
  if (two_players == 1) return out_of_energy(player1) && out_of_energy(player2);
  return out_of_energy(player1);
}

std::shared_ptr<tmonster> new_enemy(int32_t kind, int32_t x, long double y) {
  spawn_kind = kind;
  spawn_x = x;
  spawn_y = y;
  return NewSprite<tmonster>(RootSprite);
}

// The transporter at 1900, and enemies until the last 450 ticks. The draws come in the order
// kind, x, and then the sinking speed of the large ones.
void spawn() {
  if (screen_timer <= 450) return;
  if (screen_timer == 1900) NewSprite<ttransporter>(RootSprite);
  if (tick_count % 180 == 0) {
    const int32_t kind = 60 + RandomBelow(3);
    const int32_t x = RandomBelow(720);
    std::shared_ptr<tmonster> m = new_enemy(kind, x, -159);
    m->move_p = 0;
    const int32_t q = RandomBelow(3);
    m->move_q = static_cast<long double>(q) / 3 + 0.2L;
  }
  if (tick_count % 250 == 0) {
    const int32_t kind = 1 + RandomBelow(4);
    const int32_t x = RandomBelow(720);
    new_enemy(kind, x, -79);
  }
}

void game_over(TForm1& f) {
  f.DXInput3.Remove(platform::TDXInputState(input_button2));
  screen_timer = 5000;
  game_state = state_game_over;
  f.cdinit();
}

}  // namespace

void win_bonus3() {
  Form1->clear_spriteengine();
  superbonus = 1;
  intro_timer = 150;
  prev_state = state_bonus3;
  if (player1.dead == 0) pay_superbonus(player1);
  if (two_players == 1 && player2.dead == 0) pay_superbonus(player2);
  bonus_offer = 0;
  game_state = state_choose;
}

void TForm1::game_bonus3() {
  // 1 .. 4: these run on every tick, drawn or not.
  if (player1.shield_time > 0) player1.shield_time -= 1;
  if (player2.shield_time > 0) player2.shield_time -= 1;
  platform::Randomize();
  screen_timer -= 1;
  scroll_pos -= 2;
  fill_gauge(fire_count1, player1.fire_delay);
  if (two_players == 1) fill_gauge(fire_count2, player2.fire_delay);
  fill_gauge(bomb_count1, player1.bomb_delay);
  if (two_players == 1) fill_gauge(bomb_count2, player2.bomb_delay);
  // 5
  if (!DXDraw.ReadyToDraw()) return;
  // 6 .. 9: the sprites pass over the head-up display.
  DXSpriteEngine.Engine.MoveSprites(24000);
  DXDraw.BackBuffer().FillSurface(0);
  DXSpriteEngine.Engine.FreeDeadSprites();
  if (tick_count % (6 - detail) == 0) NewSprite<tstar>(RootSprite);
  draw_interface();
  DXSpriteEngine.Engine.DrawSprites();
  DXPutString3m(0, "bonus time " + std::to_string(screen_timer - 98));
  // 10 .. 12
  spawn();
  if (use3d) draw_3d();
  present_frame(*this);
  DXInput1.PollInput();
  if (two_players == 1) DXInput2.PollInput();
  DXInput3.PollInput();
  // 13 .. 16: a game over does not stop the pause of the same tick.
  if (DXInput3.Has(platform::TDXInputState(input_button2)) || game_lost()) game_over(*this);
  if (DXInput3.Has(platform::TDXInputState(input_button3)) && !run_pause(*this)) return;
  // A countdown that passed 0 on undrawn ticks ends the level on the next drawn one; a level
  // already ended on this tick is not ended again.
  if (screen_timer <= 0 && game_state == state_bonus3) {
    screen_timer = 850;
    win_bonus3();
  }
  if (superbonus == 0) bonus_lost = 1;
}
