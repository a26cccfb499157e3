/*
 * Builds the drum sounds by running small synthesis formulas over time and storing the results as
 * sample buffers. MakeKit calls one function per sound; apart from the riser, which has its own
 * loop, they hand Render a lambda that returns the sample at time t. The lambdas capture
 * oscillators, filters and a random generator by reference, so they carry state and must be called
 * once per sample, in time order. Noise comes from fixed seeds, so the same kit and rate give the
 * same sounds.
 */
#include "drumkit.h"

#include <cmath>

namespace assetgen::music {
namespace {

using synth::Buffer;
using synth::Osc;
using synth::Rng;
using synth::Svf;

template <class F>
Buffer Render(double seconds, double rate, F&& f) {
  // The length is cut to whole samples, and the 10 ms closing fade brings a sound that has not
  // fully decayed to a quiet end instead of a click.
  Buffer b(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(f(static_cast<double>(i) / rate));
  synth::FadeEdges(b, 0, static_cast<size_t>(0.01 * rate));
  return b;
}

double Decay(double t, double tau) { return std::exp(-t / tau); }

// Six detuned square waves: the metallic base of hats and cymbals.
class Metal {
 public:
  explicit Metal(double scale) : scale_(scale) {}
  double Next(double rate) {
    static constexpr double kHz[6] = {263, 400, 421, 531, 588, 800};
    double v = 0;
    for (int i = 0; i < 6; ++i) v += osc_[i].Pulse(kHz[i] * scale_ / rate, 0.5);
    return v / 6.0;
  }

 private:
  double scale_;
  Osc osc_[6];
};

Buffer Kick(const Kit& k, double rate) {
  Osc o;
  Rng rng(101);
  Svf click;
  click.Set(4000, 0.7, rate);
  const double drive = 1.0 + k.drive;
  return Render(0.6, rate, [&](double t) {
    // The pitch falls towards kick_hz: with the defaults it starts at 52 * 3.5 = 182 Hz and is
    // near 100 Hz after 25 ms.
    double hz = k.kick_hz * (1.0 + (k.kick_sweep - 1.0) * Decay(t, 0.025));
    double body = o.Sine(hz / rate) * std::min(1.0, t / 0.001) * Decay(t, k.kick_decay);
    double c = click.Process(rng.Bipolar()).low * Decay(t, 0.003) * k.kick_click;
    // Dividing by tanh(drive) maps an input of 1 back to 1, so more drive changes the shape
    // without lowering the peak much.
    return std::tanh((body + c) * drive) / std::tanh(drive);
  });
}

Buffer Snare(const Kit& k, double rate) {
  Osc a, b;
  Rng rng(102);
  Svf hp, lp;
  hp.Set(1200, 0.7, rate);
  lp.Set(k.snare_cutoff, 0.7, rate);
  return Render(0.4, rate, [&](double t) {
    double hz = k.snare_hz * (1.0 + 0.3 * Decay(t, 0.01));
    double tone = (a.Sine(hz / rate) + 0.5 * b.Sine(hz * 1.55 / rate)) * Decay(t, 0.05) * k.snare_tone;
    double noise = lp.Process(hp.Process(rng.Bipolar()).high).low * Decay(t, k.snare_decay);
    return (tone + 1.2 * noise) * std::min(1.0, t / 0.0008);
  });
}

Buffer Clap(double rate) {
  Rng rng(103);
  Svf bp;
  bp.Set(1100, 1.2, rate);
  return Render(0.3, rate, [&](double t) {
    double env = 0;
    // Three bursts start at 0, 11 and 22 ms, with a longer tail from 33 ms. Taking the maximum
    // rather than the sum keeps overlapping bursts from adding up.
    for (int i = 0; i < 3; ++i) {
      double u = t - 0.011 * i;
      if (u >= 0) env = std::max(env, Decay(u, 0.004));
    }
    if (t > 0.033) env = std::max(env, 0.8 * Decay(t - 0.033, 0.12));
    return 2.5 * bp.Process(rng.Bipolar()).band * env * std::min(1.0, t / 0.0005);
  });
}

Buffer Hat(double decay, double seconds, uint64_t seed, double rate) {
  Metal metal(1.0);
  Rng rng(seed);
  Svf hp, bp;
  hp.Set(7000, 0.7, rate);
  bp.Set(10000, 0.8, rate);
  return Render(seconds, rate, [&](double t) {
    double x = 0.7 * metal.Next(rate) + 0.5 * rng.Bipolar();
    double v = hp.Process(bp.Process(static_cast<float>(x)).band).high;
    return 2.5 * v * Decay(t, decay) * std::min(1.0, t / 0.0005);
  });
}

Buffer Crash(const Kit& k, double rate) {
  Metal metal(1.9);
  Rng rng(105);
  Svf hp, lp;
  hp.Set(3500, 0.7, rate);
  lp.Set(12000, 0.7, rate);
  // The length follows the decay up to 3 s: a decay of 1 gives 2.5 s, while the default 1.5 would
  // give 3.75 s and is capped.
  return Render(std::min(3.0, 2.5 * k.crash_decay), rate, [&](double t) {
    double x = 0.5 * metal.Next(rate) + 0.7 * rng.Bipolar();
    double v = lp.Process(hp.Process(static_cast<float>(x)).high).low;
    return 1.6 * v * (0.6 * Decay(t, k.crash_decay) + 0.4 * Decay(t, 0.08)) * std::min(1.0, t / 0.001);
  });
}

Buffer Ride(double rate) {
  static constexpr double kPartials[5] = {2890, 3310, 4120, 5230, 6680};
  Osc o[5];
  Rng rng(106);
  Svf hp;
  hp.Set(6000, 0.7, rate);
  return Render(1.2, rate, [&](double t) {
    double v = 0;
    for (int i = 0; i < 5; ++i) v += o[i].Sine(kPartials[i] / rate) / (1.0 + i * 0.4);
    double wash = hp.Process(rng.Bipolar()).high;
    return (0.35 * v * Decay(t, 0.5) + 0.4 * wash * Decay(t, 0.25)) * std::min(1.0, t / 0.0008);
  });
}

Buffer Tom(double hz, uint64_t seed, double rate) {
  Osc o;
  Rng rng(seed);
  Svf lp;
  lp.Set(2500, 0.7, rate);
  return Render(0.5, rate, [&](double t) {
    // The pitch starts at 1.6 times hz and settles within a few multiples of 40 ms, so a 95 Hz tom
    // begins at 152 Hz.
    double body = o.Sine(hz * (1.0 + 0.6 * Decay(t, 0.04)) / rate) * Decay(t, 0.22);
    double skin = lp.Process(rng.Bipolar()).low * Decay(t, 0.02);
    return (body + 0.5 * skin) * std::min(1.0, t / 0.001);
  });
}

// Noise rising in pitch and level, ending on the downbeat it leads into.
Buffer Riser(double seconds, double rate) {
  Rng rng(110);
  Svf bp;
  Buffer b(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < b.size(); ++i) {
    // u runs from 0 to just below 1, and the level follows its square: a quarter at the halfway
    // point. The filter is retuned every 16 samples, starting with the first, so it is set before
    // it processes anything.
    double u = static_cast<double>(i) / static_cast<double>(b.size());
    if (i % 16 == 0) bp.Set(synth::ExpLerp(400, 10000, u), 1.5, rate);
    b[i] = static_cast<float>(1.5 * bp.Process(rng.Bipolar()).band * u * u);
  }
  synth::FadeEdges(b, 0, static_cast<size_t>(0.005 * rate));
  return b;
}

}  // namespace

KitSounds MakeKit(const Kit& k, double rate, double riser_seconds) {
  KitSounds s;
  s[kKick] = Kick(k, rate);
  s[kSnare] = Snare(k, rate);
  s[kClap] = Clap(rate);
  s[kHat] = Hat(k.hat_decay, 0.15, 104, rate);
  s[kOpenHat] = Hat(k.open_decay, 0.8, 107, rate);
  s[kCrash] = Crash(k, rate);
  s[kRide] = Ride(rate);
  s[kTomHigh] = Tom(k.tom_hz * 1.5, 111, rate);
  s[kTomMid] = Tom(k.tom_hz * 1.22, 112, rate);
  s[kTomLow] = Tom(k.tom_hz, 113, rate);
  s[kRiser] = Riser(riser_seconds, rate);
  // Since this rescales whole buffers, the outer factors such as 2.5 in Clap and Hat do not decide
  // the final level; only the balance inside a drum survives.
  for (synth::Buffer& b : s) synth::Normalise(b, 0.0);  // every drum peaks at full scale; the mix sets levels
  return s;
}

}  // namespace assetgen::music
