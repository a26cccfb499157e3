/*
 * Measures a mix to find its gain, and sets up the limiter and fade that are applied afterwards.
 * MixLevels must have seen the song before Gain is read, and that gain then goes to MasterChain.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

namespace assetgen::music {
namespace {

constexpr double kCeilingDb = -1.5;  // leaves room for the overshoot MP3 coding adds to peaks
constexpr double kTargetRmsDb = -15.0;
constexpr double kMaxLimitingDb = 6.0;  // the loudness target never squeezes peaks by more than this
constexpr double kFadeSeconds = 1.5;

}  // namespace

MixLevels::MixLevels(double rate, size_t music_end) : music_end_(music_end) {
  dc_l_.Set(20, rate);
  dc_r_.Set(20, rate);
}

// at_ carries over between calls, so blocks must come in order. DC is also removed past
// music_end_, where measuring stops.
void MixLevels::Add(float* left, float* right, size_t frames) {
  for (size_t i = 0; i < frames; ++i, ++at_) {
    left[i] = dc_l_.High(left[i]);
    right[i] = dc_r_.High(right[i]);
    if (at_ < music_end_) {
      sum_ += double{left[i]} * left[i] + double{right[i]} * right[i];
      peak_ = std::max({peak_, std::fabs(left[i]), std::fabs(right[i])});
    }
  }
}

double MixLevels::Gain() const {
  const double rms = std::sqrt(sum_ / (2.0 * static_cast<double>(std::max<size_t>(1, music_end_))));
  // The smaller gain wins: at -20 dB RMS and a 0 dB peak, loudness asks for +5 dB but the peak
  // allows +4.5. Check Silent first, as both terms divide by measured levels.
  return std::min(synth::DbToGain(kTargetRmsDb) / rms,
                  MasterChain::Ceiling() * synth::DbToGain(kMaxLimitingDb) / peak_);
}

Limiter::Limiter(float ceiling, double rate)
    : ceiling_(ceiling),
      look_(static_cast<size_t>(0.002 * rate)),
      release_(1.0 - std::exp(-1.0 / (0.15 * rate))),
      pending_(look_ + 1),
      ring_(look_ + 1, 1.0f),
      sum_(static_cast<double>(look_ + 1)) {}

MasterChain::MasterChain(double gain, double rate, size_t size)
    : gain_(gain),
      limiter_(static_cast<float>(Ceiling()), rate),
      size_(size),
      fade_(static_cast<size_t>(kFadeSeconds * rate)) {}

double MasterChain::Ceiling() { return synth::DbToGain(kCeilingDb); }

}  // namespace assetgen::music
