/*
 * Turns times and cutoffs into per-sample steps and coefficients up front, so that the per-sample
 * calls do only cheap arithmetic on state held in each object. Echo and Reverb keep past sound in
 * ring buffers whose oldest sample is read before it is overwritten. The level tools work on
 * finished buffers; ToPcm16 clips, so gain and fades belong before it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

namespace {
constexpr int kSinTable = 4096;
struct SinTable {
  // One entry beyond the full turn, so that interpolating from the last index can still read v[i +
  // 1].
  float v[kSinTable + 1];
  SinTable() {
    for (int i = 0; i <= kSinTable; ++i) v[i] = static_cast<float>(std::sin(kTau * i / kSinTable));
  }
};
const SinTable kSin;
}  // namespace

float FastSin(double turns) {
  // Subtracting the floor also wraps negative phases: -0.25 turns becomes 0.75, entry 3072.
  double x = (turns - std::floor(turns)) * kSinTable;
  auto i = static_cast<int>(x);
  auto frac = static_cast<float>(x - i);
  if (i >= kSinTable) i = 0, frac = 0;  // turns a hair below a whole number rounds up to it
  return kSin.v[i] + (kSin.v[i + 1] - kSin.v[i]) * frac;
}

// Times count as at least one sample, so zero never divides. The decay coefficient shrinks the gap
// to the sustain level to e^-3, about 5%, over the decay time.
Adsr::Adsr(double attack, double decay, double sustain, double release, double rate)
    : attack_step_(1.0 / std::max(1.0, attack * rate)),
      decay_coef_(std::exp(-3.0 / std::max(1.0, decay * rate))),
      sustain_(sustain),
      release_(std::max(1.0, release * rate)) {}

void Adsr::Release() {
  // A second call must not recompute the coefficient from the lower level, which would stretch the
  // release.
  if (stage_ == kDone || stage_ == kRelease) return;
  stage_ = kRelease;
  // Chosen so that level + undershoot decays to exactly the undershoot after release_ samples.
  release_coef_ = std::exp(std::log(kUndershoot / (level_ + kUndershoot)) / release_);
}

void Svf::Set(double cutoff_hz, double q, double rate) {
  // The tangent below blows up at half the sample rate, so the cutoff stops short of it.
  double fc = std::clamp(cutoff_hz, 10.0, rate * 0.45);
  double g = std::tan(kPi * fc / rate);
  k_ = 1.0 / std::max(q, 0.1);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Echo::Echo(size_t length, float feedback, double damp_hz, double rate)
    : line_(std::max<size_t>(length, 1), 0.0f), feedback_(feedback) {
  damp_.Set(damp_hz, rate);
}

float Echo::Process(float x) {
  float wet = line_[pos_];
  // Written after the read, so an input returns exactly line_.size() calls later.
  line_[pos_] = x + damp_.Low(wet) * feedback_;
  if (++pos_ == line_.size()) pos_ = 0;
  return wet;
}

namespace {
constexpr int kCombTuning[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kPassTuning[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
}  // namespace

Reverb::Reverb(double rate, float room, float damp)
    : feedback_(0.7f + 0.28f * room), damp_(0.4f * damp) {
  // The tunings are sample counts at 44.1 kHz; at 22050 Hz, 1116 becomes 558.
  double scale = rate / 44100.0;
  for (int side = 0; side < 2; ++side) {
    for (int t : kCombTuning) {
      combs_[side].push_back({std::vector<float>(static_cast<size_t>((t + side * kStereoSpread) * scale), 0.0f)});
    }
    for (int t : kPassTuning) {
      passes_[side].push_back({std::vector<float>(static_cast<size_t>((t + side * kStereoSpread) * scale), 0.0f)});
    }
  }
}

void Reverb::Process(float in, float& left, float& right) {
  const float x = in * 0.015f;
  for (int side = 0; side < 2; ++side) {
    float sum = 0;
    for (Comb& c : combs_[side]) {
      float y = c.line[c.pos];
      // Low-pass inside the loop: high frequencies die away faster than low ones.
      c.store = y * (1.0f - damp_) + c.store * damp_;
      c.line[c.pos] = x + c.store * feedback_;
      if (++c.pos == c.line.size()) c.pos = 0;
      sum += y;
    }
    // The combs run in parallel, but each all-pass feeds the next through sum.
    for (AllPass& a : passes_[side]) {
      float b = a.line[a.pos];
      a.line[a.pos] = sum + b * 0.5f;
      if (++a.pos == a.line.size()) a.pos = 0;
      sum = b - sum;
    }
    (side == 0 ? left : right) += sum;
  }
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float v : b) p = std::max(p, std::fabs(v));
  return p;
}

double Rms(const Buffer& b) {
  if (b.empty()) return 0;
  double sum = 0;
  for (float v : b) sum += double{v} * v;
  return std::sqrt(sum / static_cast<double>(b.size()));
}

void Normalise(Buffer& b, double peak_dbfs) {
  float p = Peak(b);
  // Silence has no peak to divide by.
  if (p <= 0) return;
  auto g = static_cast<float>(DbToGain(peak_dbfs) / p);
  for (float& v : b) v *= g;
}

std::vector<int16_t> ToPcm16(const Buffer& b) {
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    double v = std::nearbyint(static_cast<double>(b[i]) * 32767.0);
    // Clamped before the cast, since converting an out-of-range double is undefined: -1.5 gives
    // -32768.
    out[i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
  }
  return out;
}

void FadeEdges(Buffer& b, size_t fade_in, size_t fade_out) {
  const size_t n = b.size();
  // A fade of 4 gives gains 0, 0.25, 0.5, 0.75; in a short buffer overlapping fades multiply.
  for (size_t i = 0; i < fade_in && i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(fade_in);
  for (size_t i = 0; i < fade_out && i < n; ++i) b[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade_out);
}

}  // namespace assetgen::synth
