#include "channel_stream.h"

#include <algorithm>
#include <cmath>

namespace assetgen::music {

using synth::Buffer;

namespace {

constexpr float kBrightSteps = 24;  // filter openings are rounded to 1/24 octave so notes repeat exactly
constexpr double kChorusReach = 0.025;  // seconds: beyond the longest chorus delay (22 ms)

// Two slowly swept delay taps, one per side: a chorus that widens a mono part. at(k) is the
// channel's sample k, size the song's length.
template <class At>
float Tap(const At& at, size_t size, size_t i, double delay) {
  double pos = static_cast<double>(i) - delay;
  if (pos < 0) return 0;
  auto k = static_cast<size_t>(pos);
  double frac = pos - static_cast<double>(k);
  float next = k + 1 < size ? at(k + 1) : 0.0f;
  return static_cast<float>(at(k) * (1.0 - frac) + next * frac);
}

}  // namespace

size_t Timing::At(double step) const {
  const double whole = std::floor(step);
  const bool offbeat = static_cast<int64_t>(whole) % 2 != 0;
  return static_cast<size_t>(std::llround((step + (offbeat ? swing : 0.0)) * samples_per_step));
}

struct ChannelStream::Take {
  Voice voice;  // the first such note, at the song's start and full velocity
  uint64_t seed;
  Buffer samples;  // rendered when first needed
};

ChannelStream::ChannelStream(const Channel& ch, const Timing& tm, const KitSounds& kit, double rate, uint64_t seed,
                             size_t size, size_t max_block)
    : ch_(ch), kit_(kit), rate_(rate), seed_(seed), size_(size) {
  history_ = static_cast<size_t>(kChorusReach * rate) + 2;
  window_.assign(history_ + max_block, 0.0f);
  const double angle = (std::clamp(ch.pan, -1.0f, 1.0f) + 1.0) * synth::kPi / 4.0;
  gl_ = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
  gr_ = static_cast<float>(std::sin(angle) * std::sqrt(2.0));

  if (ch.drums) {
    const size_t fade = static_cast<size_t>(0.005 * rate);
    for (const Note& n : ch.notes) {
      const Buffer& s = kit.at(static_cast<size_t>(n.pitch));
      const size_t start = tm.At(n.step);
      size_t len = s.size();
      if (n.length > 0) len = std::min(len, tm.At(n.step + n.length) - start + fade);
      hits_.push_back({start, len});
    }
    return;
  }

  std::vector<Note> notes = ch.notes;
  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.step < b.step; });
  for (const Note& n : notes) {
    const size_t start = tm.At(n.step), end = tm.At(n.step + n.length);
    if (n.slur && !voices_.empty()) {
      Voice& v = voices_.back().voice;
      v.pitches.push_back({start - v.start, n.pitch});
      v.gate = end - v.start;
      continue;
    }
    Played p;
    p.voice.start = start;
    p.voice.gate = end - start;
    p.voice.velocity = n.velocity;
    p.voice.bright = std::round(n.bright * kBrightSteps) / kBrightSteps;
    p.voice.pitches.push_back({0, n.pitch});
    voices_.push_back(std::move(p));
  }
  // Like a sampler, a note that comes back with the same pitch, length and tone is rendered once
  // (with the seed of its first appearance) and replayed at its velocity, which only scales it;
  // slurred runs are rendered each time.
  tail_ = static_cast<size_t>(std::ceil(ch.patch.release * rate)) + 64;
  std::map<std::tuple<float, size_t, float>, std::shared_ptr<Take>> takes;
  for (size_t i = 0; i < voices_.size(); ++i) {
    Played& p = voices_[i];
    const Voice& v = p.voice;
    if (v.pitches.size() > 1) continue;
    auto& take = takes[std::make_tuple(v.pitches[0].pitch, v.gate, v.bright)];
    if (!take) {
      take = std::make_shared<Take>();
      take->voice = v;
      take->voice.start = 0;
      take->voice.velocity = 1;
      take->seed = seed * 7919 + i;
    }
    p.take = take;
    p.end = v.start + std::min(v.gate + tail_, size - std::min(size, v.start));
  }
}

ChannelStream::~ChannelStream() = default;

