/*
 * Builds each instrument from a default Patch, setting only the fields that shape its sound and
 * returning it by value. Fields not named keep the defaults of Patch, so a change to those
 * defaults changes these sounds too. The songs alter their own copies, which leaves the presets as
 * they are for other tunes.
 */
#include "patches.h"

namespace assetgen::music::patches {

Patch SawLead() {
  Patch p;
  p.wave = Wave::kSaw;
  p.unison = 2;
  p.spread_cents = 5;
  // A second, quieter pulse wave is mixed under the saws; songs that want the saws alone set
  // level2 to 0.
  p.wave2 = Wave::kPulse;
  p.level2 = 0.35f;
  p.detune2 = 12;
  p.attack = 0.004f, p.decay = 0.4f, p.sustain = 0.75f, p.release = 0.18f;
  p.cutoff = 1500, p.q = 1.1f, p.env_octaves = 2.0f, p.f_decay = 0.35f, p.f_sustain = 0.35f, p.key_track = 0.5f;
  p.vibrato_cents = 18, p.vibrato_rate = 5.5f, p.vibrato_delay = 0.22f;
  p.glide = 0.06f;
  p.drive = 0.3f;
  return p;
}

Patch SquareLead() {
  Patch p;
  p.wave = Wave::kPulse;
  p.pulse_width = 0.5f, p.pwm_depth = 0.15f, p.pwm_rate = 3.1f;
  p.attack = 0.003f, p.decay = 0.3f, p.sustain = 0.7f, p.release = 0.15f;
  p.cutoff = 2600, p.q = 0.8f, p.env_octaves = 1.0f, p.f_decay = 0.25f, p.f_sustain = 0.4f, p.key_track = 0.4f;
  p.vibrato_cents = 15, p.vibrato_rate = 5.8f, p.vibrato_delay = 0.2f;
  p.glide = 0.05f;
  return p;
}

Patch Pluck() {
  Patch p;
  p.wave = Wave::kPulse;
  p.pulse_width = 0.3f;
  // With no sustain the note dies away however long it is held, so long and short notes sound
  // alike once the decay is over.
  p.attack = 0.001f, p.decay = 0.16f, p.sustain = 0.0f, p.release = 0.08f;
  p.cutoff = 800, p.q = 1.4f, p.env_octaves = 3.2f, p.f_decay = 0.11f, p.key_track = 0.6f;
  return p;
}

Patch AcidBass() {
  Patch p;
  p.wave = Wave::kSaw;
  p.sub = 0.2f;
  p.attack = 0.002f, p.decay = 0.3f, p.sustain = 0.6f, p.release = 0.05f;
  // The highest q set in these presets, with a wide and quick filter sweep: 3 octaves above 280 is
  // 2240.
  p.cutoff = 280, p.q = 3.2f, p.env_octaves = 3.0f, p.f_decay = 0.14f, p.f_sustain = 0.1f, p.key_track = 0.3f;
  p.drive = 0.6f;
  return p;
}

Patch RoundBass() {
  Patch p;
  p.wave = Wave::kPulse;
  p.pulse_width = 0.45f;
  p.sub = 0.25f;
  p.attack = 0.003f, p.decay = 0.4f, p.sustain = 0.7f, p.release = 0.06f;
  // Lower q and a narrower sweep than AcidBass keep the tone even from note to note.
  p.cutoff = 500, p.q = 1.0f, p.env_octaves = 1.6f, p.f_decay = 0.2f, p.f_sustain = 0.2f, p.key_track = 0.3f;
  return p;
}

Patch SuperPad() {
  Patch p;
  p.wave = Wave::kSaw;
  p.unison = 5;
  p.spread_cents = 16;
  p.attack = 0.35f, p.decay = 1.0f, p.sustain = 0.85f, p.release = 1.1f;
  // The filter's attack is longer than the volume's 0.35, so the sound goes on brightening after
  // it has reached full level.
  p.cutoff = 1300, p.q = 0.8f, p.env_octaves = 0.8f, p.f_attack = 0.6f, p.f_decay = 1.0f, p.f_sustain = 0.5f;
  p.key_track = 0.3f;
  return p;
}

Patch Strings() {
  Patch p;
  p.wave = Wave::kSaw;
  p.unison = 3;
  p.spread_cents = 9;
  p.attack = 0.25f, p.decay = 0.8f, p.sustain = 0.9f, p.release = 0.7f;
  p.cutoff = 2400, p.q = 0.7f, p.key_track = 0.2f;
  p.vibrato_cents = 7, p.vibrato_rate = 5.0f, p.vibrato_delay = 0.4f;
  return p;
}

Patch EPiano() {
  Patch p;
  // A ratio of 1 puts the FM sidebands on whole multiples of the note, which sounds harmonic. No
  // filter field is set here or in Bell.
  p.fm_ratio = 1.0f, p.fm_index = 2.2f, p.fm_decay = 0.5f;
  p.attack = 0.002f, p.decay = 1.4f, p.sustain = 0.25f, p.release = 0.35f;
  p.vibrato_cents = 4, p.vibrato_rate = 4.5f, p.vibrato_delay = 0.3f;
  return p;
}

Patch Bell() {
  Patch p;
  // A ratio of 3.5 puts sidebands between the harmonics, such as 2.5 and 4.5 times the note, which
  // gives the metallic ring.
  p.fm_ratio = 3.5f, p.fm_index = 2.5f, p.fm_decay = 0.35f;
  p.attack = 0.001f, p.decay = 1.6f, p.sustain = 0.0f, p.release = 0.9f;
  return p;
}

Patch Guitar() {
  Patch p;
  p.wave = Wave::kSaw;
  p.unison = 2;
  p.spread_cents = 8;
  p.attack = 0.003f, p.decay = 0.5f, p.sustain = 0.65f, p.release = 0.08f;
  p.cutoff = 2600, p.q = 0.9f, p.env_octaves = 0.7f, p.f_decay = 0.1f;
  // Ten times the drive of SawLead; the short release above keeps fast repeated chords apart.
  p.drive = 3.0f;
  return p;
}

}  // namespace assetgen::music::patches
