// The display component: the option set and display settings the game sets before initialising
// it, the 800 x 600 RGB565 back buffer every frame is drawn into, and presenting that frame.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {

enum TDXDrawOption {
  doFullScreen, doNoWindowChange, doAllowReboot, doWaitVBlank, doAllowPalette256, doSystemMemory,
  doStretch, doCenter, doFlip, do3D, doDirectX7Mode, doRetainedMode, doHardware, doSelectDriver, doZBuffer,
};

class TDXDrawOptions {
 public:
  TDXDrawOptions() = default;
  TDXDrawOptions(std::initializer_list<TDXDrawOption> opts) {
    for (auto o : opts) bits_ |= Bit(o);
  }
  bool Has(TDXDrawOption o) const { return (bits_ & Bit(o)) != 0; }
  TDXDrawOptions operator+(TDXDrawOption o) const { return FromBits(bits_ | Bit(o)); }
  TDXDrawOptions operator-(TDXDrawOption o) const { return FromBits(bits_ & ~Bit(o)); }
  bool operator==(const TDXDrawOptions&) const = default;
  std::string ToString() const;

 private:
  static uint32_t Bit(TDXDrawOption o) { return 1u << static_cast<unsigned>(o); }
  static TDXDrawOptions FromBits(uint32_t b) {
    TDXDrawOptions r;
    r.bits_ = b;
    return r;
  }
  uint32_t bits_ = 0;
};

// Display.BitCount: only 8, 16, 24 and 32 are accepted; anything else raises the display error.
class TBitCount {
 public:
  TBitCount& operator=(int v) { return Set(v); }
  // The same, with the error saying where the value came from (a setting and its file).
  TBitCount& Set(int v, const std::string& source = {});
  operator int() const { return value_; }

 private:
  int value_ = 16;
};

// Cursor: the mouse cursor over the display; -1 hides it. Assigning applies it at once.
class TCursor {
 public:
  TCursor& operator=(int v);
  operator int() const { return value_; }

 private:
  int value_ = 0;
};

struct TDisplaySettings {
  int Width = 800, Height = 600;
  TBitCount BitCount;
};

struct TDisplayDriverEntry {
  std::string Description;
  int Guid;  // the host's display index stands in for the driver's identity
};

class TDXDraw {
 public:
  TDXDraw();

  TDXDrawOptions Options;
  TDisplaySettings Display;
  std::optional<int> DisplayDriver;  // none: the primary display
  TCursor Cursor;
  std::function<void()> OnInitialize, OnFinalize;

  // The drivers in the order of their enumeration, entry 0 the primary display.
  static std::vector<TDisplayDriverEntry> Drivers();

  // Creates the display (the host's window mode) and runs OnInitialize. Does nothing when
  // already initialised.
  void InitializeDisplay();
  // Runs OnFinalize, then releases the display.
  void FinalizeDisplay();
  bool Initialized() const { return initialized_; }
  // True once the display is initialised: a software back buffer is never lost.
  bool ReadyToDraw() const { return initialized_; }

  TDirectDrawSurface& BackBuffer() { return back_buffer_; }
  TDirectDrawSurface& Surface() { return back_buffer_; }
  // Shows the back buffer.
  void PresentFrame();

 private:
  TDirectDrawSurface back_buffer_;
  bool initialized_ = false;
};

}  // namespace platform
