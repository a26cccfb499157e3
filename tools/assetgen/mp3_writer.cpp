/*
 * Turns float stereo samples into a complete MP3 in memory. EncodeMp3 opens an encoder of its own,
 * converts the audio to interleaved 16-bit PCM one block at a time, appends what LAME returns, and
 * flushes the frames still held back. Only after the flush can the Info frame be copied over the
 * start of the output.
 */
#include "mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace assetgen::music {
namespace {

constexpr size_t kBlock = 1152 * 32;  // frames per encoder call

struct LameDeleter {
  void operator()(lame_global_flags* g) const { lame_close(g); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

Lame OpenEncoder() {
  Lame g(lame_init());
  if (!g) throw std::runtime_error("mp3: lame_init failed");
  lame_set_in_samplerate(g.get(), kMp3Rate);
  lame_set_out_samplerate(g.get(), kMp3Rate);
  lame_set_num_channels(g.get(), 2);
  lame_set_mode(g.get(), JOINT_STEREO);
  lame_set_VBR(g.get(), vbr_off);
  lame_set_brate(g.get(), kMp3Kbps);
  lame_set_quality(g.get(), 5);
  lame_set_bWriteVbrTag(g.get(), 1);
  lame_set_write_id3tag_automatic(g.get(), 0);
  if (lame_init_params(g.get()) < 0) throw std::runtime_error("mp3: encoder settings rejected");
  return g;
}

int16_t Pcm(float v) {
  // Clamping has to precede the cast, which is undefined for out-of-range values: 1.5 scales to
  // about 49150 and ends at 32767.
  double s = std::nearbyint(static_cast<double>(v) * 32767.0);
  return static_cast<int16_t>(std::clamp(s, -32768.0, 32767.0));
}

}  // namespace

void PrepareMp3Encoder() { OpenEncoder(); }

std::vector<uint8_t> EncodeMp3(const Stereo& audio) {
  Lame g = OpenEncoder();
  const size_t frames = std::min(audio.left.size(), audio.right.size());
  std::vector<int16_t> pcm(kBlock * 2);
  // LAME's worst case is 1.25 bytes per frame plus 7200, so 36864 frames need 46080 + 7200 = 53280
  // bytes.
  std::vector<uint8_t> chunk(kBlock * 5 / 4 + 7200);
  std::vector<uint8_t> out;
  for (size_t at = 0; at < frames; at += kBlock) {
    const size_t n = std::min(kBlock, frames - at);
    for (size_t i = 0; i < n; ++i) {
      pcm[2 * i] = Pcm(audio.left[at + i]);
      pcm[2 * i + 1] = Pcm(audio.right[at + i]);
    }
    int got = lame_encode_buffer_interleaved(g.get(), pcm.data(), static_cast<int>(n), chunk.data(), static_cast<int>(chunk.size()));
    if (got < 0) throw std::runtime_error("mp3: encoding failed");
    out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  }
  int got = lame_encode_flush(g.get(), chunk.data(), static_cast<int>(chunk.size()));
  if (got < 0) throw std::runtime_error("mp3: flushing the encoder failed");
  out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  // The first frame was reserved for the Info frame, which is only known now.
  size_t tag = lame_get_lametag_frame(g.get(), chunk.data(), chunk.size());
  // A tag longer than the output would make the copy below run past its end.
  if (tag == 0 || tag > out.size()) throw std::runtime_error("mp3: no Info frame");
  std::memcpy(out.data(), chunk.data(), tag);
  return out;
}

}  // namespace assetgen::music
