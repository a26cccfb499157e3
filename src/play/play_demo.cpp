// The play demo of the attract cycle: a mission of a random area and number with random
// equipment, flown for player 1 by the automatic pilot under a blinking "demo". Its tick is the
// mission's with a rarer bonus monster, no boss, no pause and ways out of its own.
#include <cstdint>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/autopilot.h"
#include "play/level_frame.h"
#include "play/ship.h"
#include "play/spawning.h"

using platform::RandomBelow;

namespace {

void count_down(int32_t& t) {
  if (t > 0) t -= 1;
}

// Player 1's timers, gauges and energy cells; of player 2 only the shield runs down.
void count_timers(TForm1& f) {
  count_down(player1.shield_time);
  count_down(player1.turbulence_time);
  count_down(player1.pierce_time);
  count_down(player2.shield_time);
  if (gain_time1 > 0) gain_time1 -= 1;
  scroll_pos -= 2;
  screen_timer -= 1;
  if (fire_count1 < player1.fire_delay) fire_count1 += 2;
  if (bomb_count1 < player1.bomb_delay) bomb_count1 += 2;
  if (scroll_pos % 420 == 0) {
    if (player1.energy_cells > 0) f.play_wav(wav_cells, 0);
    // Energy can end above the maximum, as in a mission.
    if (player1.energy < player1.max_energy) player1.energy += player1.energy_cells;
  }
}

// The equipment of the demo ship, drawn in this order.
void draw_equipment() {
  TPlayerRec& p = player1;
  p.armor = uint8_t(RandomBelow(4));
  p.autofire = 1;
  p.bombs = uint8_t(RandomBelow(4));
  p.energy_cells = uint8_t(RandomBelow(4));
  p.diagonal_shot = uint8_t(RandomBelow(4));
  p.drones = uint8_t(RandomBelow(3));
  if (p.drones == 1 || p.drones == 2) p.drone_left = 1;
  if (p.drones == 2) p.drone_right = 1;
  p.engine = uint8_t(RandomBelow(4));
  p.rank = uint8_t(RandomBelow(7));
  p.rear_shot = uint8_t(RandomBelow(4));
  p.satellite = uint8_t(RandomBelow(4));
  p.shield_charges = uint8_t(RandomBelow(4));
  // A ship with charges gets a shield level to raise them with; at level 0 a raised shield would
  // last no tick and the pilot would spend every charge at once.
  if (p.shield_charges > 0) p.shield_level = uint8_t(RandomBelow(3) + 1);
  p.tracers = uint8_t(RandomBelow(4));
  p.weapon = uint8_t(RandomBelow(4));
  p.wings = uint8_t(RandomBelow(4));
}

bool key_pressed(TForm1& f) {
  return f.DXInput3.Has(platform::TDXInputState(input_button2)) ||
         f.DXInput3.Has(platform::TDXInputState(input_button1));
}

// A key or the ship's death: back to the menu at once, the ship exploding if it still flies.
// Only the quit state is removed, so an Enter or space still held reaches the menu.
void leave_early(TForm1& f) {
  f.DXInput3.Remove(platform::TDXInputState(input_button2));
  if (player1.dead == 0 && ship1) {
    spawn_kind = 0;
    f.make_explosion(explosion_big, static_cast<long double>(ship1->X) + 40, static_cast<long double>(ship1->Y) + 20);
    player1.dead = 1;
    ship1->MarkDead();
  }
  intro_timer = 50;
  in_space = 0;
  game_state = state_menu;
}

void time_out(TForm1& f) {
  player1.fly_out = 0;
  in_space = 0;
  f.clear_spriteengine();
  intro_timer = 50;
  prev_state = state_demo2;
  game_state = state_menu;
}

}  // namespace

void TForm1::demo2_start() {
  Game_Start();
  two_players = 0;
  platform::Randomize();
  const int32_t area = RandomBelow(2);
  in_space = area == 0 ? 1 : 0;
  const int32_t earth = RandomBelow(9);
  earth_area = uint8_t(earth + 1);
  const int32_t space = RandomBelow(9);
  space_area = uint8_t(space + 1);
  draw_equipment();
  // level_no stays as the last game left it.
  level_start();
}

void TForm1::Game_demo2() {
  count_timers(*this);
  if (!DXDraw.ReadyToDraw()) return;
  DXSpriteEngine.Engine.MoveSprites(24000);
  clear_under_background(*this);
  DXSpriteEngine.Engine.FreeDeadSprites();
  draw_level_background(*this);
  DXSpriteEngine.Engine.DrawSprites();
  draw_debug_texts(*this);
  draw_interface();
  // 50 ticks shown, 50 hidden.
  if (tick_count % 100 < 50) DXPutString2m(100, "demo");
  if (use3d) {
    emit_weather(100 - 20 * detail);
    emit_damage_smoke(*this, player1, 120);
    draw_3d();
  }
  present_frame(*this);
  // The pilot flies: player 1's keys are never polled here.
  DXInput3.PollInput();
  // The demo ends long before scroll_pos could bring the boss.
  spawn_table_scan(100);
  emit_swarms();
  if (scroll_pos % 30 == 0) pilot_check(*this);
  pilot_steer();

  bool left = false;
  if (key_pressed(*this) || player1.energy <= 0) {
    leave_early(*this);
    left = true;
  }
  if (screen_timer == 40) {
    play_wav(wav_level_exit, 0);
    player1.fly_out = 1;
  }
  // A 0 passed on an undrawn tick still ends the demo on the next drawn one; the exit flight
  // keeps to its exact tick.
  if (screen_timer <= 0) time_out(*this);
  if (left) player1.fly_out = 0;
}
