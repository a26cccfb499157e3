/*
 * Gives the play field's shared variables their one definition; having static storage, the numbers
 * start at zero and both ship pointers empty, before any mission code runs.
 */
#include "play/play_state.h"

#include "play/level_files.h"
#include "play/ship.h"

int32_t spawn_kind;
int32_t spawn_wave;
long double spawn_x, spawn_y;

// Shared ownership keeps a ship's object alive here after other holders let go, so non-null does
// not mean in play.
std::shared_ptr<tship> ship1, ship2;

int32_t fire_count1, fire_count2, bomb_count1, bomb_count2;
uint8_t gain_time1, gain_time2;
int32_t gain_amount1, gain_amount2;

uint8_t bonus_offer;
uint8_t bonus_spawned;
int32_t bonus_kills;
uint8_t superbonus;
uint8_t bonus_lost;
uint8_t flight_pattern;
int32_t flight_left;
uint8_t flight_shape;
uint8_t bonus_waves, bonus_wave_size, bonus_waves_sent;

int32_t spawn_first, spawn_last;
int32_t swarm_a_left, swarm_a_x, swarm_a_dx, swarm_a_to_kill, swarm_a_alive;
int32_t swarm_b_left, swarm_b_x, swarm_b_dx, swarm_b_to_kill, swarm_b_alive;

int32_t boss_energy, boss_energy_max;

int32_t tally_enemies, tally_waves, tally_energy;
uint8_t enemies_shot, waves_cleared;

uint8_t pilot_has_target;

std::array<TSpawnEntry, 300> spawn_table;
TTileMap back_map, front_map;
