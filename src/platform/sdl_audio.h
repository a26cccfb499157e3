// Audio output on SDL_mixer: effects mixed on channels (more are allocated when a busy scene
// needs them, and past that the oldest play gives way), music on SDL_mixer's music stream.
#pragma once

#include <memory>

#include "platform/audio_device.h"

namespace platform {

// Opens the default audio device; nullptr when none can be opened.
std::unique_ptr<TAudioDevice> OpenSdlAudio();

}  // namespace platform
