// MP3 encoding of the music with LAME at a fixed bit rate, with no ID3 tag.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tracker.h"

struct lame_global_struct;

namespace assetgen::music {

constexpr int kMp3Rate = 44100;
constexpr int kMp3Kbps = 128;

// Encodes 44.1 kHz stereo, given a block at a time, into a constant-bit-rate MP3 that starts
// with LAME's Info frame (which carries the encoder delay and padding, so players know the exact
// length). The output depends only on the samples, not on how they are cut into blocks.
class Mp3Encoder {
 public:
  Mp3Encoder();
  ~Mp3Encoder();
  Mp3Encoder(const Mp3Encoder&) = delete;
  Mp3Encoder& operator=(const Mp3Encoder&) = delete;

  void Add(const float* left, const float* right, size_t frames);
  // Ends the stream; the encoder takes nothing more afterwards.
  std::vector<uint8_t> Finish();

 private:
  void Encode();
  struct Closer {
    void operator()(lame_global_struct* g) const;
  };
  std::unique_ptr<lame_global_struct, Closer> lame_;
  std::vector<int16_t> pcm_;  // interleaved frames waiting for the encoder
  size_t frames_ = 0;
  std::vector<uint8_t> chunk_, out_;
};

// The whole of audio at once.
std::vector<uint8_t> EncodeMp3(const Stereo& audio);

// LAME fills some shared tables on its first use; calling this once before encoding on several
// threads keeps that first use on one thread.
void PrepareMp3Encoder();

}  // namespace assetgen::music
