// From SDL keys to Windows virtual-key codes.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include <cstdint>

namespace platform {

// Up to two virtual keys per physical key: the generic code and, for Shift, Ctrl and Alt, the
// left or right one as well. Unmapped keys give {0, 0}.
struct TVirtualKeys {
  uint8_t primary = 0, secondary = 0;
};

// Letters follow the active keyboard layout, as virtual-key codes do: the key labelled Z (its
// keycode) is 'Z' wherever it lies. Every other key goes by its position (scancode): digits,
// arrows, function keys, punctuation. A letter position whose label is no letter gets the code
// of that label where it is punctuation with a code of its own (the ',' of an AZERTY keyboard is
// 188), else its letter by position (layouts of other alphabets).
TVirtualKeys VirtualKeysOf(SDL_Scancode scancode, SDL_Keycode keycode);

}  // namespace platform
