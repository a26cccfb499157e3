// A small synthesis kit shared by the sound effects and the music: oscillators, noise, envelopes,
// filters, delay, reverb and level tools. Plain floating point with explicit state and seeded
// noise, so the same code writes the same samples on every run.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen::synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

using Buffer = std::vector<float>;

inline double NoteHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }
inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Exponential glide from a to b as t runs over [0, 1]; the natural shape for pitch and cutoff.
inline double ExpLerp(double a, double b, double t) { return a * std::pow(b / a, t < 0 ? 0 : t > 1 ? 1 : t); }

// xorshift64*: fast, seeded, the same stream everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  uint64_t Next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  float Unit() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }  // [0, 1)
  float Bipolar() { return Unit() * 2.0f - 1.0f; }                                  // [-1, 1)

 private:
  uint64_t s_;
};

// sin(2 pi turns) from a table with linear interpolation (error below 1e-6): the synth's
// oscillators call it millions of times.
float FastSin(double turns);

// A soft clipper close to tanh for |x| < 3 and flat beyond, much cheaper to evaluate.
inline float SoftClip(float x) {
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Phase-accumulating oscillator. inc is frequency / sample rate; saw and pulse are band-limited
// with polyBLEP so high notes do not fold back into audible aliasing.
class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  float Sine(double inc) { return Step(FastSin(phase_), inc); }
  float Saw(double inc) { return Step(static_cast<float>(2.0 * phase_ - 1.0 - Blep(phase_, inc)), inc); }
  float Pulse(double inc, double width) {
    double shifted = phase_ + 1.0 - width;
    if (shifted >= 1.0) shifted -= 1.0;
    double v = (phase_ < width ? 1.0 : -1.0) + Blep(phase_, inc) - Blep(shifted, inc);
    return Step(static_cast<float>(v), inc);
  }
  float Triangle(double inc) { return Step(static_cast<float>(4.0 * std::fabs(phase_ - 0.5) - 1.0), inc); }
  // Sine with a phase offset in turns: the carrier of two-operator FM.
  float SinePm(double inc, double offset) { return Step(FastSin(phase_ + offset), inc); }
  double phase() const { return phase_; }

 private:
  float Step(float v, double inc) {
    phase_ += inc;  // inc stays below 1, so one wrap is enough
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
  }
  static double Blep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }
  double phase_;
};

// Attack (linear), decay and release (exponential, reaching exactly zero at the release time).
class Adsr {
 public:
  Adsr(double attack, double decay, double sustain, double release, double rate);
  float Next() {
    switch (stage_) {
      case kAttack:
        level_ += attack_step_;
        if (level_ >= 1.0) level_ = 1.0, stage_ = kDecay;
        break;
      case kDecay:
        level_ = sustain_ + (level_ - sustain_) * decay_coef_;
        break;
      case kRelease:
        level_ = (level_ + kUndershoot) * release_coef_ - kUndershoot;
        if (level_ <= 0.0) level_ = 0.0, stage_ = kDone;
        break;
      case kDone:
        break;
    }
    return static_cast<float>(level_);
  }
  void Release();
  bool Done() const { return stage_ == kDone; }

 private:
  enum Stage { kAttack, kDecay, kRelease, kDone };
  Stage stage_ = kAttack;
  double level_ = 0, attack_step_, decay_coef_, sustain_, release_;
  double release_coef_ = 0;
  static constexpr double kUndershoot = 0.02;  // the release aims below zero so it ends cleanly
};

// Topology-preserving state-variable filter (low, band and high outputs at once).
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  void Set(double cutoff_hz, double q, double rate);
  Out Process(float x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
  }

 private:
  double a1_ = 1, a2_ = 0, a3_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

// One-pole smoothing filter; High() is the input minus the low part.
class OnePole {
 public:
  void Set(double cutoff_hz, double rate) { a_ = 1.0 - std::exp(-kTau * cutoff_hz / rate); }
  float Low(float x) { return y_ += static_cast<float>(a_) * (x - y_); }
  float High(float x) { return x - Low(x); }

 private:
  double a_ = 1;
  float y_ = 0;
};

// Feedback delay line of a fixed length in samples, with a damped feedback path.
class Echo {
 public:
  Echo(size_t length, float feedback, double damp_hz, double rate);
  float Process(float x);  // returns the wet signal only

 private:
  std::vector<float> line_;
  size_t pos_ = 0;
  float feedback_;
  OnePole damp_;
};

// A compact Schroeder-Moorer reverb (eight damped combs and four all-passes per side).
class Reverb {
 public:
  Reverb(double rate, float room, float damp);
  void Process(float in, float& left, float& right);  // adds the wet signal

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t pos = 0;
  };
  std::vector<Comb> combs_[2];
  std::vector<AllPass> passes_[2];
  float feedback_, damp_;
};

float Peak(const Buffer& b);
double Rms(const Buffer& b);
// Scales so the largest sample sits at peak_dbfs (a silent buffer stays silent).
void Normalise(Buffer& b, double peak_dbfs);
// Rounds to 16 bits, clamping anything beyond full scale.
std::vector<int16_t> ToPcm16(const Buffer& b);
// Short linear fades at both ends so a sound never starts or stops with a click.
void FadeEdges(Buffer& b, size_t fade_in, size_t fade_out);

}  // namespace assetgen::synth
