// Shared set-up of the items tests: the started game with two plain players, scripted random
// draws, the sounds played, and pixel probes of the back buffer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace items_test {

using Draw = test::rng::Step;
using test::rng::Advance;
using test::rng::Script;
using test::rng::SeedFor;

// A player in play with everything a fresh record would lack: full energy, all equipment at 1.
inline TPlayerRec EquippedPlayer() {
  TPlayerRec r{};
  r.energy = r.max_energy = 240;
  r.engine = r.armor = r.weapon = r.wings = r.satellite = 1;
  r.bombs = 3;
  r.shield_charges = 3;
  r.shield_level = 1;
  return r;
}

// Every field of a record, for comparing records whole.
inline auto Fields(const TPlayerRec& r) {
  return std::tie(r.energy, r.max_energy, r.credit, r.input_device, r.ship_x, r.ship_y, r.name, r.score, r.autofire,
                  r.dead, r.fly_out, r.xtra_laser, r.shield_time, r.pierce_time, r.turbulence_time, r.wings, r.armor,
                  r.tracers, r.weapon, r.engine, r.satellite, r.bombs, r.shield_level, r.shield_charges, r.rear_shot,
                  r.diagonal_shot, r.rank, r.fire_delay, r.bomb_delay, r.energy_cells, r.drones, r.letters,
                  r.drone_left, r.drone_right, r.pills);
}

constexpr uint16_t kBackground = 0x4208;  // a dark grey none of the pictures use as a whole

class ItemsFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    player1 = player2 = EquippedPlayer();
    two_players = 0;
    difficulty = 0;
    level_no = 1;
    gain_time1 = gain_time2 = 0;
    gain_amount1 = gain_amount2 = 0;
    fx_volume = 10;  // the volume of a play is then its offset
    // One play of every wave in order, so that the device's handle of each wave is its index.
    for (int i = 0; i < wave_list->Items.Count(); ++i) wave_list->Items[i].PlayWave(false);
    host.audio.plays.clear();
  }

  // The waves played since the last call, with their volume offsets.
  std::vector<std::pair<int, int>> Sounds() {
    std::vector<std::pair<int, int>> out;
    for (const auto& p : host.audio.plays)
      out.emplace_back(p.handle, static_cast<int>(std::lround(2000 * std::log10(p.volume))));
    host.audio.plays.clear();
    return out;
  }

  platform::TDirectDrawSurface& Screen() { return form().DXDraw.Surface(); }
  void ClearScreen() { Screen().FillSurface(kBackground); }

  // Whether every drawn pixel of the picture's cell, placed at (x, y), is on the screen there.
  bool Shows(const platform::TPictureCollectionItem& pic, int pattern, int x, int y) {
    const platform::TSurfaceView cell = pic.PatternSurface(pattern);
    for (int py = 0; py < pic.CellHeight(); ++py)
      for (int px = 0; px < pic.CellWidth(); ++px) {
        if (!pic.Opaque(pattern, px, py)) continue;
        const int sx = x + px, sy = y + py;
        if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600) continue;
        if (Screen().At(sx, sy) != cell.At(px, py)) return false;
      }
    return true;
  }

  // Whether the rectangle still holds nothing but the background.
  bool Untouched(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (Screen().At(x, y) != kBackground) return false;
    return true;
  }
};

// The sprites of class T in the tree, in creation order.
template <class T>
std::vector<T*> SpritesOf() {
  std::vector<T*> out;
  for (int i = 0; i < RootSprite->ChildCount(); ++i)
    if (auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(s);
  return out;
}

}  // namespace items_test
