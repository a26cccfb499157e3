// The level files: a spawn table and the two tile maps of a mission, read by the mission's
// set-up, then the mission played for a stretch of ticks from a scroll position the input
// chooses, so that its entries are spawned, moved, shot at and drawn, and the spawner tiles fire.
//
// Input: 9 bytes of set-up, then the spawn file (7200 bytes), the back map and the front map
// (2500 bytes each); an input that ends early leaves the files after it short or empty.
//   0  bit 0 space, 1 two players, 2 effects, 3-4 difficulty, 5-6 detail, 7 fire held
//   1  mission number (1 + value mod 10)
//   2  scroll position where the ticks start (2 x (u16 mod 9601), the whole level)
//   4  equipment: weapon, satellite, tracers (2 bits each), drones left and right
//   5  rear shot, diagonal shot, bombs, shield (2 bits each)
//   6  the ship's steering: 2 bits for every 8 ticks
//   7  ticks to run (24 + value mod 64)
//   8  spare
#include <algorithm>
#include <cstring>
#include <string>

#include "frame/globals.h"
#include "fuzz_entry.h"
#include "fuzz_game.h"
#include "play/level_files.h"

namespace {

constexpr size_t kHeader = 9;

// What the input leaves of the part [offset, offset + size) after the header.
std::pair<const uint8_t*, size_t> Part(const uint8_t* data, size_t size, size_t offset, size_t length) {
  const size_t begin = std::min(size, kHeader + offset);
  return {data + begin, std::min(length, size - begin)};
}

void Equip(TPlayerRec& p, uint8_t a, uint8_t b) {
  p.weapon = a & 3;
  p.satellite = (a >> 2) & 3;
  p.tracers = (a >> 4) & 3;
  p.drone_left = (a >> 6) & 1;
  p.drone_right = (a >> 7) & 1;
  p.rear_shot = b & 3;
  p.diagonal_shot = (b >> 2) & 3;
  p.bombs = (b >> 4) & 3;
  p.shield_level = (b >> 6) & 3;
  p.shield_charges = p.shield_level;
}

}  // namespace

int fuzz::OneInput(const uint8_t* data, size_t size) {
  // Effects on at start-up, so the textures are loaded and an input may turn them on.
  fuzz::Game& game = fuzz::Game::Get("[DRAVOST]\nUse3d=1\nFullscreen=0\n");
  TForm1& f = game.form();
  uint8_t h[kHeader] = {};
  std::memcpy(h, data, std::min(size, kHeader));
  game.BeginInput();

  const bool space = h[0] & 1;
  const uint8_t mission = static_cast<uint8_t>(1 + h[1] % 10);
  two_players = (h[0] >> 1) & 1;
  use3d = (h[0] >> 2) & 1;
  difficulty = static_cast<uint8_t>(((h[0] >> 3) & 3) % 3);
  detail = static_cast<uint8_t>(((h[0] >> 5) & 3) % 3);
  const bool fire = h[0] >> 7;

  f.Game_Start();
  in_space = space ? 1 : 0;
  (space ? space_area : earth_area) = mission;
  Equip(player1, h[4], h[5]);
  Equip(player2, h[5], h[4]);
  const auto spawn = Part(data, size, 0, kSpawnTableSize);
  const auto back = Part(data, size, kSpawnTableSize, kTileMapSize);
  const auto front = Part(data, size, kSpawnTableSize + kTileMapSize, kTileMapSize);
  game.WriteFile(std::string("level/") + (space ? "space" : "earth") + "_monster" + std::to_string(mission) + ".lev",
                 spawn.first, spawn.second);
  game.WriteFile("level/back" + std::to_string(earth_area % 2) + ".lev", back.first, back.second);
  game.WriteFile("level/front" + std::to_string(earth_area % 3) + ".lev", front.first, front.second);

  prev_state = 0;
  if (!fuzz::Step([&] { f.level_start(); })) return 0;  // a short file: the set-up stops there
  level_no = mission;
  game_state = state_level;
  scroll_pos = 2 * ((h[2] | h[3] << 8) % 9601);

  const int ticks = 24 + h[7] % 64;
  if (fire) game.Key(32, true);
  for (int t = 0; t < ticks && game_state == state_level; t += 8) {
    const int steer = (h[6] >> (2 * ((t / 8) % 4))) & 3;
    const uint8_t key = steer == 0 ? 37 : steer == 1 ? 39 : steer == 2 ? 38 : 40;
    game.Key(key, true);
    game.Ticks(std::min(8, ticks - t));
    game.Key(key, false);
  }
  if (fire) game.Key(32, false);
  return 0;
}
