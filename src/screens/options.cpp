// The options screen: six rows over the earth backdrop, the whole screen but the backdrop bobbing.
// Fire steps the selected row's value through its cycle; the last row, Escape and the time-out go
// back to the menu. Nothing is saved: the values last until the program ends.
#include <cmath>
#include <cstdint>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "platform/trig.h"
#include "play/level_frame.h"

namespace {

constexpr int32_t kRows = 6;
enum : int32_t { row_detail, row_difficulty, row_player1, row_player2, row_volume, row_back };

struct TOptionRow {
  int y;
  const char* label;
};
constexpr TOptionRow kRowTable[kRows] = {
    {190, "detail"},        {250, "difficulty"},      {310, "player1 input"},
    {370, "player2 input"}, {440, "sound fx volume"}, {500, "back to main"},
};
constexpr int kLabelX = 40, kValueX = 460;
constexpr const char* kDetailLabels[] = {"low", "medium", "high"};
constexpr const char* kDifficultyLabels[] = {"easy", "medium", "hard"};

// The menu_list picture of an input device, or -1 for a value that is none.
int device_picture(uint8_t device) {
  switch (device) {
    case device_keys1: return 56;
    case device_keys2: return 57;
    case device_joystick: return 54;
    default: return -1;
  }
}

uint8_t next_device(uint8_t device) {
  if (device == device_keys1) return device_keys2;
  if (device == device_keys2) return device_joystick;
  return device_keys1;
}

// A value past the end of its cycle steps back to the start.
void step(uint8_t& value, uint8_t last) {
  value += 1;
  if (value > last) value = 0;
}

void draw_label(TForm1& f, uint8_t value, const char* const (&labels)[3], int y) {
  if (value <= 2) f.DXPutString3(kValueX, y, labels[value]);
}

void draw_device(TForm1& f, uint8_t device, int x, int y) {
  const int item = device_picture(device);
  if (item >= 0) menu_list->Items[size_t(item)].DrawPattern(f.DXDraw.BackBuffer(), x, y, 0);
}

void draw_volume_bar(TForm1& f, int bob) {
  // Raw pixel values: only their low 16 bits reach the 16-bit back buffer, so the frame is black
  // (0xFF0000 leaves 0) and the bar blue. At volume 0 the bar's rectangle is empty.
  constexpr uint16_t kFrame = static_cast<uint16_t>(16711680u), kBar = 255;
  platform::TDirectDrawSurface& dest = f.DXDraw.BackBuffer();
  dest.FillRectangle({80, 484 + bob, 360, 491 + bob}, kFrame);
  dest.FillRectangle({80, 485 + bob, 60 + 30 * fx_volume, 490 + bob}, kBar);
}

void draw_options(TForm1& f) {
  const int bob = static_cast<int>(std::nearbyint(10 * platform::TableSin(scroll_pos)));
  platform::TDirectDrawSurface& dest = f.DXDraw.BackBuffer();
  dest.FillSurface(0);
  draw_water(f);
  f.draw_tiles(0, -scroll_pos);
  menu_list->Items[0].DrawPattern(dest, 0, 190 + 60 * cursor_pos + bob, anim_frame);
  menu_list->Items[2].DrawPattern(dest, 220, 10 + bob, 0);
  // The front layer passes over the marker and the logo.
  f.draw_tiles2(0, -static_cast<long double>(scroll_pos) * 1.2L);
  for (const TOptionRow& r : kRowTable) f.DXPutString3(kLabelX, r.y + bob, r.label);
  draw_label(f, detail, kDetailLabels, kRowTable[row_detail].y + bob);
  draw_label(f, difficulty, kDifficultyLabels, kRowTable[row_difficulty].y + bob);
  draw_device(f, player1.input_device, 630, 305 + bob);
  draw_device(f, player2.input_device, 630, 370 + bob);
  draw_volume_bar(f, bob);
}

bool menu_has(TForm1& f, int state) { return f.DXInput3.Has(platform::TDXInputState(state)); }

void remove_from_all(TForm1& f, int state) {
  const auto s = platform::TDXInputState(state);
  f.DXInput1.Remove(s);
  f.DXInput2.Remove(s);
  f.DXInput3.Remove(s);
}

void back_to_menu() {
  in_space = 0;
  menu_idle = 0;
  game_state = state_menu;
}

void change_row() {
  switch (cursor_pos) {
    case row_detail: step(detail, detail_high); break;
    case row_difficulty: step(difficulty, difficulty_hard); break;
    case row_player1: player1.input_device = next_device(player1.input_device); break;
    case row_player2: player2.input_device = next_device(player2.input_device); break;
    case row_volume: step(fx_volume, 10); break;
    // New devices wait for the next game start here: no set_control.
    case row_back: back_to_menu(); break;
    default: break;
  }
}

}  // namespace

void TForm1::Game_options() {
  screen_timer -= 1;
  scroll_pos -= 2;
  if (!DXDraw.ReadyToDraw()) return;
  draw_options(*this);
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  // Up, down and fire each act once per tick, in this order: one tick may move and change.
  if (P1UP() || P2UP() || menu_has(*this, input_up)) {
    screen_timer = 1500;
    cursor_pos -= 1;
    remove_from_all(*this, input_up);
    if (cursor_pos < 0) cursor_pos = kRows - 1;
    play_wav(wav_menu_move, 0);
  }
  if (P1DOWN() || P2DOWN() || menu_has(*this, input_down)) {
    screen_timer = 1500;
    cursor_pos += 1;
    remove_from_all(*this, input_down);
    if (cursor_pos > kRows - 1) cursor_pos = 0;
    play_wav(wav_menu_move, 0);
  }
  if (P1FIRE1() || P2FIRE1() || menu_has(*this, input_button1)) {
    play_wav(wav_menu_select, 0);
    screen_timer = 2000;
    remove_from_all(*this, input_button1);
    change_row();
  }
  if (menu_has(*this, input_button2) || screen_timer <= 0) {
    DXInput3.Remove(platform::TDXInputState(input_button2));
    set_control();
    back_to_menu();
  }
}
