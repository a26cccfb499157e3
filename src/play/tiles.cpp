// The two tile layers of the earth missions: the back layer at the speed of the scroll and the
// front layer 1.2 times as fast, whose spawner tiles release ground enemies just out of sight.
#include <cstdint>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/coordinates.h"
#include "play/level_files.h"
#include "play/monster.h"

namespace {

constexpr int kColumns = 10;
constexpr int kLastRow = 249;

// Pattern 0 of item `index` of `list`; an item past the end of the list draws nothing.
void draw_tile(platform::TDXImageList* list, int index, int x, int y) {
  if (list == nullptr || index < 0 || index >= list->Items.Count()) return;
  list->Items[index].DrawPattern(Form1->DXDraw.BackBuffer(), x, y, 0);
}

void draw_back_tile(uint8_t v, int x, int y) {
  if (v >= 1 && v <= 49) draw_tile(back_list, v - 1, x, y);
  else if (v >= 51) draw_tile(back2_list, v - 51, x, y);
}

void draw_front_tile(uint8_t v, int x, int y) {
  if (v >= 1 && v <= 19) draw_tile(front_list, v - 1, x, y);
  else if (v >= 101) draw_tile(front_list, v - 101, x, y);
}

// The monster kind a front tile releases, or -1 for a tile that releases none.
int spawner_kind(uint8_t v) {
  switch (v) {
    case 10: return 52;
    case 11: return 53;
    case 13: return 56;
    case 14: return 59;
    case 16: return 57;
    default: return -1;
  }
}

}  // namespace

void TForm1::draw_tiles(int32_t x, int32_t y) {
  // The layer goes no further than row 1 at the top of the screen.
  if (y > -80) y = -80;
  const int32_t k = -(y / 80);
  for (int32_t r = k; r <= k + 8; ++r) {
    if (r > kLastRow) break;
    for (int c = 0; c < kColumns; ++c) {
      draw_back_tile(back_map.at(c, r), 80 * c + x, 80 * r + y);
    }
  }
}

void TForm1::draw_tiles2(long double x, long double y) {
  if (!(y >= -19600)) return;
  const int32_t q = platform::RoundCoordinate(y) / 80;
  const bool fires = game_state == state_level || game_state == state_demo2;
  for (int32_t r = -1 - q; r <= 8 - q; ++r) {
    if (r <= 0 || r > kLastRow) continue;
    for (int c = 0; c < kColumns; ++c) {
      uint8_t& tile = front_map.at(c, r);
      const uint8_t v = tile;
      const int32_t px = platform::RoundCoordinate(80 * c + x);
      const int32_t py = platform::RoundCoordinate(80 * r + y);
      draw_front_tile(v, px, py);
      const int kind = spawner_kind(v);
      if (fires && kind >= 0) {
        spawn_y = py;
        spawn_x = px;
        spawn_kind = kind;
        platform::NewSprite<tmonster>(RootSprite);
        // A fired spawner keeps its picture and fires no more until the map is read again.
        tile = static_cast<uint8_t>(v + 100);
      }
    }
  }
}
