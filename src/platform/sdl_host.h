// The SDL host: a real window (full screen on the desktop's resolution with the 800 x 600
// picture letterboxed, or an 800 x 600 window), keyboard and joysticks, and audio.
#pragma once

#include <memory>

#include "platform/host.h"

namespace platform {

// Creates the SDL host; SDL itself is started here and shut down when the host is destroyed.
std::unique_ptr<THost> CreateSdlHost();

}  // namespace platform
