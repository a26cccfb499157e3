// Building blocks for the sound effects: time-driven rendering at the effects' rate, simple
// envelopes and layering.
#pragma once

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace assetgen::sfx {

using synth::Buffer;

constexpr double kRate = 22050;

inline size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// seconds of f(t), t in seconds from the start.
template <class F>
Buffer Render(double seconds, F&& f) {
  Buffer b(Frames(seconds));
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(f(static_cast<double>(i) / kRate));
  return b;
}

// Instant rise over `attack` seconds, then exponential fall with time constant tau.
inline double Hit(double t, double attack, double tau) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Linear rise, flat top, linear fall: a gate for tones of a fixed length.
inline double Gate(double t, double start, double length, double edge) {
  double u = t - start;
  if (u < 0 || u > length) return 0;
  return std::min({1.0, u / edge, (length - u) / edge});
}

inline double Increment(double hz) { return hz / kRate; }

// Adds src into dst from sample offset on, growing dst when needed.
inline void Layer(Buffer& dst, const Buffer& src, double offset_seconds, double gain = 1.0) {
  size_t at = Frames(offset_seconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

}  // namespace assetgen::sfx
