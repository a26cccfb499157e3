// Setting up a stretch of play: a new game, a mission, a bonus level and the equipment demo.
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/random.h"
#include "play/escorts.h"
#include "play/in_play.h"
#include "play/ship.h"

using platform::NewSprite;

namespace {

// The values of a new game; the device, the ship position copy, the exit-flight flag and the
// per-mission laser, shield and piercing timers are left as they are.
void reset_player(TPlayerRec& p) {
  p.energy = 240;
  p.max_energy = 240;
  p.credit = 0;
  p.name.fill(0);
  p.score = 0;
  p.autofire = 0;
  p.dead = 0;
  p.turbulence_time = 0;
  p.wings = p.armor = p.tracers = p.weapon = p.engine = p.satellite = 0;
  p.bombs = p.shield_level = p.shield_charges = p.rear_shot = p.diagonal_shot = 0;
  p.rank = rank_private;
  p.fire_delay = 48;
  p.bomb_delay = 90;
  p.energy_cells = 0;
  p.drones = 0;
  p.letters.fill(0);
  p.drone_left = p.drone_right = 0;
  p.pills.fill(0);
}

void refill_energy() {
  player1.energy = player1.max_energy;
  if (two_players == 1) player2.energy = player2.max_energy;
}

void set_fire_delays() {
  player1.fire_delay = static_cast<uint8_t>(48 - 2 * player1.weapon);
  if (two_players == 1) player2.fire_delay = static_cast<uint8_t>(48 - 2 * player2.weapon);
}

std::shared_ptr<tship> new_ship(uint8_t player) {
  std::shared_ptr<tship> s = NewSprite<tship>(RootSprite);
  s->player = player;
  return s;
}

// One player's ship in the middle; with two players each in play gets one, left and right.
void create_ships() {
  if (two_players != 1) {
    ship1 = new_ship(0);
    return;
  }
  if (player1.dead == 0) {
    ship1 = new_ship(0);
    ship1->X = 200;
  }
  if (player2.dead == 0) {
    ship2 = new_ship(1);
    ship2->X = 520;
  }
}

void create_drones() {
  if (player1_in_play() && player1.drone_left) NewSprite<TDrone>(RootSprite, uint8_t(1), uint8_t(1));
  if (player2_in_play() && player2.drone_left) NewSprite<TDrone>(RootSprite, uint8_t(1), uint8_t(2));
  if (player1_in_play() && player1.drone_right) NewSprite<TDrone>(RootSprite, uint8_t(2), uint8_t(1));
  if (player2_in_play() && player2.drone_right) NewSprite<TDrone>(RootSprite, uint8_t(2), uint8_t(2));
}

// The satellite takes its owner from active_player, which is set just before it is made.
void create_satellite(const TPlayerRec& p) {
  std::shared_ptr<TSatellite> s = NewSprite<TSatellite>(RootSprite);
  s->orbit = 0;
  s->energy = p.satellite * 150 - 20 * difficulty;
}

void create_satellites() {
  if (player1_in_play() && player1.satellite > 0) {
    active_player = 1;
    create_satellite(player1);
  }
  if (two_players == 1) {
    active_player = 2;
    if (player2_in_play() && player2.satellite > 0) create_satellite(player2);
  }
}

}  // namespace

void TForm1::Game_Start() {
  bonus_offer = 0;
  bonus_spawned = 0;
  set_control();
  space_area = 0;
  earth_area = 0;
  reset_player(player1);
  reset_player(player2);
}

void TForm1::level_start() {
  // 1
  tick_count = 0;
  spawn_first = 0;
  spawn_last = 299;
  boss_energy_max = 0;
  // 2: after a bonus level no number is drawn and the offer stays as it was.
  if (prev_state != state_bonus1 && prev_state != state_bonus2 && prev_state != state_bonus3) {
    bonus_offer = platform::RandomBelow(4) < 3 ? 1 : 0;
  }
  // 3
  bonus_kills = 0;
  bonus_spawned = superbonus = bonus_lost = 0;
  swarm_a_left = swarm_b_left = swarm_a_to_kill = swarm_b_to_kill = swarm_a_alive = swarm_b_alive = 0;
  // 4
  player1.pierce_time = player2.pierce_time = 0;
  player1.xtra_laser = player1.shield_time = 0;
  if (two_players == 1) player2.xtra_laser = player2.shield_time = 0;
  // 5
  particles->expire_all();
  clear_spriteengine();
  // 6, 7
  scroll_pos = 19200;
  tally_enemies = tally_waves = tally_energy = 0;
  enemies_shot = waves_cleared = 0;
  fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 0;
  // 8: a missing level file ends the set-up here.
  load_monster();
  load_back();
  // 9 .. 12
  refill_energy();
  RootSprite->FreeChildren();
  create_ships();
  screen_timer = 1000000;
  // 13 .. 15
  create_drones();
  create_satellites();
  set_fire_delays();
}

void TForm1::bonus_start() {
  in_space = 1;  // every bonus level is played over the stars
  player1.pierce_time = player1.xtra_laser = player1.shield_time = 0;
  player2.pierce_time = player2.xtra_laser = player2.shield_time = 0;
  refill_energy();
  create_ships();
  set_fire_delays();
}

void TForm1::demo_start() {
  pilot_has_target = 0;
  two_players = 0;
  fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 0;
  scroll_pos = 19200;
  RootSprite->FreeChildren();
  // Rank, letters, pills and the timers of pierce, turbulence and the exit flight stay.
  TPlayerRec& p = player1;
  p.dead = 0;
  p.max_energy = p.energy = 240;
  p.credit = 0;
  p.name.fill(0);
  p.score = 0;
  p.autofire = 0;
  p.fire_delay = 48;
  p.bomb_delay = 90;
  p.engine = p.armor = p.weapon = p.wings = p.rear_shot = p.diagonal_shot = p.satellite = 0;
  p.energy_cells = p.drones = p.drone_left = p.drone_right = p.tracers = 0;
  p.bombs = p.shield_level = p.shield_charges = 0;
  p.xtra_laser = 0;
  p.shield_time = 0;
  ship1 = new_ship(0);
}
