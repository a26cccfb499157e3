// The continue code, typed on the code screen key by key with the screen's own rhythm, read
// when Enter or Escape takes it, and the store of the restored game shown when it is valid.
//
// Input: one byte per key: the key is byte mod 42 in the table below, held for 1 + (byte / 42)
// ticks, then released for a tick.
#include <algorithm>

#include "frame/globals.h"
#include "fuzz_entry.h"
#include "fuzz_game.h"

namespace {

constexpr uint8_t kKeys[] = {
    0, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
    'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 13, 46, 8, 32, 27,
};
static_assert(sizeof kKeys == 42);
constexpr size_t kMaxKeys = 24;  // a code is six keys; the rest are for mistakes and deletes

}  // namespace

int fuzz::OneInput(const uint8_t* data, size_t size) {
  fuzz::Game& game = fuzz::Game::Get("[DRAVOST]\nUse3d=1\nFullscreen=0\n");
  game.BeginInput();
  difficulty = 0;
  // As the menu enters the screen.
  screen_timer = 4000;
  cursor_pos = 1;
  code_text = std::string(9, ' ');
  last_key = 43;
  game_state = state_code;

  for (size_t i = 0; i < std::min(size, kMaxKeys) && game_state == state_code; ++i) {
    const uint8_t key = kKeys[data[i] % sizeof kKeys];
    const int hold = 1 + data[i] / sizeof kKeys;
    if (key) game.Key(key, true);
    game.Ticks(hold);
    if (key) game.Key(key, false);
    game.Ticks(1);
  }
  if (game_state != state_code) {
    // The screen the code led to, without the whole overlay before it.
    intro_timer = std::min(intro_timer, 1);
    game.Ticks(3);
  }
  return 0;
}
