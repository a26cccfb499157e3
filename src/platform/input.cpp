#include "platform/input.h"

#include <cstdlib>

#include "platform/host.h"

namespace platform {

bool TDXInput::DeviceDown(int state, bool& pressed) {
  THost& host = CurrentHost();
  const uint64_t now = host.NowMs();
  auto recent = [now](uint64_t at) { return now - at <= kRecentPressMs; };
  bool down = false;
  pressed = false;
  if (Keyboard.Enabled && Keyboard.BindInputStates) {
    const TKeyState& keys = host.Keys();
    for (uint8_t vk : Keyboard.Assigns[state]) {
      if (vk == 0) continue;
      down |= keys.Down(vk);
      pressed |= keys.Presses(vk) != key_presses_seen_[vk] && recent(keys.LastPressMs(vk));
    }
  }
  if (Joystick.Enabled && Joystick.BindInputStates) {
    const TJoystickState js = host.Joystick(Joystick.ID);
    if (js.present) {
      const int dead_x = Joystick.RangeX * Joystick.DeadZoneX / 1000;
      const int dead_y = Joystick.RangeY * Joystick.DeadZoneY / 1000;
      switch (state) {
        case isUp: down |= js.y < -dead_y; break;
        case isDown: down |= js.y > dead_y; break;
        case isLeft: down |= js.x < -dead_x; break;
        case isRight: down |= js.x > dead_x; break;
        default: {
          const int b = state - isButton1;
          down |= (js.buttons >> b) & 1u;
          pressed |= js.presses[size_t(b)] != button_presses_seen_[size_t(b)] && recent(js.last_press_ms[size_t(b)]);
        }
      }
    }
  }
  return down;
}

void TDXInput::PollInput() {
  if (!initialized_) return;
  THost& host = CurrentHost();
  if (ActiveOnly && !host.Active()) return;
  for (int s = 0; s < kInputStateCount; ++s) {
    bool pressed = false;
    const bool held = DeviceDown(s, pressed);
    // A new press since the last poll is an edge even when the key was already down then
    // (released and pressed again in between) or is up again now (a short tap).
    if (pressed || (held && !was_down_.test(s))) {
      states_.set(s);
    } else if (!held && was_down_.test(s)) {
      states_.reset(s);
    }
    was_down_.set(s, held || pressed);
  }
  // Presses up to now have been seen; the next poll looks only at newer ones.
  const TKeyState& keys = host.Keys();
  for (int vk = 0; vk < 256; ++vk) key_presses_seen_[size_t(vk)] = keys.Presses(static_cast<uint8_t>(vk));
  if (Joystick.Enabled) {
    const TJoystickState js = host.Joystick(Joystick.ID);
    button_presses_seen_ = js.presses;
  }
}

void TDXInput::FinalizeInput() {
  initialized_ = false;
  states_.reset();
  was_down_.reset();
}

void TDXInput::InitializeInput() {
  initialized_ = true;
  // Keys already held when the devices are re-created count from now on, not as fresh presses.
  THost& host = CurrentHost();
  const TKeyState& keys = host.Keys();
  for (int vk = 0; vk < 256; ++vk) key_presses_seen_[size_t(vk)] = keys.Presses(static_cast<uint8_t>(vk));
  button_presses_seen_ = host.Joystick(Joystick.ID).presses;
}

}  // namespace platform
