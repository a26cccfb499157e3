// MP3 encoding of the music with LAME at a fixed bit rate, with no ID3 tag.
#pragma once

#include <cstdint>
#include <vector>

#include "tracker.h"

namespace assetgen::music {

constexpr int kMp3Rate = 44100;
constexpr int kMp3Kbps = 128;

// Encodes 44.1 kHz stereo into a constant-bit-rate MP3 that starts with LAME's Info frame (which
// carries the encoder delay and padding, so players know the exact length). The output depends
// only on the samples.
std::vector<uint8_t> EncodeMp3(const Stereo& audio);

// LAME fills some shared tables on its first use; calling this once before encoding on several
// threads keeps that first use on one thread.
void PrepareMp3Encoder();

}  // namespace assetgen::music
