// The record of one player, two instances for the whole run.
#pragma once

#include <array>
#include <cstdint>

struct TPlayerRec {
  int32_t energy;
  int32_t max_energy;
  int32_t credit;
  uint8_t input_device;  // TInputDevice
  long double ship_x;    // copy of the ship's position, written by the ship every tick
  long double ship_y;
  std::array<char, 20> name;  // high-score name, padded with character 0
  int32_t score;
  uint8_t autofire;
  uint8_t dead;     // out for the rest of the game
  uint8_t fly_out;  // performing the exit flight
  int32_t xtra_laser;
  int32_t shield_time;
  int32_t pierce_time;
  int32_t turbulence_time;  // reversed controls while above 0
  uint8_t wings;
  uint8_t armor;
  uint8_t tracers;
  uint8_t weapon;
  uint8_t engine;
  uint8_t satellite;
  uint8_t bombs;
  uint8_t shield_level;
  uint8_t shield_charges;
  uint8_t rear_shot;
  uint8_t diagonal_shot;
  uint8_t rank;  // TRank
  uint8_t fire_delay;
  uint8_t bomb_delay;
  uint8_t energy_cells;
  uint8_t drones;
  std::array<uint8_t, 5> letters;
  uint8_t drone_left;
  uint8_t drone_right;
  std::array<uint8_t, 3> pills;
};

// TInputDevice
enum : uint8_t { device_keys1 = 0, device_keys2 = 1, device_joystick = 2 };

extern TPlayerRec player1, player2;
