// Audio output on SDL_mixer: effects mixed on channels (more are allocated when a busy scene
// needs them, and past that the oldest play gives way), music on SDL_mixer's music stream.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <memory>

#include "platform/audio_device.h"

namespace platform {

// Opens the default audio device; nullptr when none can be opened.
std::unique_ptr<TAudioDevice> OpenSdlAudio();

// The mixer's channel operations that one effect play uses (SDL_mixer's own in the output).
class TMixerChannels {
 public:
  virtual ~TMixerChannels() = default;
  virtual void Allocate(int count) = 0;
  virtual int FreeChannel() = 0;  // -1 when every channel is busy
  virtual int OldestChannel() = 0;
  virtual void Halt(int channel) = 0;
  virtual void SetVolume(int channel, int volume) = 0;  // 0..MIX_MAX_VOLUME
  virtual void Play(int channel, Mix_Chunk* chunk) = 0;
};

// Plays a chunk once at a volume of 0..MIX_MAX_VOLUME. The channel is chosen first: a free one;
// when all `channels` are busy, twice as many up to `max_channels`; at the limit the oldest play's,
// which gives way. Its volume is set before the play starts, so the mixer never plays a first
// buffer at the volume the channel's previous sound left.
void PlayOnChannel(TMixerChannels& mixer, int& channels, int max_channels, Mix_Chunk* chunk, int volume);

}  // namespace platform
