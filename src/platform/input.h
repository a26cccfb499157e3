// The input components: a set of 36 input states per component, latched on edges from the
// keyboard (three virtual-key slots per state) and a joystick.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/key_state.h"

namespace platform {

// The 36 states: four directions, then buttons 1..32.
enum TDXInputState : int {
  isUp, isDown, isLeft, isRight,
  isButton1, isButton2, isButton3, isButton4, isButton5, isButton6, isButton7, isButton8,
  isButton9, isButton10, isButton11, isButton12, isButton13, isButton14, isButton15, isButton16,
  isButton17, isButton18, isButton19, isButton20, isButton21, isButton22, isButton23, isButton24,
  isButton25, isButton26, isButton27, isButton28, isButton29, isButton30, isButton31, isButton32,
};
constexpr int kInputStateCount = 36;

using TDXInputStates = std::bitset<kInputStateCount>;

struct TKeyboard {
  bool Enabled = true;
  bool BindInputStates = true;
  // Assigns[state][slot]: virtual-key codes, 0 = no key.
  std::array<std::array<uint8_t, 3>, kInputStateCount> Assigns{};
};

struct TJoystick {
  bool Enabled = false;
  bool BindInputStates = true;
  int ID = 1;
  int DeadZoneX = 50, DeadZoneY = 50, DeadZoneZ = 50;  // out of Range
  int RangeX = 1000, RangeY = 1000, RangeZ = 1000;
  bool AutoCenter = false;
};

class TDXInput {
 public:
  TKeyboard Keyboard;
  TJoystick Joystick;
  bool ActiveOnly = true;
  bool UseDirectInput = true;

  // The current set; changes only when polled and when the game removes handled states.
  const TDXInputStates& States() const { return states_; }
  bool Has(TDXInputState s) const { return states_.test(s); }
  void Remove(TDXInputState s) { states_.reset(s); }
  void ClearStates() { states_.reset(); }

  // Reads the enabled devices: a state is added when one of its keys or buttons goes down
  // (a press and release since the last poll counts too) and removed when they are all up.
  // A removed state thus stays off while its key is held. With ActiveOnly nothing is read while
  // the application is inactive.
  void PollInput();

  // Release and re-create the devices (after changing Enabled, ID or Assigns): every state
  // starts afresh, as after a new device.
  void FinalizeInput();
  void InitializeInput();
  bool Initialized() const { return initialized_; }

 private:
  bool DeviceDown(int state, bool& pressed_since_poll);
  TDXInputStates states_;
  TDXInputStates was_down_;
  std::array<uint32_t, 256> key_presses_seen_{};
  std::array<uint32_t, 32> button_presses_seen_{};
  bool initialized_ = true;
};

}  // namespace platform
