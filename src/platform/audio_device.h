// What the sound and music components need of an audio output. The SDL host plays through
// SDL_mixer; the headless host has no device and records what would have played.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dxw_format.h"

namespace platform {

class TAudioDevice {
 public:
  virtual ~TAudioDevice() = default;
  // Registers a sample for later plays; returns its handle. Raises std::bad_alloc when the device
  // cannot take it (its memory has run out), and then holds nothing more than before.
  virtual int AddSample(const dxw::WaveData& wave) = 0;
  virtual void RemoveAllSamples() = 0;
  // Starts one play of a sample at a linear volume 0..1; plays of one sample may overlap.
  virtual void PlaySample(int handle, double volume) = 0;

  // One music stream: open a file (false when it or its decoder is missing), play it once from
  // the beginning, stop, close, and whether it is playing now.
  virtual bool OpenMusic(const std::string& path) = 0;
  virtual void PlayMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;
  virtual void CloseMusic() = 0;
  virtual bool MusicPlaying() = 0;
};

// For tests: while set, a sound device cannot allocate the buffer of a new sample, as when memory
// has run out (AddSample raises std::bad_alloc).
void SetSampleAllocationFault(bool fail);
bool SampleAllocationFault();

}  // namespace platform
