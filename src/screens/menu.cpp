// The main menu: eight stacked entries under the bobbing logo over the earth backdrop, the cursor
// and the selection, and while nobody moves the cursor an attract screen every 500 menu ticks.
#include <cmath>
#include <string>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/trig.h"
#include "play/level_frame.h"
#include "screens/backgrounds.h"

using platform::RandomBelow;

namespace {

// Items of menu_list; y is the entry's top before the bob.
struct TMenuEntry {
  int y, selected, normal;
};
constexpr TMenuEntry kEntries[8] = {
    {150, 34, 41}, {200, 35, 42}, {250, 37, 44}, {300, 39, 46},
    {350, 38, 45}, {400, 36, 43}, {450, 52, 53}, {500, 40, 47},
};
constexpr int32_t kAttractPeriod = 500;

void start_attract_screen(TForm1& f) {
  if (scroll_pos <= 0) scroll_pos = 19200;
  screen_timer = 500;
  switch ((menu_idle / kAttractPeriod) % 5) {
    case 0:
      screen_timer = 4000;
      f.demo_start();
      game_state = state_demo;
      break;
    case 1: game_state = state_scores; break;
    case 2:
      // The set-up writes a time of its own; the demo's length is the menu's.
      f.demo2_start();
      screen_timer = 3000;
      game_state = state_demo2;
      break;
    case 3: {
      screen_timer = 500;
      const int32_t page = 2 + RandomBelow(2);
      hint_page = page;
      game_state = state_hints;
      break;
    }
    default:
      screen_timer = 1500;
      f.clear_spriteengine();
      game_state = state_credits;
      break;
  }
}

void draw_menu(TForm1& f) {
  platform::TDirectDrawSurface& dest = f.DXDraw.BackBuffer();
  // Logo and entries bob together; the bob repeats every 128 ticks as scroll_pos falls by 2.
  const int bob = static_cast<int>(std::nearbyint(platform::TableSin(scroll_pos) * 10));
  menu_list->Items[2].DrawPattern(dest, 220, bob, 0);
  choose_list->Items[24].DrawPattern(dest, 300, 540, 0);
  for (int32_t i = 0; i < 8; ++i) {
    const TMenuEntry& e = kEntries[i];
    menu_list->Items[i == choice_pos ? e.selected : e.normal].DrawPattern(dest, 300, e.y + bob, 0);
  }
}

bool menu_key(TForm1& f, int state) { return f.DXInput3.Has(platform::TDXInputState(state)); }

void remove_from_all(TForm1& f, int state) {
  const auto s = platform::TDXInputState(state);
  f.DXInput1.Remove(s);
  f.DXInput2.Remove(s);
  f.DXInput3.Remove(s);
}

void start_game(TForm1& f, uint8_t players) {
  two_players = players;
  choice_pos = 0;
  f.Game_Start();
  game_state = state_choose;
}

void select_entry(TForm1& f) {
  switch (choice_pos) {
    case 0: start_game(f, 0); break;
    case 1: start_game(f, 1); break;
    case 2:
      screen_timer = 4000;
      cursor_pos = 1;
      code_text = std::string(9, ' ');
      last_key = 43;
      game_state = state_code;
      break;
    case 3:
      screen_timer = 4000;
      cursor_pos = 0;
      game_state = state_options;
      break;
    case 4:
      screen_timer = 1000;
      game_state = state_scores;
      break;
    case 5:
      screen_timer = 1500;
      f.clear_spriteengine();
      game_state = state_credits;
      break;
    case 6:
      screen_timer = 4000;
      f.clear_spriteengine();
      hint_page = 1;
      game_state = state_hints;
      break;
    case 7:
      screen_timer = 1000;
      platform::Application.CloseMainForm();
      break;
    default: break;
  }
}

}  // namespace

void TForm1::Game_menu() {
  menu_idle += 1;
  if (!DXDraw.ReadyToDraw()) return;
  scroll_pos -= 2;
  DXDraw.BackBuffer().FillSurface(0);
  // A selection later in this tick writes game_state again and wins.
  if (menu_idle % kAttractPeriod == 0) start_attract_screen(*this);

  draw_earth_backdrop(*this);
  draw_menu(*this);
  draw_debug_texts(*this);
  if (use3d) {
    emit_falling(100 - 20 * detail, particle_cloud);
    draw_3d();
  }
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  // Up and down in one tick both act: two sounds, and the cursor stays.
  if (P1UP() || P2UP() || menu_key(*this, input_up)) {
    menu_idle = 0;
    play_wav(wav_menu_move, 0);
    choice_pos -= 1;
    remove_from_all(*this, input_up);
  }
  if (P1DOWN() || P2DOWN() || menu_key(*this, input_down)) {
    menu_idle = 0;
    play_wav(wav_menu_move, 0);
    choice_pos += 1;
    remove_from_all(*this, input_down);
  }
  if (choice_pos > 7) choice_pos = 0;
  if (choice_pos < 0) choice_pos = 7;

  if (P1FIRE1() || P2FIRE1() || menu_key(*this, input_button1)) {
    play_wav(wav_menu_select, 0);
    DXInput1.ClearStates();
    DXInput2.ClearStates();
    DXInput3.ClearStates();
    select_entry(*this);
  }
}
