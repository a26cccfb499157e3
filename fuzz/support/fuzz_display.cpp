/*
 * Builds one display on the first call and returns it ever after; the host becomes current before
 * the display initialises.
 */
#include "fuzz_display.h"

#include "platform/headless_host.h"
#include "platform/host.h"

namespace fuzz {

platform::TDXDraw& Display() {
  static platform::THeadlessHost host;
  static platform::TDXDraw* draw = [] {
    platform::SetCurrentHost(&host);
    auto* d = new platform::TDXDraw();  // kept until the process ends
    d->InitializeDisplay();
    return d;
  }();
  return *draw;
}

}  // namespace fuzz
