// Store theme, F major, 96 bpm with a light swing, about ninety seconds: a relaxed lounge tune for
// browsing, electric piano chords under a soft flute-like lead, a bell joining in the reprise.
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// A bar at 96 bpm lasts 2.5 s, so the 34 bars of the sections below come to 85 s before the tail.
Style StoreStyle() {
  Style s;
  s.bpm = 96;
  // Swing goes into the timing that the channels share. The echo delays are computed from the
  // plain step length, so they stay even: 3 steps are 0.47 s and 6 are 0.94 s.
  s.swing = 0.18;
  s.scale = {5, 7, 9, 10, 0, 2, 4};  // F major
  Patch flute = patches::SquareLead();
  flute.pwm_depth = 0.1f, flute.cutoff = 1500, flute.env_octaves = 0.6f, flute.attack = 0.02f, flute.release = 0.3f;
  flute.vibrato_cents = 22, flute.vibrato_delay = 0.3f, flute.noise = 0.03f;
  s.lead = {flute, 0.36f, 0.0f, 0.0f, 0.25f, 0.3f};
  s.lead2 = {patches::Bell(), 0.15f, 0.5f, 0.0f, 0.25f, 0.35f};
  Patch bass = patches::RoundBass();
  bass.cutoff = 420;
  s.bass = {bass, 0.48f, 0.0f, 0.0f, 0.0f, 0.03f};
  Patch pluck = patches::Pluck();
  pluck.cutoff = 600, pluck.env_octaves = 2.2f, pluck.decay = 0.25f;
  s.arp = {pluck, 0.16f, -0.5f, 0.2f, 0.35f, 0.2f};
  Patch strings = patches::Strings();
  strings.attack = 0.4f, strings.cutoff = 1800;
  s.pad = {strings, 0.12f, 0.0f, 0.6f, 0.0f, 0.4f};
  s.comp = {patches::EPiano(), 0.3f, -0.1f, 0.3f, 0.05f, 0.25f};
  s.kick.volume = 0.4f;
  s.snare.volume = 1.0f;
  s.hats.volume = 0.45f;
  s.kit.kick_hz = 55, s.kit.kick_decay = 0.18f, s.kit.snare_tone = 0.6f, s.kit.snare_decay = 0.12f;
  s.kit.snare_cutoff = 5000, s.kit.hat_decay = 0.03f;
  // The last line here, like the last chord line and the last groove, spans 32 steps for the
  // closing two bars.
  s.bass_lines = {"r-----r-f-----t-", "r---------------", "r..r..f.r..o..f.", "r-------------------------------"};
  s.arp_lines = {"0.1.2.3.2.1.2.3."};
  s.comp_lines = {"x..o..x...o..x..", "x---------o-----", "x-------------------------------"};
  s.arp_floor = 60;
  s.comp_floor = 57;
  // Groove 3 keeps the kick of groove 2 and moves the hat pattern unchanged to the ride, so the
  // second theme changes colour without changing its pulse.
  s.grooves = {
      {.kick = "x.........x.....", .hat = "o.g.o.g.o.g.o.g."},
      {.kick = "x.....o...x.....", .snare = "....o.......o..g", .hat = "o.g.o.g.o.g.o.g."},
      {.kick = "x.....o...x.....", .snare = "....o.......o...", .ride = "o.g.o.g.o.g.o.g."},
      {.kick = "x..............................."},
  };
  s.echo_left = 3, s.echo_right = 6, s.echo_feedback = 0.3f, s.room = 0.75f;
  return s;
}

// The two halves share their first two chords and their last; only bar 7 differs from bar 3, with
// Bbmaj7 in place of Gm7.
constexpr const char* kChordsA = "Fmaj7 Dm7 Gm7 C7 Fmaj7 Dm7 Bbmaj7 C7";
// The closing chord is suspended because the melody holds F5 for half of that bar. F is the fourth
// of C and would rub against the E of a plain C7.
constexpr const char* kChordsB = "Bbmaj7 Am7 Gm7 Fmaj7 Bbmaj7 Am7 Gm7 C7sus4";

// The reprise repeats this tune up to bar 7, so an edit to those bars belongs in both strings.
// Here bar 8 rests on G5 and leaves a beat free; there it climbs E5 G5 Bb5 C6, the notes of C7.
constexpr const char* kMelodyA =
    "A5:4 C6:4 E6:6 D6:2 | C6:8 A5:4 F5:4 | Bb5:6 A5:2 G5:4 F5:4 | E5:8 r:4 G5:2 A5:2 |"
    "A5:4 C6:4 E6:6 F6:2 | D6:8 C6:4 A5:4 | D6:6 C6:2 Bb5:4 A5:4 | G5:12 r:4 |";
constexpr const char* kMelodyB =
    "F5:4 Bb5:4 D6:4 F6:4 | E6:8 C6:4 A5:4 | D6:6 Bb5:2 G5:4 F5:4 | E5:8 F5:4 A5:4 |"
    "Bb5:4 D6:4 F6:6 E6:2 | E6:4 D6:4 C6:4 A5:4 | Bb5:6 A5:2 G5:4 D5:4 | F5:8 G5:8 |";
// The reprise ends on the dominant, leading into the outro.
constexpr const char* kMelodyA2 =
    "A5:4 C6:4 E6:6 D6:2 | C6:8 A5:4 F5:4 | Bb5:6 A5:2 G5:4 F5:4 | E5:8 r:4 G5:2 A5:2 |"
    "A5:4 C6:4 E6:6 F6:2 | D6:8 C6:4 A5:4 | D6:6 C6:2 Bb5:4 A5:4 | E5:4 G5:4 Bb5:4 C6:4 |";
// The tune reaches F5 in bar 3 and is silent in bar 4, which clears the way for the bell's A5 over
// the last chord.
constexpr const char* kOutro = "D6:4 C6:4 Bb5:4 A5:4 | G5:4 A5:4 Bb5:4 E5:4 | F5:16 | r:16 |";

}  // namespace

Song StoreTheme() {
  const Style style = StoreStyle();
  // The bell takes the long last note through .lead2, and no section names a transpose, so all
  // strings here are at sounding pitch.
  std::vector<Section> sections = {
      {.bars = 4, .chords = "Fmaj7 Dm7 Gm7 C7", .bass = 2, .comp = 2, .groove = 1, .pad = true, .level = 0.9f},
      {.bars = 8, .chords = kChordsA, .lead = kMelodyA, .bass = 1, .comp = 1, .groove = 2, .pad = true},
      {.bars = 8, .chords = kChordsB, .lead = kMelodyB, .bass = 3, .comp = 1, .groove = 3, .pad = true, .fill = 1},
      {.bars = 8, .chords = kChordsA, .lead = kMelodyA2, .harmony = -2, .bass = 1, .arp = 1, .comp = 1,
       .groove = 2, .pad = true, .crash = true},
      {.bars = 4, .chords = "Bbmaj7 C7 Fmaj7 Fmaj7", .lead = kOutro, .bass = 1, .arp = 1, .comp = 1, .groove = 2,
       .pad = true},
      {.bars = 2, .chords = "Fmaj9:32", .lead2 = "A5:32", .bass = 4, .comp = 3, .groove = 4, .pad = true,
       .level = 0.9f},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
