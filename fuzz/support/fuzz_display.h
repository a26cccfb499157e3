// An initialised 800 x 600 display on the headless host, for the targets that draw what a reader
// loaded without starting the game.
#pragma once

#include "platform/display.h"

namespace fuzz {

platform::TDXDraw& Display();

}  // namespace fuzz
