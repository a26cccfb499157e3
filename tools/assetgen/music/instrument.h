// The melodic instruments of the music: a subtractive synth patch played note by note.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "synth.h"

namespace assetgen::music {

constexpr int kMaxUnison = 7;  // copies of oscillator 1 at most

enum class Wave : uint8_t { kSine, kSaw, kPulse, kTriangle, kNoise };

struct Patch {
  Wave wave = Wave::kSaw;
  int unison = 1;  // copies of oscillator 1, detuned across spread_cents (a "supersaw" above 1)
  float spread_cents = 0;
  Wave wave2 = Wave::kSaw;
  float level2 = 0, detune2 = 0;  // second oscillator: level, offset in semitones
  float pulse_width = 0.5f, pwm_depth = 0, pwm_rate = 0;
  float sub = 0;    // sine an octave below
  float noise = 0;  // white noise added to the oscillators
  // With fm_ratio above 0, oscillator 1 is a sine carrier phase-modulated by a sine at
  // fm_ratio times the note; the index falls away with time constant fm_decay (bells, e-piano).
  float fm_ratio = 0, fm_index = 0, fm_decay = 1;
  float attack = 0.005f, decay = 0.3f, sustain = 0.7f, release = 0.15f;
  // Low-pass filter: cutoff in Hz, moved by its own envelope (in octaves) and by the note's pitch.
  float cutoff = 20000, q = 0.7f, env_octaves = 0, f_attack = 0.001f, f_decay = 0.3f, f_sustain = 0;
  float key_track = 0;
  float vibrato_cents = 0, vibrato_rate = 5.5f, vibrato_delay = 0.25f;
  float pitch_env = 0, pitch_time = 0.03f;  // semitones above the note at the onset, gone after pitch_time
  float glide = 0;                          // seconds for a slurred note to slide to its pitch
  float drive = 0;                          // tanh saturation
  float gain = 1;
};

// One played note; a slurred run is one voice whose pitch moves at each bend.
struct Voice {
  struct Bend {
    size_t at;  // samples after the voice's start
    float pitch;
  };
  size_t start = 0;  // sample
  size_t gate = 0;   // samples held before the release
  float velocity = 1;
  float bright = 0;  // extra filter opening in octaves
  std::vector<Bend> pitches;  // first at 0
};

// Plays one voice a stretch at a time: Render(out, begin, end) adds the voice's samples that fall
// in [begin, end) of the song to out[0, end - begin). The stretches must follow each other from
// the one that holds v.start; the samples do not depend on where the stretches are cut. The seed
// varies oscillator phases from note to note.
class VoicePlayer {
 public:
  VoicePlayer(const Patch& p, const Voice& v, double rate, uint64_t seed);
  // Returns false once the voice has died away (nothing more to add).
  bool Render(float* out, size_t begin, size_t end);

 private:
  const Patch& p_;
  const Voice& v_;
  double rate_;
  synth::Rng rng_;
  int unison_;
  std::array<synth::Osc, kMaxUnison> osc_;
  std::array<double, kMaxUnison> ratio_{}, incs_{};
  double norm_, ratio2_;
  synth::Osc osc2_, sub_, mod_;
  synth::Adsr amp_, fenv_;
  synth::Svf filter_;
  bool filtered_;
  double glide_, drive_norm_;
  float level_;
  size_t bend_ = 0;
  double from_, inc_ = 0, width_, fm_index_ = 0;
  double since_bend_ = 0;  // seconds since the current pitch was struck (vibrato delay)
  float f_level_ = 0;
  size_t n_ = 0;  // the next sample, counted from v.start
  bool done_ = false;
};

// Adds the voice into out[0, size), out being the whole song.
void RenderVoice(const Patch& p, const Voice& v, double rate, float* out, size_t size, uint64_t seed);

}  // namespace assetgen::music
