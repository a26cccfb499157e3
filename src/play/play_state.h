// The module-level state of the play field: the values every sprite class and the level loop
// share, with their kinds. The frame's state is in frame/globals.h, which includes this file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class tship;

// The spawn parameters: a creator sets them immediately before it creates an enemy, explosion,
// debris or item sprite, whose constructor reads them; a value nobody rewrote keeps what was
// last written.
extern int32_t spawn_kind;
extern int32_t spawn_wave;
extern long double spawn_x, spawn_y;

// The ships of both players. A destroyed or freed ship stays readable through these until the
// next mission start; every reader tests the player's dead flag first.
extern std::shared_ptr<tship> ship1, ship2;

// Fire and bomb gauges, filled by the screen's loop and spent by the ships.
extern int32_t fire_count1, fire_count2, bomb_count1, bomb_count2;
// The credit gain the head-up display shows while its time runs.
extern uint8_t gain_time1, gain_time2;
extern int32_t gain_amount1, gain_amount2;

// Bonus levels and their offer.
extern uint8_t bonus_offer;    // a bonus level is offered in the mission choice
extern uint8_t bonus_spawned;
extern int32_t bonus_kills;
extern uint8_t superbonus;
extern uint8_t bonus_lost;
extern uint8_t flight_pattern;  // the movement pattern of monster rows that name pattern 255
// Bonus level 2: enemies still to come in the current flight and its shape (0..5), the number
// of swarm waves, the members per swarm and the swarms started so far.
extern int32_t flight_left;
extern uint8_t flight_shape;
extern uint8_t bonus_waves, bonus_wave_size, bonus_waves_sent;

// The spawn-table scan.
extern int32_t spawn_first, spawn_last;
// Swarm A (members of kind 14) and swarm B (kind 5).
extern int32_t swarm_a_left, swarm_a_x, swarm_a_dx, swarm_a_to_kill, swarm_a_alive;
extern int32_t swarm_b_left, swarm_b_x, swarm_b_dx, swarm_b_to_kill, swarm_b_alive;

// The boss bar.
extern int32_t boss_energy, boss_energy_max;

// Counters of the mission for the tally.
extern int32_t tally_enemies, tally_waves, tally_energy;
extern uint8_t enemies_shot, waves_cleared;

// The play demo's automatic pilot has chosen a target.
extern uint8_t pilot_has_target;

// TShotKind
enum : uint8_t {
  shot_level0 = 0, shot_level1 = 1, shot_level2 = 2, shot_level3 = 3, shot_drone = 4, shot_bomb = 5,
  shot_laser = 6, shot_pierce = 7, shot_satellite = 8, shot_aimed1 = 9, shot_aimed2 = 10, shot_aimed3 = 11,
  shot_drop1 = 12, shot_drop2 = 13,
};

// TExplosionKind: the first argument of make_explosion.
enum : int32_t {
  explosion_tiny = 0, explosion_small = 1, explosion_medium = 2, explosion_normal = 3, explosion_big = 4,
  explosion_huge = 5,
};

// TBossKind: also the item of dxboss_list drawn.
enum : uint8_t { boss_space = 0, boss_earth = 1 };

// Monster kinds with a role of their own.
enum : uint8_t {
  monster_swarm_b = 5, monster_flight = 8, monster_swarm_a = 14, monster_bonus = 44, monster_escort = 47,
  monster_thief = 84,
};

// TItemKind
enum : uint8_t {
  item_money = 0, item_energy = 1, item_engine = 2, item_armor = 3, item_weapon = 4, item_wings = 5,
  item_laser = 6, item_pierce = 7, item_bombs = 8, item_surprise = 9, item_shields = 10, item_satellite = 11,
  item_turbulence = 12, item_letter1 = 13, item_letter2 = 14, item_letter3 = 15, item_letter4 = 16,
  item_letter5 = 17, item_pill1 = 18, item_pill2 = 19, item_pill3 = 20, item_small_money = 21,
  item_big_money = 22, item_big_energy = 23, item_damage = 24, item_random = 255,
};

// TRank
enum : uint8_t {
  rank_private = 0, rank_officer = 1, rank_captain = 2, rank_colonel = 3, rank_major = 4,
  rank_squadron_leader = 5, rank_chief_marshall = 6,
};
