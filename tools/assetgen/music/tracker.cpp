/*
 * Renders a song to stereo in blocks, so that memory use does not grow with its length. The
 * channels, echo and reverb are mixed once into a scratch file while the levels are measured,
 * since the gain depends on the whole mix. The file is then read twice through identical master
 * chains, first to find the peak and then to scale it and send the result to the sink. A silent
 * mix skips the mastering, and the second overload collects the blocks in memory.
 */
#include "tracker.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "channel_stream.h"
#include "mastering.h"
#include "scratch_file.h"

namespace assetgen::music {
namespace {

using synth::Buffer;

// The blocks of one song, in order: frames [begin, begin + frames).
template <class F>
void ForEachBlock(size_t size, size_t block, F&& f) {
  // The last block may be short: size 10 with block 4 gives (0, 4), (4, 4), (8, 2). A block of 0
  // would never advance, hence the minimum of 1 in RenderSong.
  for (size_t begin = 0; begin < size; begin += block) f(begin, std::min(block, size - begin));
}

// Collects finished samples and hands them on a block at a time.
class BlockWriter {
 public:
  BlockWriter(const StereoSink& sink, size_t block) : sink_(sink), left_(block), right_(block) {}
  void Put(float l, float r) {
    left_[n_] = l;
    right_[n_] = r;
    if (++n_ == left_.size()) Flush();
  }
  // Must be called once after the last Put, or a partly filled block is lost. An empty buffer
  // sends nothing.
  void Flush() {
    if (n_ > 0) sink_(left_.data(), right_.data(), n_);
    n_ = 0;
  }

 private:
  const StereoSink& sink_;
  Buffer left_, right_;
  size_t n_ = 0;
};

}  // namespace

void RenderSong(const Song& song, double rate, const StereoSink& sink, const RenderOptions& options) {
  const size_t block = std::max<size_t>(1, options.block);
  // A step is a quarter of a beat: at 48000 Hz and 120 bpm, 48000 * 60 / 480 = 6000 samples.
  const Timing tm{rate * 60.0 / (song.bpm * 4.0), song.swing};
  const size_t music_end = tm.At(song.steps);
  const size_t size = music_end + static_cast<size_t>(song.tail_seconds * rate);
  const KitSounds kit = MakeKit(song.kit, rate, 32 * tm.samples_per_step / rate);
  std::vector<std::unique_ptr<ChannelStream>> channels;
  for (size_t c = 0; c < song.channels.size(); ++c)
    channels.push_back(std::make_unique<ChannelStream>(song.channels[c], tm, kit, rate, c + 1, size, block));
  synth::Echo el(static_cast<size_t>(song.echo_left * tm.samples_per_step), song.echo_feedback, 4000, rate);
  synth::Echo er(static_cast<size_t>(song.echo_right * tm.samples_per_step), song.echo_feedback, 4000, rate);
  synth::Reverb reverb(rate, song.room, song.damp);
  MixLevels levels(rate, music_end);
  ScratchFile scratch(options.scratch_dir.empty() ? std::filesystem::temp_directory_path().string()
                                                  : options.scratch_dir);

  // The mix: every channel in order, then the echo and the reverb, the DC taken out.
  Buffer left(block), right(block), echo_send(block), reverb_send(block);
  ForEachBlock(size, block, [&](size_t begin, size_t frames) {
    for (Buffer* b : {&left, &right, &echo_send, &reverb_send}) std::fill_n(b->begin(), frames, 0.0f);
    const MixBlock mix{begin, frames, left.data(), right.data(), echo_send.data(), reverb_send.data()};
    for (auto& channel : channels) channel->MixInto(mix);
    for (size_t i = 0; i < frames; ++i) {
      float l = el.Process(echo_send[i]), r = er.Process(echo_send[i]);
      left[i] += l;
      right[i] += r;
      reverb.Process(reverb_send[i] + 0.3f * (l + r), left[i], right[i]);
    }
    levels.Add(left.data(), right.data(), frames);
    // Each block is stored as all its left samples, then all its right ones. read_mix relies on
    // that layout and on the same size and block.
    scratch.Write(left.data(), frames);
    scratch.Write(right.data(), frames);
  });
  channels.clear();

  // Reads the mix back a block at a time, each sample through f(left, right).
  auto read_mix = [&](auto&& f) {
    scratch.Rewind();
    ForEachBlock(size, block, [&](size_t, size_t frames) {
      scratch.Read(left.data(), frames);
      scratch.Read(right.data(), frames);
      for (size_t i = 0; i < frames; ++i) f(left[i], right[i]);
    });
  };
  BlockWriter out(sink, block);
  if (levels.Silent()) {
    read_mix([&](float l, float r) { out.Put(l, r); });
    out.Flush();
    return;
  }
  // The master: level, limit and fade, once to find the peak they leave and once more to bring
  // that peak to the ceiling.
  float top = 0;
  {
    MasterChain chain(levels.Gain(), rate, size);
    auto peak = [&](float l, float r) { top = std::max({top, std::fabs(l), std::fabs(r)}); };
    read_mix([&](float l, float r) { chain.Push(l, r, peak); });
    chain.Finish(peak);
  }
  const float g = top > 0 ? static_cast<float>(MasterChain::Ceiling() / top) : 1.0f;
  // The chain carries state, so the second pass starts a fresh one with the same arguments. Only
  // then does it repeat the samples whose peak was measured, and g fits them.
  MasterChain chain(levels.Gain(), rate, size);
  auto put = [&](float l, float r) {
    if (top > 0) {
      l *= g;
      r *= g;
    }
    out.Put(l, r);
  };
  read_mix([&](float l, float r) { chain.Push(l, r, put); });
  chain.Finish(put);
  out.Flush();
}

Stereo RenderSong(const Song& song, double rate, const RenderOptions& options) {
  Stereo s;
  RenderSong(
      song, rate,
      [&](const float* l, const float* r, size_t frames) {
        s.left.insert(s.left.end(), l, l + frames);
        s.right.insert(s.right.end(), r, r + frames);
      },
      options);
  return s;
}

}  // namespace assetgen::music
