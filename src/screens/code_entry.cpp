// The code screen: a continue code is typed into the box; Enter on six characters, or Escape,
// reads it. A valid code opens the store of the restored game, any other says "wrong code".
#include <cmath>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "platform/trig.h"
#include "play/level_frame.h"
#include "screens/continue_code.h"

namespace {

// Codes of GetKeyDown.
constexpr uint8_t kNoKey = 43, kEnter = 94, kDelete = 176, kSpace = 32;
// The first and the last position a character may go to; the box holds nine.
constexpr int32_t kFirstPos = 1, kEndPos = 8;

void draw_code_screen(TForm1& f) {
  platform::TDirectDrawSurface& dest = f.DXDraw.BackBuffer();
  dest.FillSurface(0);
  const int bob = static_cast<int>(std::nearbyint(10 * platform::TableSin(scroll_pos)));
  menu_list->Items[2].DrawPattern(dest, 220, 10 + bob, 0);
  choose_list->Items[24].DrawPattern(dest, 300, 540, 0);
  f.DXPutString3m(250, "enter the code");
  f.DXPutString3m(410, code_text);
  // The box goes over the text: its inside is see-through.
  choose_list->Items[21].DrawPattern(dest, 150, 380, 0);
}

// Character `pos` (counted from 1) of the typed code.
void put_char(int32_t pos, char c) {
  if (code_text.size() < size_t(pos)) code_text.resize(size_t(pos), ' ');
  code_text[size_t(pos) - 1] = c;
}

// One key of the typing rhythm: after a key is taken tick_count restarts at 0; the next tick
// without a key lifts it to 6 and keys are read again once it is above 9. So another key comes
// 5 ticks later at the earliest, while a held key is swallowed once by the guard and comes every
// 6 ticks. Returns the key read, after the guard.
uint8_t type_key(TForm1& f) {
  uint8_t k = kNoKey;
  if (tick_count > 9) k = TForm1::GetKeyDown();
  if (k == last_key) {
    k = kNoKey;
    last_key = kNoKey;
  }
  if (k == kDelete && cursor_pos > kFirstPos) {
    f.play_wav(wav_menu_move, 0);
    cursor_pos -= 1;
    put_char(cursor_pos, ' ');
    tick_count = 0;
    last_key = kDelete;
  } else if (k != kEnter && k != kDelete && k != kNoKey && k != kSpace && cursor_pos < kEndPos) {
    f.play_wav(wav_menu_move, 0);
    last_key = k;
    tick_count = 0;
    const char c = (k >= 'A' && k <= 'Z') ? static_cast<char>(k - 'A' + 'a') : static_cast<char>(k);
    put_char(cursor_pos, c);
    cursor_pos += 1;
  }
  if (k == kNoKey && tick_count < 6) tick_count = 6;
  return k;
}

void take_code(TForm1& f) {
  const bool valid = read_continue_code(f);
  f.DXInput3.Remove(platform::TDXInputState(input_button3));
  if (valid) {
    choice_pos = 0;
    cursor_pos = 0;
    active_player = 1;
    intro_timer = 100;
    f.clear_spriteengine();
    game_state = state_store;
  } else {
    // The overlay says "wrong code" and clears the text again.
    code_text = "wrong";
    intro_timer = 50;
    game_state = state_menu;
  }
}

}  // namespace

void TForm1::Game_code() {
  if (code_text.empty()) code_text = std::string(9, ' ');
  scroll_pos -= 2;
  // Counted down for nothing: the screen has no time-out.
  screen_timer -= 1;
  if (!DXDraw.ReadyToDraw()) return;

  draw_code_screen(*this);
  if (use3d) {
    emit_space_weather(100 - 20 * detail);
    draw_3d();
  }
  present_frame(*this);
  DXInput3.PollInput();

  const uint8_t k = type_key(*this);
  if (DXInput3.Has(platform::TDXInputState(input_button2)) || (k == kEnter && TrimBlanks(code_text).size() == 6))
    take_code(*this);
}
