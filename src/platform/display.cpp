/*
 * Holds the display settings and passes them to the current host, which does the actual opening,
 * showing and closing. InitializeDisplay reads the settings once, so later changes to size,
 * options or driver wait for the next initialisation. The back buffer exists from construction,
 * but PresentFrame shows it only between InitializeDisplay and FinalizeDisplay.
 */
#include "platform/display.h"

#include "platform/errors.h"
#include "platform/host.h"

namespace platform {

std::string TDXDrawOptions::ToString() const {
  // The names must stay in the order of TDXDrawOption, since bit i prints names[i]: bits 0 and 8
  // give "[doFullScreen, doFlip]".
  static const char* const names[] = {
      "doFullScreen", "doNoWindowChange", "doAllowReboot", "doWaitVBlank", "doAllowPalette256",
      "doSystemMemory", "doStretch", "doCenter", "doFlip", "do3D", "doDirectX7Mode", "doRetainedMode",
      "doHardware", "doSelectDriver", "doZBuffer"};
  std::string s = "[";
  for (unsigned i = 0; i < sizeof names / sizeof names[0]; ++i) {
    if (bits_ & (1u << i)) {
      if (s.size() > 1) s += ", ";
      s += names[i];
    }
  }
  return s + "]";
}

TBitCount& TBitCount::Set(int v, const std::string& source) {
  // Checked before the assignment, so a refused value leaves the old one in place.
  if (v != 8 && v != 16 && v != 24 && v != 32) {
    throw EDisplayError("Invalid display bit count " + std::to_string(v) + ": only 8, 16, 24 and 32 are supported" +
                        (source.empty() ? "" : " (" + source + ")"));
  }
  value_ = v;
  return *this;
}

TDXDraw::TDXDraw() : back_buffer_(800, 600) {}

std::vector<TDisplayDriverEntry> TDXDraw::Drivers() {
  std::vector<TDisplayDriverEntry> list;
  THost& host = CurrentHost();
  const int n = host.DisplayCount();
  for (int i = 0; i < n; ++i) list.push_back({i == 0 ? "Primary Display Driver" : host.DisplayName(i), i});
  // The list is never empty, even when the host counts no displays.
  if (list.empty()) list.push_back({"Primary Display Driver", 0});
  return list;
}

void TDXDraw::InitializeDisplay() {
  if (initialized_) return;
  TDisplayMode mode;
  mode.width = Display.Width;
  mode.height = Display.Height;
  mode.full_screen = Options.Has(doFullScreen);
  mode.display_index = DisplayDriver.value_or(0);
  CurrentHost().OpenDisplay(mode);
  // Set before the handler runs, so OnInitialize can already present a frame.
  initialized_ = true;
  if (OnInitialize) OnInitialize();
}

void TDXDraw::FinalizeDisplay() {
  if (!initialized_) return;
  // The handler runs while the display is still open.
  if (OnFinalize) OnFinalize();
  CurrentHost().CloseDisplay();
  initialized_ = false;
}

void TDXDraw::PresentFrame() {
  if (!initialized_) return;
  CurrentHost().Present(back_buffer_.Pixels(), back_buffer_.Width(), back_buffer_.Height());
}

TCursor& TCursor::operator=(int v) {
  value_ = v;
  CurrentHost().SetCursorVisible(v != -1);
  return *this;
}

}  // namespace platform
