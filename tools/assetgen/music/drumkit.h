// The drum machine of the music: each drum is synthesised once per song and replayed, as a
// sampler would.
#pragma once

#include <array>
#include <cstdint>

#include "synth.h"

namespace assetgen::music {

enum Drum : uint8_t { kKick, kSnare, kClap, kHat, kOpenHat, kCrash, kRide, kTomHigh, kTomMid, kTomLow, kRiser, kDrumCount };

struct Kit {
  float kick_hz = 52, kick_sweep = 3.5f, kick_decay = 0.22f, kick_click = 0.5f;
  float snare_hz = 185, snare_tone = 0.45f, snare_decay = 0.16f, snare_cutoff = 7000;
  float hat_decay = 0.04f, open_decay = 0.28f, crash_decay = 1.5f;
  float tom_hz = 95;  // the low tom; mid and high sit above it
  float drive = 0.3f;
};

using KitSounds = std::array<synth::Buffer, kDrumCount>;

// riser_seconds: the length of the noise sweep that leads into a new section.
KitSounds MakeKit(const Kit& kit, double rate, double riser_seconds);

}  // namespace assetgen::music
