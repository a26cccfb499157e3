// The live state of the keyboard by Windows virtual-key code, as the hosts feed it. Besides the
// down state it counts presses, so that a key pressed and released between two polls of an input
// component still counts as pressed once.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class TKeyState {
 public:
  // One physical key going down or up at host time now_ms; several physical keys may share a
  // code (both Shift keys).
  void SetKey(uint8_t vk, bool down, uint64_t now_ms = 0);
  void ReleaseAll();
  bool Down(uint8_t vk) const { return holders_[vk] > 0; }
  uint32_t Presses(uint8_t vk) const { return presses_[vk]; }
  uint64_t LastPressMs(uint8_t vk) const { return last_press_ms_[vk]; }

 private:
  std::array<uint8_t, 256> holders_{};
  std::array<uint32_t, 256> presses_{};
  std::array<uint64_t, 256> last_press_ms_{};
};

// The live state of one joystick: axes -1000..1000 (centre 0), buttons 1..32 as bits 0..31.
struct TJoystickState {
  bool present = false;
  int x = 0, y = 0;
  uint32_t buttons = 0;
  std::array<uint32_t, 32> presses{};
  std::array<uint64_t, 32> last_press_ms{};
};

// How long a press that was already released still counts for an input component that polls
// after it: about two ticks, so a short tap is never lost, while a component that is not polled
// for a while (a screen that reads only the menu keys) never sees presses from long ago.
constexpr uint64_t kRecentPressMs = 40;

// Windows' GetKeyState: the high bit is set while the key is down.
int16_t GetKeyState(int vk);

}  // namespace platform
