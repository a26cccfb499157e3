// From SDL scancodes (physical key positions) to Windows virtual-key codes.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <cstdint>

namespace platform {

// Up to two virtual keys per physical key: the generic code and, for Shift, Ctrl and Alt, the
// left or right one as well. Unmapped keys give {0, 0}.
struct TVirtualKeys {
  uint8_t primary = 0, secondary = 0;
};

TVirtualKeys VirtualKeysOf(SDL_Scancode scancode);

}  // namespace platform
