// The settings of section "DRAVOST" mapped onto the display component's option set.
#pragma once

#include "platform/display.h"

// Applies Use3d, do3d, dosystemmemory, vblank, dx7mode, retainedmode and zbuffer to `start`,
// one change after the other in the order the start-up makes them.
platform::TDXDrawOptions MapDisplayOptions(platform::TDXDrawOptions start);
