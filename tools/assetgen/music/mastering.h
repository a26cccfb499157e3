// The master of a song, in streaming form: the mix arrives block by block, a first pass takes out
// the DC and measures the level, then each later pass brings the level up, limits the peaks and
// fades the end, one sample after another.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "synth.h"

namespace assetgen::music {

// The first pass: removes DC from the mix in place and measures it up to music_end (the tail
// after the last step does not count towards the loudness).
class MixLevels {
 public:
  MixLevels(double rate, size_t music_end);
  void Add(float* left, float* right, size_t frames);
  // A silent song is left as it is, without level, limit or fade.
  bool Silent() const { return peak_ <= 0; }
  // The gain that brings the song to its loudness.
  double Gain() const;

 private:
  synth::OnePole dc_l_, dc_r_;
  size_t music_end_, at_ = 0;
  double sum_ = 0;
  float peak_ = 0;
};

// A look-ahead peak limiter: the gain needed around each sample, held through a release and
// smoothed over the look-ahead window, so no sample exceeds the ceiling. The gain of sample i is
// known once sample i + look has come in, so samples leave it that much later.
class Limiter {
 public:
  Limiter(float ceiling, double rate);
  // Takes the next sample; emit(left, right) receives each sample that is ready, in order.
  template <class Emit>
  void Push(float left, float right, Emit&& emit) {
    const float p = std::max(std::fabs(left), std::fabs(right));
    const float need = p > ceiling_ ? ceiling_ / p : 1.0f;
    while (!window_.empty() && window_.back().second >= need) window_.pop_back();
    window_.push_back({in_, need});
    pending_[in_ % pending_.size()] = {left, right};
    ++in_;
    if (in_ > look_) Release(in_ - 1, emit);
  }
  // Lets out the last look samples.
  template <class Emit>
  void Finish(Emit&& emit) {
    for (size_t j = in_; j < in_ + look_; ++j) {
      if (j >= look_) Release(j, emit);
    }
  }

 private:
  // Sample j - look leaves, with the gain known once sample j has been seen.
  template <class Emit>
  void Release(size_t j, Emit& emit) {
    const size_t i = j - look_;
    while (window_.front().first + 2 * look_ < j) window_.pop_front();
    held_ = std::min<double>(window_.front().second, held_ + (1.0 - held_) * release_);
    const size_t slot = i % ring_.size();
    sum_ += held_ - ring_[slot];
    ring_[slot] = static_cast<float>(held_);
    auto g = static_cast<float>(std::min(1.0, sum_ / static_cast<double>(ring_.size())));
    const auto& [l, r] = pending_[i % pending_.size()];
    emit(l * g, r * g);
  }

  float ceiling_;
  size_t look_;
  double release_;
  std::deque<std::pair<size_t, float>> window_;  // rising minima of the need over [i - look, i + look]
  std::vector<std::pair<float, float>> pending_;  // the samples not yet let out
  std::vector<float> ring_;
  double held_ = 1.0, sum_;
  size_t in_ = 0;
};

// Level, limit and fade of every sample after the first pass: sample i of a song of size samples
// scaled by gain, limited below the ceiling, and faded over the last seconds.
class MasterChain {
 public:
  MasterChain(double gain, double rate, size_t size);
  template <class Emit>
  void Push(float left, float right, Emit&& emit) {
    limiter_.Push(static_cast<float>(left * gain_), static_cast<float>(right * gain_),
                  [&](float l, float r) { Fade(l, r, emit); });
  }
  template <class Emit>
  void Finish(Emit&& emit) {
    limiter_.Finish([&](float l, float r) { Fade(l, r, emit); });
  }
  static double Ceiling();

 private:
  template <class Emit>
  void Fade(float l, float r, Emit& emit) {
    const size_t from_end = size_ - 1 - out_++;
    if (from_end < fade_) {
      const double x = synth::kPi * static_cast<double>(from_end) / static_cast<double>(fade_);
      auto g = static_cast<float>(0.5 - 0.5 * std::cos(x));
      l *= g;
      r *= g;
    }
    emit(l, r);
  }

  double gain_;
  Limiter limiter_;
  size_t size_, fade_, out_ = 0;
};

}  // namespace assetgen::music
