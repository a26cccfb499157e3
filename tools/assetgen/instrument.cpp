/*
 * Renders one note by adding its samples to a buffer the caller owns. A stack of up to seven
 * detuned oscillators, or one phase-modulated sine in its place, is summed with a second
 * oscillator, a sub sine and noise. The sum then runs through the low-pass filter, the soft
 * clipper and the amplitude envelope. Envelopes advance on each sample, while pitch, pulse width,
 * modulation index and cutoff are refreshed every 16 samples and held in between.
 */
#include "instrument.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth.h"

namespace assetgen::music {
namespace {

using synth::Osc;

constexpr int kMaxUnison = 7;
constexpr size_t kControlEvery = 16;  // pitch and filter move at this many samples' resolution

inline float Sample(Osc& o, Wave w, double inc, double width, synth::Rng& rng) {
  switch (w) {
    case Wave::kSine: return o.Sine(inc);
    case Wave::kSaw: return o.Saw(inc);
    case Wave::kPulse: return o.Pulse(inc, width);
    case Wave::kTriangle: return o.Triangle(inc);
    case Wave::kNoise: return rng.Bipolar();
  }
  return 0;
}

// The unison stack of oscillator 1, with the wave chosen once per sample rather than per copy.
inline double Stack(std::array<Osc, kMaxUnison>& osc, const std::array<double, kMaxUnison>& incs, int n, Wave w,
                    double width, synth::Rng& rng) {
  double s = 0;
  switch (w) {
    case Wave::kSaw:
      for (int i = 0; i < n; ++i) s += osc[i].Saw(incs[i]);
      break;
    case Wave::kPulse:
      for (int i = 0; i < n; ++i) s += osc[i].Pulse(incs[i], width);
      break;
    default:
      for (int i = 0; i < n; ++i) s += Sample(osc[i], w, incs[i], width, rng);
      break;
  }
  return s;
}

}  // namespace

void RenderVoice(const Patch& p, const Voice& v, double rate, float* out, size_t size, uint64_t seed) {
  if (v.start >= size || v.pitches.empty()) return;
  synth::Rng rng(seed);
  const int unison = std::clamp(p.unison, 1, kMaxUnison);
  std::array<Osc, kMaxUnison> osc;
  std::array<double, kMaxUnison> ratio{}, incs{};
  for (int i = 0; i < unison; ++i) {
    osc[i] = Osc(unison == 1 ? 0.0 : rng.Unit());
    // Offsets run evenly from -spread_cents to +spread_cents: three copies with a spread of 10 get
    // -10, 0 and +10. A single copy is handled apart because unison - 1 would be a zero divisor.
    double cents = unison == 1 ? 0.0 : p.spread_cents * (2.0 * i / (unison - 1) - 1.0);
    ratio[i] = std::exp2(cents / 1200.0);
  }
  // Copies with random phases add in power rather than amplitude, so four copies are scaled by
  // 0.5, not 0.25.
  const double norm = 1.0 / std::sqrt(static_cast<double>(unison));
  const double ratio2 = std::exp2(p.detune2 / 12.0);
  Osc osc2(rng.Unit()), sub, mod;
  synth::Adsr amp(p.attack, p.decay, p.sustain, p.release, rate);
  synth::Adsr fenv(p.f_attack, p.f_decay, p.f_sustain, p.release, rate);
  synth::Svf filter;
  const bool filtered = p.cutoff < 19000 || p.env_octaves != 0 || v.bright != 0;
  // At least one sample, so the division by glide below stays defined when the patch has no glide.
  const double glide = std::max(1.0, p.glide * rate);
  // Makes an input of 1 come out of the driven clipper at 1 again, whatever the drive.
  const double drive_norm = p.drive > 0 ? 1.0 / synth::SoftClip(1.0f + p.drive) : 1.0;
  const float level = v.velocity * p.gain;

  size_t bend = 0;
  double from = v.pitches[0].pitch, inc = 0, width = p.pulse_width, fm_index = 0;
  double since_bend = 0;  // seconds since the current pitch was struck (vibrato delay)
  float f_level = 0;
  for (size_t n = 0; v.start + n < size; ++n) {
    if (n == v.gate) {
      amp.Release();
      fenv.Release();
    }
    const float a = amp.Next();
    f_level = fenv.Next();
    if (amp.Done()) break;
    if (n % kControlEvery == 0) {
      // Several pitch changes can fall within one 16-sample step, hence a loop. A glide starts at
      // the previous entry's pitch: from 60 to 64 over 1000 samples, sample 250 is at 61.
      while (bend + 1 < v.pitches.size() && v.pitches[bend + 1].at <= n) {
        from = v.pitches[bend].pitch;
        ++bend;
      }
      const double t = static_cast<double>(n) / rate;
      const double local = static_cast<double>(n - v.pitches[bend].at);
      since_bend = local / rate;
      double pitch = v.pitches[bend].pitch;
      if (bend > 0 && local < glide) pitch = from + (pitch - from) * (local / glide);
      if (p.pitch_env != 0 && t < p.pitch_time) pitch += p.pitch_env * std::pow(1.0 - t / p.pitch_time, 2.0);
      if (p.vibrato_cents > 0 && since_bend > p.vibrato_delay) {
        // Vibrato fades in over 0.3 seconds once the delay has passed, and waits again after each
        // pitch change because since_bend restarts.
        double depth = std::min(1.0, (since_bend - p.vibrato_delay) / 0.3) * p.vibrato_cents / 100.0;
        pitch += depth * std::sin(synth::kTau * p.vibrato_rate * t);
      }
      inc = synth::NoteHz(pitch) / rate;
      for (int i = 0; i < unison; ++i) incs[i] = inc * ratio[i];
      if (p.pwm_depth > 0) width = std::clamp(p.pulse_width + p.pwm_depth * std::sin(synth::kTau * p.pwm_rate * t), 0.05, 0.95);
      if (p.fm_ratio > 0) fm_index = p.fm_index * std::exp(-t / p.fm_decay);
      if (filtered) {
        // Everything is summed in octaves: with key_track 1, pitch 72 doubles the cutoff relative
        // to pitch 60.
        double octaves = v.bright + p.env_octaves * f_level + p.key_track * (pitch - 60.0) / 12.0;
        filter.Set(p.cutoff * std::exp2(octaves), p.q, rate);
      }
    }
    double s = 0;
    if (p.fm_ratio > 0) {
      s = osc[0].SinePm(inc, fm_index * mod.Sine(inc * p.fm_ratio) / synth::kTau);
    } else {
      s = Stack(osc, incs, unison, p.wave, width, rng) * norm;
    }
    if (p.level2 > 0) s += p.level2 * Sample(osc2, p.wave2, inc * ratio2, width, rng);
    if (p.sub > 0) s += p.sub * sub.Sine(inc * 0.5);
    if (p.noise > 0) s += p.noise * rng.Bipolar();
    if (filtered) s = filter.Process(static_cast<float>(s)).low;
    if (p.drive > 0) s = synth::SoftClip(static_cast<float>(s * (1.0 + p.drive))) * drive_norm;
    // Adds instead of assigning, so voices rendered into the same buffer mix.
    out[v.start + n] += static_cast<float>(s) * a * level;
  }
}

}  // namespace assetgen::music
