// Each player's control states, with reversed controls applied while the player's turbulence
// time runs, and the key reader of the text-entry screens.
#include "frame/form.h"
#include "frame/globals.h"
#include "platform/key_state.h"
#include "platform/vk_codes.h"

using platform::TDXInput;
using platform::TDXInputState;

namespace {

// Asks for the opposite direction while turbulence_time is above 0. With player1.turbulence_time
// at 5, P1UP tests input_down; at 0 it tests input_up. The fire and shield queries bypass this
// helper, so turbulence never changes them.
bool Query(const TDXInput& in, const TPlayerRec& p, int normal, int reversed) {
  return in.Has(static_cast<TDXInputState>(p.turbulence_time > 0 ? reversed : normal));
}

}  // namespace

bool TForm1::P1UP() { return Query(DXInput1, player1, input_up, input_down); }
bool TForm1::P1DOWN() { return Query(DXInput1, player1, input_down, input_up); }
bool TForm1::P1LEFT() { return Query(DXInput1, player1, input_left, input_right); }
bool TForm1::P1RIGHT() { return Query(DXInput1, player1, input_right, input_left); }
bool TForm1::P1FIRE1() { return DXInput1.Has(static_cast<TDXInputState>(input_button1)); }
// The second fire button is input_button3, not input_button2, which is the shield. BindKeySet
// assigns the keys in the same way, so the two must change together.
bool TForm1::P1FIRE2() { return DXInput1.Has(static_cast<TDXInputState>(input_button3)); }
bool TForm1::P1SHIELD1() { return DXInput1.Has(static_cast<TDXInputState>(input_button2)); }
bool TForm1::P2UP() { return Query(DXInput2, player2, input_up, input_down); }
bool TForm1::P2DOWN() { return Query(DXInput2, player2, input_down, input_up); }
bool TForm1::P2LEFT() { return Query(DXInput2, player2, input_left, input_right); }
bool TForm1::P2RIGHT() { return Query(DXInput2, player2, input_right, input_left); }
bool TForm1::P2FIRE1() { return DXInput2.Has(static_cast<TDXInputState>(input_button1)); }
bool TForm1::P2FIRE2() { return DXInput2.Has(static_cast<TDXInputState>(input_button3)); }
bool TForm1::P2SHIELD1() { return DXInput2.Has(static_cast<TDXInputState>(input_button2)); }

// Reports one key per call, the first one found held in a fixed order, and 43 when none is. With A
// and Z both held the result is Z, since the letters are tried downwards.
uint8_t TForm1::GetKeyDown() {
  auto down = [](int vk) { return (platform::GetKeyState(vk) & 0x8000) != 0; };
  if (down(platform::vk::kReturn)) return 94;
  if (down(platform::vk::kDelete) || down(platform::vk::kBack)) return 176;
  if (down(platform::vk::kSpace)) return 32;
  // Virtual-key codes of digits and letters equal their ASCII capitals, so the code serves as the
  // character too.
  for (int c = '9'; c >= '0'; --c)
    if (down(c)) return static_cast<uint8_t>(c);
  for (int c = 'Z'; c >= 'A'; --c)
    if (down(c)) return static_cast<uint8_t>(c);
  return 43;
}
