// One channel of a song played a block at a time: its notes rendered (voices, or drum sounds)
// and mixed into the stereo mix and the echo and reverb sends. Only the current block and a
// short history (for the chorus) are held, plus each repeated note's rendering while it is
// still to be played.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "drumkit.h"
#include "instrument.h"
#include "tracker.h"

namespace assetgen::music {

// Where a step of the song falls, in samples.
struct Timing {
  double samples_per_step;
  double swing;
  size_t At(double step) const;
};

// The blocks of the mix a channel adds to: sample i of the block is sample begin + i of the song.
struct MixBlock {
  size_t begin, frames;
  float *left, *right, *echo_send, *reverb_send;
};

class ChannelStream {
 public:
  // size: the song's length in samples; seed: the channel's number, which varies its notes.
  ChannelStream(const Channel& ch, const Timing& tm, const KitSounds& kit, double rate, uint64_t seed,
                size_t size, size_t max_block);
  ChannelStream(const ChannelStream&) = delete;
  ChannelStream& operator=(const ChannelStream&) = delete;
  ~ChannelStream();

  // Adds the channel's part of the block; blocks must come in order, from the song's start.
  void MixInto(const MixBlock& block);

 private:
  struct Hit {  // a drum note: its sound's samples [0, length) from start
    size_t start, length;
  };
  struct Take;  // a note rendered once and replayed
  struct Played {
    Voice voice;
    std::shared_ptr<Take> take;                // single notes
    std::unique_ptr<VoicePlayer> player;       // slurred runs, played as they go
    size_t end = 0;                            // one past the last sample (single notes)
    bool finished = false;
  };

  void RenderDrums(size_t begin, size_t frames, float* out);
  void RenderVoices(size_t begin, size_t frames, float* out);
  void Mix(const MixBlock& block, const float* b);
  void SetChorus(size_t i);

  const Channel& ch_;
  const KitSounds& kit_;
  double rate_;
  uint64_t seed_;
  size_t size_;
  size_t history_;           // samples kept before the block for the chorus taps
  std::vector<float> window_;  // samples [begin - history_, begin + frames) of the channel
  size_t last_frames_ = 0;
  std::vector<Hit> hits_;
  std::vector<Played> voices_;
  size_t tail_ = 0;  // samples a single note's rendering runs past its gate
  float gl_, gr_;
  bool sounding_ = false;  // whether the first sound of the channel has come
  size_t lo_ = 0;          // its first sample that is not zero
  double dl_ = 0, dr_ = 0;  // chorus delays in samples
};

}  // namespace assetgen::music