void ChannelStream::RenderDrums(size_t begin, size_t frames, float* out) {
  const size_t end = begin + frames;
  const size_t fade = static_cast<size_t>(0.005 * rate_);
  for (size_t h = 0; h < hits_.size(); ++h) {
    const Hit& hit = hits_[h];
    const Note& n = ch_.notes[h];
    if (hit.start >= end || hit.start + hit.length <= begin) continue;
    const Buffer& s = kit_.at(static_cast<size_t>(n.pitch));
    const size_t len = hit.length;
    const size_t last = std::min({len, end - hit.start, size_ - std::min(size_, hit.start)});
    for (size_t i = begin > hit.start ? begin - hit.start : 0; i < last; ++i) {
      float g = n.velocity;
      if (len < s.size() && i + fade > len) g *= static_cast<float>(len - i) / static_cast<float>(fade);
      out[hit.start + i - begin] += s[i] * g;
    }
  }
}

void ChannelStream::RenderVoices(size_t begin, size_t frames, float* out) {
  const size_t end = begin + frames;
  for (size_t i = 0; i < voices_.size(); ++i) {
    Played& p = voices_[i];
    const Voice& v = p.voice;
    if (p.finished || v.start >= end || v.start >= size_) continue;
    if (!p.take) {
      if (!p.player) p.player = std::make_unique<VoicePlayer>(ch_.patch, v, rate_, seed_ * 7919 + i);
      if (!p.player->Render(out, begin, end)) {
        p.finished = true;
        p.player.reset();
      }
      continue;
    }
    Take& take = *p.take;
    if (take.samples.empty()) {
      take.samples.assign(take.voice.gate + tail_, 0.0f);
      RenderVoice(ch_.patch, take.voice, rate_, take.samples.data(), take.samples.size(), take.seed);
    }
    const Buffer& b = take.samples;
    for (size_t k = begin > v.start ? begin - v.start : 0; v.start + k < std::min(end, p.end); ++k)
      out[v.start + k - begin] += b[k] * v.velocity;
    if (p.end <= end) {
      p.finished = true;
      p.take.reset();  // the rendering goes with its last note
    }
  }
}

void ChannelStream::SetChorus(size_t i) {
  const double t = static_cast<double>(i) / rate_;
  dl_ = (0.012 + 0.004 * synth::FastSin(0.31 * t)) * rate_;
  dr_ = (0.017 + 0.005 * synth::FastSin(0.23 * t + 0.27)) * rate_;
}

void ChannelStream::MixInto(const MixBlock& block) {
  // The window keeps the last history_ samples of the blocks before this one.
  std::copy(window_.begin() + last_frames_, window_.begin() + last_frames_ + history_, window_.begin());
  float* b = window_.data() + history_;
  std::fill(b, b + block.frames, 0.0f);
  last_frames_ = block.frames;
  if (ch_.drums) {
    RenderDrums(block.begin, block.frames, b);
  } else {
    RenderVoices(block.begin, block.frames, b);
  }
  Mix(block, b);
}

// From the channel's first sound on, each sample goes to both sides (and the chorus taps) and to
// the sends. Where the channel and its recent past are silent every term is zero, so that stretch
// is skipped.
void ChannelStream::Mix(const MixBlock& block, const float* b) {
  size_t from = 0;
  if (!sounding_) {
    while (from < block.frames && b[from] == 0.0f) ++from;
    if (from == block.frames) return;
    sounding_ = true;
    lo_ = block.begin + from;
  }
  const auto window_end = window_.begin() + history_ + block.frames;
  if (std::all_of(window_.begin(), window_end, [](float v) { return v == 0.0f; })) return;
  const size_t base = block.begin - history_;  // the song's sample at window_[0], modulo 2^64
  auto at = [&](size_t k) { return window_[k - base]; };
  const size_t first = block.begin + from;
  // The delays as the last refresh left them, also after a skipped stretch.
  if (ch_.width > 0) SetChorus(first == lo_ ? lo_ : std::max(lo_, first - first % 32));
  for (size_t j = from; j < block.frames; ++j) {
    const size_t i = block.begin + j;
    float x = b[j] * ch_.volume;
    float l = x * gl_, r = x * gr_;
    if (ch_.width > 0) {
      if (i == lo_ || i % 32 == 0) SetChorus(i);  // the sweep is slow; refreshing it every 32 samples is plenty
      l += ch_.width * ch_.volume * Tap(at, size_, i, dl_);
      r += ch_.width * ch_.volume * Tap(at, size_, i, dr_);
    }
    block.left[j] += l;
    block.right[j] += r;
  }
  for (auto [send, level] : {std::pair{block.echo_send, ch_.echo}, std::pair{block.reverb_send, ch_.reverb}}) {
    if (level == 0) continue;
    const float g = ch_.volume * level;
    for (size_t j = from; j < block.frames; ++j) send[j] += b[j] * g;
  }
}

}  // namespace assetgen::music
