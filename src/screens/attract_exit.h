// The way out that the credits and the equipment demo share: back, or fire of either player, or
// the screen's time running out returns to the menu after a short overlay.
#pragma once

#include <cstdint>

class TForm1;

// Whether the menu keys' back state or either player's fire is set, as the last poll left them.
bool attract_exit_pressed(TForm1& f);
// Removes the presses that may have ended the screen and hands over to the menu, which shows the
// earth backdrop under its overlay; `own_state` becomes prev_state.
void leave_to_menu(TForm1& f, uint8_t own_state);
