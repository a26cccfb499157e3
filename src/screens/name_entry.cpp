// Name entry after a game: whoever reached the high-score table types a name of up to 20
// characters, player 1 first in a two-player game; then the table follows.
#include <algorithm>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "play/level_frame.h"
#include "screens/name_turn.h"

namespace {

// Key codes of the key reader.
constexpr uint8_t kNoKey = 43, kEnter = 94, kDelete = 176;
constexpr int32_t kNameLength = 20;

void go_to_table() {
  in_space = 0;
  intro_timer = 100;
  screen_timer = 600;
  game_state = state_scores;
}

void draw_screen(TForm1& f) {
  platform::TDirectDrawSurface& dest = f.DXDraw.BackBuffer();
  dest.FillSurface(0);
  for (int c = 0; c <= 9; ++c)
    for (int r = 0; r <= 8; ++r) menu_list->Items[3].DrawPattern(dest, 80 * c, 80 * r, 0);
  const int32_t score = active_player == 2 ? player2.score : player1.score;
  f.DXPutString3m(50, "your score");
  f.DXPutString3m(100, std::to_string(score));
  f.DXPutString3m(250, "player " + std::to_string(active_player));
  f.DXPutString3m(350, "enter your name");
  choose_list->Items[21].DrawPattern(dest, 150, 400, 0);
  const std::array<char, 20>& name = player1.name;
  f.DXPutString3m(430, std::string(name.begin(), std::find(name.begin(), name.end(), '\0')));
}

// The key of this tick, if any. After a taken key the clock restarts at 0, is raised to 6 on the
// next tick without one and keys are read again above 9: a different key is taken 5 ticks after
// the last at the earliest, and a held key every 6 ticks, the guard swallowing it once between.
uint8_t read_key() {
  uint8_t k = kNoKey;
  if (tick_count > 9) k = TForm1::GetKeyDown();
  if (k == last_key) {
    k = kNoKey;
    last_key = kNoKey;
  }
  return k;
}

void type_key(TForm1& f, uint8_t k) {
  std::array<char, 20>& name = player1.name;
  // The position is checked against the buffer as well, whatever another screen left in it.
  if (k == kDelete && cursor_pos > 0 && cursor_pos <= kNameLength) {
    f.play_wav(wav_menu_move, 0);
    cursor_pos -= 1;
    last_key = kDelete;
    name[size_t(cursor_pos)] = ' ';  // a blank, not the padding: it shows and is stored
    tick_count = 0;
  } else if (k != kEnter && k != kDelete && k != kNoKey && cursor_pos >= 0 && cursor_pos < kNameLength) {
    f.play_wav(wav_menu_move, 0);
    tick_count = 0;
    last_key = k;
    name[size_t(cursor_pos)] = static_cast<char>(k >= 'A' && k <= 'Z' ? k - 'A' + 'a' : k);
    cursor_pos += 1;
  }
  if (k == kNoKey && tick_count < 6) tick_count = 6;
}

void confirm_name(TForm1& f) {
  f.DXInput3.Remove(platform::TDXInputState(input_button3));
  f.score_in();
  if (two_players != 1) {
    go_to_table();
  } else {
    // The overlay between the turns tells the next player's result.
    active_player += 1;
    f.DXInput3.ClearStates();
    f.DXInput2.ClearStates();
    f.DXInput1.ClearStates();
    cursor_pos = 0;
    intro_timer = 150;
  }
  player1.name.fill('\0');
  if (two_players == 1 && active_player == 3) go_to_table();
}

}  // namespace

void TForm1::edit_name() {
  scroll_pos -= 2;
  // Tested before the display, so the screen ends on every tick nobody has a turn.
  const uint8_t turn = player_with_turn();
  if (turn == 0) {
    go_to_table();
    return;
  }
  active_player = turn;
  if (!DXDraw.ReadyToDraw()) return;
  draw_screen(*this);
  present_frame(*this);
  DXInput3.PollInput();

  const uint8_t k = read_key();
  type_key(*this, k);
  // Escape confirms what has been typed; it does not skip the entry.
  if (DXInput3.Has(platform::TDXInputState(input_button2)) || k == kEnter) confirm_name(*this);
}
