/*
 * Turns a patch and a voice into samples, adding them to a buffer the caller provides. The
 * constructor fixes what stays constant for the note, and Render then runs oscillators, filter,
 * saturation and envelope for each sample, while pitch and filter settings are refreshed more
 * coarsely. Progress lives in the player, so successive Render calls continue where the last one
 * stopped. RenderVoice does the whole note in one call.
 */
#include "instrument.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth.h"

namespace assetgen::music {
namespace {

using synth::Osc;

constexpr size_t kControlEvery = 16;  // pitch and filter move at this many samples' resolution

// inc is in cycles per sample. Noise ignores the oscillator and draws from rng, so it shifts later
// draws.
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

// The patch and voice are held by reference and must outlive the player.
VoicePlayer::VoicePlayer(const Patch& p, const Voice& v, double rate, uint64_t seed)
    : p_(p),
      v_(v),
      rate_(rate),
      rng_(seed),
      unison_(std::clamp(p.unison, 1, kMaxUnison)),
      amp_(p.attack, p.decay, p.sustain, p.release, rate),
      fenv_(p.f_attack, p.f_decay, p.f_sustain, p.release, rate) {
  // The draws from rng_ come in this order: the unison phases, then oscillator 2's phase.
  for (int i = 0; i < unison_; ++i) {
    osc_[i] = Osc(unison_ == 1 ? 0.0 : rng_.Unit());
    // Copies spread evenly from -spread_cents to +spread_cents: three copies at 20 give -20, 0 and
    // 20. A single copy is handled apart, as unison_ - 1 would divide by zero.
    double cents = unison_ == 1 ? 0.0 : p.spread_cents * (2.0 * i / (unison_ - 1) - 1.0);
    ratio_[i] = std::exp2(cents / 1200.0);
  }
  // Copies at unrelated phases add in power, so four are scaled by 0.5.
  norm_ = 1.0 / std::sqrt(static_cast<double>(unison_));
  ratio2_ = std::exp2(p.detune2 / 12.0);
  osc2_ = Osc(rng_.Unit());
  filtered_ = p.cutoff < 19000 || p.env_octaves != 0 || v.bright != 0;
  // At least one sample, so the glide division in Render never meets zero.
  glide_ = std::max(1.0, p.glide * rate);
  drive_norm_ = p.drive > 0 ? 1.0 / synth::SoftClip(1.0f + p.drive) : 1.0;
  level_ = v.velocity * p.gain;
  width_ = p.pulse_width;
  done_ = v.pitches.empty();
  from_ = done_ ? 0.0 : v.pitches[0].pitch;
}

bool VoicePlayer::Render(float* out, size_t begin, size_t end) {
  const Patch& p = p_;
  const Voice& v = v_;
  for (; !done_ && v.start + n_ < end; ++n_) {
    const size_t n = n_;
    // Tested before the envelopes advance, so a gate of 0 releases on the first sample.
    if (n == v.gate) {
      amp_.Release();
      fenv_.Release();
    }
    const float a = amp_.Next();
    f_level_ = fenv_.Next();
    if (amp_.Done()) {
      done_ = true;
      break;
    }
    // Counted from the voice's start, not the block's, so block cuts cannot change the sound. It
    // also runs at n = 0, setting the increments before their first use.
    if (n % kControlEvery == 0) {
      // A loop, as several bends may fall within one control interval. The glide starts from the
      // previous target pitch, even if that was not yet reached.
      while (bend_ + 1 < v.pitches.size() && v.pitches[bend_ + 1].at <= n) {
        from_ = v.pitches[bend_].pitch;
        ++bend_;
      }
      const double t = static_cast<double>(n) / rate_;
      const double local = static_cast<double>(n - v.pitches[bend_].at);
      since_bend_ = local / rate_;
      double pitch = v.pitches[bend_].pitch;
      // From 60 to 64 over 1000 samples, the pitch is 61 at sample 250.
      if (bend_ > 0 && local < glide_) pitch = from_ + (pitch - from_) * (local / glide_);
      if (p.pitch_env != 0 && t < p.pitch_time) pitch += p.pitch_env * std::pow(1.0 - t / p.pitch_time, 2.0);
      if (p.vibrato_cents > 0 && since_bend_ > p.vibrato_delay) {
        double depth = std::min(1.0, (since_bend_ - p.vibrato_delay) / 0.3) * p.vibrato_cents / 100.0;
        pitch += depth * std::sin(synth::kTau * p.vibrato_rate * t);
      }
      inc_ = synth::NoteHz(pitch) / rate_;
      for (int i = 0; i < unison_; ++i) incs_[i] = inc_ * ratio_[i];
      if (p.pwm_depth > 0) width_ = std::clamp(p.pulse_width + p.pwm_depth * std::sin(synth::kTau * p.pwm_rate * t), 0.05, 0.95);
      if (p.fm_ratio > 0) fm_index_ = p.fm_index * std::exp(-t / p.fm_decay);
      if (filtered_) {
        double octaves = v.bright + p.env_octaves * f_level_ + p.key_track * (pitch - 60.0) / 12.0;
        filter_.Set(p.cutoff * std::exp2(octaves), p.q, rate_);
      }
    }
    double s = 0;
    if (p.fm_ratio > 0) {
      // Only the first copy sounds here, and unison is ignored; the index is divided by kTau to
      // turn radians into cycles.
      s = osc_[0].SinePm(inc_, fm_index_ * mod_.Sine(inc_ * p.fm_ratio) / synth::kTau);
    } else {
      s = Stack(osc_, incs_, unison_, p.wave, width_, rng_) * norm_;
    }
    if (p.level2 > 0) s += p.level2 * Sample(osc2_, p.wave2, inc_ * ratio2_, width_, rng_);
    if (p.sub > 0) s += p.sub * sub_.Sine(inc_ * 0.5);
    if (p.noise > 0) s += p.noise * rng_.Bipolar();
    if (filtered_) s = filter_.Process(static_cast<float>(s)).low;
    if (p.drive > 0) s = synth::SoftClip(static_cast<float>(s * (1.0 + p.drive))) * drive_norm_;
    out[v.start + n - begin] += static_cast<float>(s) * a * level_;
  }
  return !done_;
}

void RenderVoice(const Patch& p, const Voice& v, double rate, float* out, size_t size, uint64_t seed) {
  if (v.start >= size) return;
  VoicePlayer(p, v, rate, seed).Render(out, 0, size);
}

}  // namespace assetgen::music
