// The level files: a mission's spawn table (300 entries of 24 bytes) and the two tile maps
// (10 columns of 250 rows), read byte for byte in their fixed layouts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TSpawnEntry {
  long double x;        // column units of 80 px; 12.5 or more: a random x
  long double trigger;  // fires when trigger * 80 = scroll_pos + 800
  uint8_t kind;         // monster kind + 1; 0 = empty
  uint8_t wave_no;      // 0 = no wave
};

// Cell (column c, row r) at index 250 * c + r; row 0 is the far end, row 249 the start.
struct TTileMap {
  std::array<uint8_t, 2500> cells;
  uint8_t& at(int c, int r) { return cells[size_t(250 * c + r)]; }
  uint8_t at(int c, int r) const { return cells[size_t(250 * c + r)]; }
};

constexpr size_t kSpawnEntrySize = 24;
constexpr size_t kSpawnTableSize = 300 * kSpawnEntrySize;  // 7200
constexpr size_t kTileMapSize = 2500;

extern std::array<TSpawnEntry, 300> spawn_table;
extern TTileMap back_map, front_map;

// The x87 80-bit extended real of 10 little-endian bytes, and back; exact for every finite value
// (long double is 80-bit on x86-64; elsewhere the decoder computes the value).
long double DecodeExtended(const uint8_t* bytes);
void EncodeExtended(long double v, uint8_t* bytes);

// Decodes 7200 bytes of a spawn file into entries.
void DecodeSpawnTable(const uint8_t* bytes, std::array<TSpawnEntry, 300>& table);

// The level files of the current mission, as the game names them (app_dir first): the spawn
// table by area and mission number, the back map by the parity of earth_area and the front map
// by earth_area mod 3.
std::string spawn_file_name();
std::string back_file_name();
std::string front_file_name();
