// Bonus level 2: swarms and flights of enemies cross the screen; every kill counts, and when the
// level ends each player receives 10 credit per kill. A touch of an enemy or an enemy shot ends
// it at once, with that reward too (in the ship's collision handler).
#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/bonus_frame.h"
#include "play/monster.h"
#include "play/star.h"

using platform::RandomBelow;

namespace {

constexpr int32_t kSwarmWave = 254;

void fill_gauge(int32_t& gauge, uint8_t limit) {
  if (gauge < limit) gauge += 2;
}

// Once every wave has been sent, the level has 150 ticks left at most.
void cut_short_after_last_wave() {
  if (bonus_waves_sent >= bonus_waves && screen_timer > 150) screen_timer = 150;
}

// A swarm starts only while its last one is gone; one more than bonus_waves can start, while
// the last 150 ticks run.
bool start_swarm(int32_t& left, int32_t& to_kill, int32_t& alive, int32_t& x, int32_t& dx, int32_t phase,
                 int32_t spread) {
  if (alive != 0 || tick_count % 300 != phase || bonus_waves_sent > bonus_waves) return false;
  bonus_waves_sent += 1;
  cut_short_after_last_wave();
  left = to_kill = alive = bonus_wave_size;
  const int32_t rx = RandomBelow(640);
  x = 40 + rx;
  const int32_t rdx = RandomBelow(2 * spread + 1);
  dx = rdx - spread;
  return true;
}

void start_swarms() {
  if (start_swarm(swarm_a_left, swarm_a_to_kill, swarm_a_alive, swarm_a_x, swarm_a_dx, 0, 1)) return;
  start_swarm(swarm_b_left, swarm_b_to_kill, swarm_b_alive, swarm_b_x, swarm_b_dx, 150, 2);
}

std::shared_ptr<tmonster> send_swarm_member(int32_t& left, int32_t kind, int32_t x) {
  left -= 1;
  spawn_wave = kSwarmWave;
  const std::shared_ptr<tmonster> m = send_monster(kind, x, -79);
  bonus_spawned += 1;
  return m;
}

// A member every 25 ticks while its swarm is not complete.
void send_swarm_members() {
  if (swarm_a_left > 0 && scroll_pos % 25 == 0) {
    send_swarm_member(swarm_a_left, monster_swarm_a, swarm_a_x)->move_p = swarm_a_dx;
  }
  if (swarm_b_left > 0 && scroll_pos % 25 == 0) {
    const std::shared_ptr<tmonster> m = send_swarm_member(swarm_b_left, monster_swarm_b, swarm_b_x);
    m->move_p = swarm_b_dx;
    // A swarm flying straight down is spread out by its members' order.
    m->move_q = swarm_b_dx != 0 ? swarm_b_dx : swarm_b_to_kill / 2 - swarm_b_left;
  }
}

void start_flight() {
  if (flight_left != 0 || scroll_pos % 200 != 0) return;
  flight_left = 4 + RandomBelow(5);
  flight_shape = static_cast<uint8_t>(RandomBelow(6));
}

// The member of a flight with n members still to come after it; flight members keep the wave
// number that spawn_wave last held.
void send_flight_member() {
  if (screen_timer <= 100 || screen_timer % 55 != 0 || flight_left <= 0) return;
  flight_left -= 1;
  bonus_spawned += 1;
  const int32_t n = flight_left;
  switch (flight_shape) {
    case 0:
      flight_pattern = 20;
      send_monster(monster_flight, -79, 20 * n);
      break;
    case 1:
      flight_pattern = 21;
      send_monster(monster_flight, 800, 20 * n);
      break;
    case 2:
      flight_pattern = 33;
      send_monster(monster_flight, 400 + 50 * n, -79);
      break;
    case 3:
      flight_pattern = 34;
      send_monster(monster_flight, 400 - 50 * n, -79);
      break;
    case 4: {
      flight_pattern = 36;
      const int32_t rx = RandomBelow(400);
      const std::shared_ptr<tmonster> m = send_monster(monster_flight, 600 - rx, -79);
      const int32_t rp = RandomBelow(5);
      m->move_p = rp - 2;
      break;
    }
    default: {
      flight_pattern = 3;
      const int32_t rx = RandomBelow(720);
      send_monster(monster_flight, rx, -79);
      break;
    }
  }
}

void pay_kills() {
  player1.credit += 10 * bonus_kills;
  if (two_players == 1) player2.credit += 10 * bonus_kills;
}

}  // namespace

void TForm1::game_bonus2() {
  count_shield_times();
  screen_timer -= 1;
  scroll_pos -= 2;
  // Player 2's gauges fill in one-player games too; no ship can launch a bomb here.
  fill_gauge(fire_count1, player1.fire_delay);
  fill_gauge(fire_count2, player2.fire_delay);
  fill_gauge(bomb_count1, player1.bomb_delay);
  fill_gauge(bomb_count2, player2.bomb_delay);
  if (!DXDraw.ReadyToDraw()) return;

  begin_bonus_frame(*this);
  if (scroll_pos % (6 - detail) == 0) platform::NewSprite<tstar>(RootSprite);
  // The sprites pass over the head-up display.
  draw_interface();
  DXSpriteEngine.Engine.DrawSprites();
  cut_short_after_last_wave();
  start_swarms();
  send_swarm_members();
  start_flight();
  send_flight_member();
  end_bonus_frame(*this);

  if (!bonus_game_over_and_pause(*this)) return;
  // Tested on drawn ticks only, so a countdown that passed 0 undrawn ends on the next drawn tick.
  if (screen_timer < 0) {
    leave_bonus_level(*this, state_bonus2);
    pay_kills();
  }
}
