/*
 * Turns the settings globals into display options by changing one flag at a time in the set passed
 * in and returning the result.
 */
#include "frame/display_options.h"

#include "frame/globals.h"

using namespace platform;

namespace {

TDXDrawOptions Toggle(TDXDrawOptions o, TDXDrawOption flag, bool on) { return on ? o + flag : o - flag; }

}  // namespace

TDXDrawOptions MapDisplayOptions(TDXDrawOptions o) {
  // do3D is only ever added and doSystemMemory only ever removed.
  if (use3d) {
    if (opt_do3d) o = o + do3D;
    o = o + doHardware;
    if (opt_dosystemmemory) o = o - doSystemMemory;
  } else {
    o = o - doHardware;
    if (opt_do3d) o = o + do3D;
    if (opt_dosystemmemory) o = o - doSystemMemory;
  }
  // These four follow their settings both ways, so whatever the starting set held for them is
  // overridden.
  o = Toggle(o, doWaitVBlank, opt_vblank);
  o = Toggle(o, doDirectX7Mode, opt_dx7mode);
  o = Toggle(o, doRetainedMode, opt_retainedmode);
  o = Toggle(o, doZBuffer, opt_zbuffer);
  return o;
}
