#include "screens/attract_exit.h"

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"

bool attract_exit_pressed(TForm1& f) {
  return f.DXInput3.Has(platform::TDXInputState(input_button2)) || f.P1FIRE1() || f.P2FIRE1();
}

void leave_to_menu(TForm1& f, uint8_t own_state) {
  // The menu keys' select state stays: a fire key that is also the select key and is still held
  // counts as a selection on the menu's first poll.
  f.DXInput1.Remove(platform::TDXInputState(input_button1));
  f.DXInput2.Remove(platform::TDXInputState(input_button1));
  f.DXInput3.Remove(platform::TDXInputState(input_button2));
  prev_state = own_state;
  intro_timer = 50;
  in_space = 0;
  game_state = state_menu;
}
