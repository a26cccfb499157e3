// The small interface behind which the two hosts sit: the SDL host (a real window, keyboard,
// joysticks, audio) and the headless host for tests. Game code cannot tell them apart.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio_device.h"
#include "platform/key_state.h"

namespace platform {

struct TDisplayMode {
  int width = 800, height = 600;
  bool full_screen = true;
  int display_index = 0;  // which of the host's displays (the display driver)
};

class THost {
 public:
  virtual ~THost() = default;

  // The main form's window: created when the form is, before its start-up runs, so that a
  // failed start-up still leaves a window to close.
  virtual void CreateWindow(const std::string& caption) = 0;
  // Sets the display mode of the window (display initialisation); throws EDisplayError.
  virtual void OpenDisplay(const TDisplayMode& mode) = 0;
  virtual void CloseDisplay() = 0;
  virtual void ShowWindow() = 0;
  virtual void DestroyWindow() = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  // Shows a finished frame of width x height RGB565 pixels.
  virtual void Present(const uint16_t* pixels, int width, int height) = 0;

  // Handles pending window events; returns false once the window has been asked to close.
  virtual bool PumpEvents() = 0;
  virtual bool Active() const = 0;
  virtual uint64_t NowMs() = 0;
  virtual void SleepMs(int ms) = 0;
  virtual uint32_t ClockSeed() = 0;

  virtual int DisplayCount() = 0;
  virtual std::string DisplayName(int index) = 0;

  virtual TKeyState& Keys() = 0;
  virtual TJoystickState Joystick(int id) = 0;
  // The audio output, or nullptr when none could be opened.
  virtual TAudioDevice* Audio() = 0;

  virtual void ShowError(const std::string& message) = 0;
};

// The host the program runs on; set once before the application starts.
THost& CurrentHost();
void SetCurrentHost(THost* host);

}  // namespace platform
