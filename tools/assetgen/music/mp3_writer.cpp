/*
 * Turns float stereo samples into interleaved 16-bit PCM, passes them to LAME in fixed blocks and
 * gathers the MP3 bytes in memory. Add calls Encode at each full block; Finish encodes what is
 * left, flushes LAME and writes the Info frame over the start of the stream. Because the start is
 * rewritten last, out_ keeps the whole stream until Finish moves it out.
 */
#include "mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen::music {
namespace {

// 32 whole MP3 frames of 1152 samples, so 36864 samples or about 0.84 s at 44.1 kHz.
constexpr size_t kBlock = 1152 * 32;  // frames per encoder call

lame_global_flags* OpenEncoder() {
  lame_global_flags* g = lame_init();
  if (!g) throw std::runtime_error("mp3: lame_init failed");
  lame_set_in_samplerate(g, kMp3Rate);
  lame_set_out_samplerate(g, kMp3Rate);
  lame_set_num_channels(g, 2);
  lame_set_mode(g, JOINT_STEREO);
  lame_set_VBR(g, vbr_off);
  lame_set_brate(g, kMp3Kbps);
  lame_set_quality(g, 5);
  lame_set_bWriteVbrTag(g, 1);
  // A tag written by LAME would come before the Info frame, while Finish overwrites from byte 0.
  lame_set_write_id3tag_automatic(g, 0);
  // No unique_ptr owns g yet, so it has to be closed here before the throw.
  if (lame_init_params(g) < 0) {
    lame_close(g);
    throw std::runtime_error("mp3: encoder settings rejected");
  }
  return g;
}

// Clamps before the cast, since converting an out-of-range double to int16_t is undefined: 1.0 and
// 1.5 both give 32767, -2.0 gives -32768.
int16_t Pcm(float v) {
  double s = std::nearbyint(static_cast<double>(v) * 32767.0);
  return static_cast<int16_t>(std::clamp(s, -32768.0, 32767.0));
}

}  // namespace

void Mp3Encoder::Closer::operator()(lame_global_struct* g) const { lame_close(g); }

// chunk_ follows LAME's worst-case rule of 1.25 bytes per frame plus 7200, here 46080 + 7200 =
// 53280 bytes; raising kBlock raises it too.
Mp3Encoder::Mp3Encoder() : lame_(OpenEncoder()), pcm_(kBlock * 2), chunk_(kBlock * 5 / 4 + 7200) {}

Mp3Encoder::~Mp3Encoder() = default;

// The encoder always gets whole blocks of kBlock frames but the last, wherever the caller cuts.
void Mp3Encoder::Add(const float* left, const float* right, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    pcm_[2 * frames_] = Pcm(left[i]);
    pcm_[2 * frames_ + 1] = Pcm(right[i]);
    if (++frames_ == kBlock) Encode();
  }
}

void Mp3Encoder::Encode() {
  int got = lame_encode_buffer_interleaved(lame_.get(), pcm_.data(), static_cast<int>(frames_), chunk_.data(),
                                           static_cast<int>(chunk_.size()));
  if (got < 0) throw std::runtime_error("mp3: encoding failed");
  out_.insert(out_.end(), chunk_.begin(), chunk_.begin() + got);
  frames_ = 0;
}

std::vector<uint8_t> Mp3Encoder::Finish() {
  if (frames_ > 0) Encode();
  int got = lame_encode_flush(lame_.get(), chunk_.data(), static_cast<int>(chunk_.size()));
  if (got < 0) throw std::runtime_error("mp3: flushing the encoder failed");
  out_.insert(out_.end(), chunk_.begin(), chunk_.begin() + got);
  // The first frame was reserved for the Info frame, which is only known now.
  size_t tag = lame_get_lametag_frame(lame_.get(), chunk_.data(), chunk_.size());
  if (tag == 0 || tag > out_.size()) throw std::runtime_error("mp3: no Info frame");
  std::memcpy(out_.data(), chunk_.data(), tag);
  return std::move(out_);
}

std::vector<uint8_t> EncodeMp3(const Stereo& audio) {
  Mp3Encoder encoder;
  // The shorter channel sets the length, so Add never reads past either one.
  encoder.Add(audio.left.data(), audio.right.data(), std::min(audio.left.size(), audio.right.size()));
  return encoder.Finish();
}

void PrepareMp3Encoder() { Mp3Encoder(); }

}  // namespace assetgen::music
