/*
 * Counts holders per key code: with both Shift keys down, releasing one takes 2 to 1 and Down
 * stays true.
 */
#include "platform/key_state.h"

#include "platform/host.h"

namespace platform {

void TKeyState::SetKey(uint8_t vk, bool down, uint64_t now_ms) {
  if (vk == 0) return;
  if (down) {
    if (holders_[vk] < 255) ++holders_[vk];
    ++presses_[vk];
    last_press_ms_[vk] = now_ms;
  } else if (holders_[vk] > 0) {
    // A release that comes after ReleaseAll finds 0 and is ignored instead of wrapping to 255.
    --holders_[vk];
  }
}

void TKeyState::ReleaseAll() { holders_.fill(0); }

int16_t GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return CurrentHost().Keys().Down(static_cast<uint8_t>(vk)) ? static_cast<int16_t>(0x8000) : 0;
}

}  // namespace platform
