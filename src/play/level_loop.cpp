// One tick of a mission: timers and scroll, the moves, the frame, the spawning, and the ends of
// the tick's normal course: game over, pause and the level end with the exit flight.
#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "play/in_play.h"
#include "play/level_frame.h"
#include "play/ship.h"

namespace {

void count_down(int32_t& t) {
  if (t > 0) t -= 1;
}
void count_down(uint8_t& t) {
  if (t > 0) t -= 1;
}

void count_player_timers(TPlayerRec& p) {
  count_down(p.shield_time);
  count_down(p.turbulence_time);
  count_down(p.pierce_time);
}

void fill_gauge(int32_t& gauge, uint8_t limit) {
  if (gauge < limit) gauge += 2;
}

// The cells top up a player below the maximum by their level, so energy can end above it.
void charge_from_cells(TPlayerRec& p) {
  if (p.energy < p.max_energy) p.energy += p.energy_cells;
}

void energy_cells(TForm1& f) {
  if (scroll_pos % 420 != 0) return;
  if (player1.energy_cells > 0 || (two_players == 1 && player2.energy_cells > 0)) f.play_wav(wav_cells, 0);
  charge_from_cells(player1);
  if (two_players == 1) charge_from_cells(player2);
}

// A player who is out counts as out of energy: their energy is refilled at every start.
bool out_of_energy(const TPlayerRec& p) { return p.dead != 0 || p.energy <= 0; }

bool game_lost() {
  if (two_players == 1) return out_of_energy(player1) && out_of_energy(player2);
  return out_of_energy(player1);
}

void explode_ship(TForm1& f, TPlayerRec& p, const std::shared_ptr<tship>& ship) {
  if (p.dead != 0 || !ship) return;
  spawn_x = ship->X;
  spawn_y = ship->Y;
  spawn_kind = 0;
  f.make_explosion(explosion_big, ship->X + 40, ship->Y + 20);
  p.dead = 1;
  ship->MarkDead();
}

void game_over(TForm1& f) {
  f.DXInput3.Remove(platform::TDXInputState(input_button2));
  explode_ship(f, player1, ship1);
  if (two_players == 1) explode_ship(f, player2, ship2);
  player1.fly_out = 0;
  if (two_players == 1) player2.fly_out = 0;
  screen_timer = 5000;
  game_state = state_game_over;
  f.cdinit();
}

void level_end(TForm1& f) {
  if (screen_timer == 40) {
    f.play_wav(wav_level_exit, 0);
    player1.fly_out = 1;
    if (two_players == 1) player2.fly_out = 1;
  }
  if (screen_timer == 0) {
    player1.fly_out = 0;
    if (two_players == 1) player2.fly_out = 0;
    if (player1_in_play() && ship1) {
      ship1->X = 330;
      ship1->Y = 400;
    }
    if (player2_in_play() && ship2) {
      ship2->X = 400;
      ship2->Y = 400;
    }
    screen_timer = 850;
    f.clear_spriteengine();
    game_state = state_tally;
  }
}

}  // namespace

void TForm1::Game_level() {
  // 1 .. 4: these run on every tick, drawn or not.
  count_player_timers(player1);
  count_player_timers(player2);
  count_down(gain_time1);
  count_down(gain_time2);
  scroll_pos -= 2;
  screen_timer -= 1;
  fill_gauge(fire_count1, player1.fire_delay);
  if (two_players == 1) fill_gauge(fire_count2, player2.fire_delay);
  fill_gauge(bomb_count1, player1.bomb_delay);
  if (two_players == 1) fill_gauge(bomb_count2, player2.bomb_delay);
  energy_cells(*this);
  // 5
  if (!DXDraw.ReadyToDraw()) return;
  // 6 .. 10
  DXSpriteEngine.Engine.MoveSprites(24000);
  clear_under_background(*this);
  DXSpriteEngine.Engine.FreeDeadSprites();
  draw_level_background(*this);
  DXSpriteEngine.Engine.DrawSprites();
  // 11 .. 13
  draw_debug_texts(*this);
  draw_interface();
  draw_boss_bar(*this);
  // 14
  if (use3d) {
    emit_weather(110 - 20 * detail);
    emit_damage_smoke(*this, player1, 150);
    if (two_players == 1) emit_damage_smoke(*this, player2, 150);
    draw_3d();
  }
  // 15, 16
  present_frame(*this);
  DXInput1.PollInput();
  if (two_players == 1) DXInput2.PollInput();
  DXInput3.PollInput();
  // 17: what is created here first moves and shows on the next tick.
  spawn_monsters();
  // 18 .. 20: a game over does not stop the pause or the level end of the same tick.
  if (DXInput3.Has(platform::TDXInputState(input_button2)) || game_lost()) game_over(*this);
  if (DXInput3.Has(platform::TDXInputState(input_button3)) && !run_pause(*this)) return;
  level_end(*this);
}
