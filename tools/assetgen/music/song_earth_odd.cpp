// Mission theme for earth (odd areas), B minor, 144 bpm, a little over four minutes: a military
// march with toms, brass stabs and a square lead; a saw takes the third theme over a Neapolitan
// turn and later harmonises it under the square, and the last round climbs a semitone (C minor).
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// Sets up the sounds and patterns for EarthOddTheme, whose sections refer to them by position,
// counting from 1.
Style EarthOddStyle() {
  Style s;
  s.bpm = 144;
  // Pitch classes from the tonic up: B C# D E F# G A.
  s.scale = {11, 1, 2, 4, 6, 7, 9};  // B natural minor
  Patch lead = patches::SquareLead();
  lead.cutoff = 3200, lead.pwm_depth = 0.2f;
  s.lead = {lead, 0.38f, 0.0f, 0.0f, 0.2f, 0.15f};
  // Set close to s.lead (0.34 against 0.38) because this voice carries kThemeC by itself in the
  // section that gives only .lead2.
  s.lead2 = {patches::SawLead(), 0.34f, 0.0f, 0.0f, 0.25f, 0.18f};
  s.bass = {patches::AcidBass(), 0.46f, 0.0f, 0.0f, 0.0f, 0.02f};
  Patch brass = patches::SawLead();
  // Without second wave, vibrato and glide, the lead preset becomes a steady chord sound. The
  // lower cutoff leaves room for the filter sweep set on the next line.
  brass.unison = 3, brass.level2 = 0, brass.vibrato_cents = 0, brass.glide = 0, brass.cutoff = 800;
  // The filter takes 0.02 to open, longer than the preset's 0.004 volume attack, which gives each
  // stab a brassy swell.
  brass.env_octaves = 2.2f, brass.f_attack = 0.02f, brass.f_decay = 0.2f, brass.decay = 0.3f, brass.sustain = 0.5f;
  s.comp = {brass, 0.17f, 0.0f, 0.5f, 0.1f, 0.18f};
  s.arp = {patches::Pluck(), 0.2f, 0.5f, 0.3f, 0.25f, 0.12f};
  s.pad = {patches::SuperPad(), 0.14f, 0.0f, 0.6f, 0.0f, 0.3f};
  s.kit.kick_hz = 50, s.kit.snare_hz = 210, s.kit.snare_decay = 0.14f, s.kit.tom_hz = 85;
  // The fifth pattern goes with theme B in both its sections. The third holds a note through a bar
  // for the quiet parts, and the fourth is the long note of the ending.
  s.bass_lines = {"r..r..r.r..r..o.", "r.rrr.rrr.rrr.rr", "r---------------", "r-------------------------------",
                  "r.r.r.r.o.o.f.f."};
  s.comp_lines = {"x..x..x...x.x...", "x-------o-------", "x-------------------------------"};
  // The second pattern is sparser but reaches higher, up to 5 where the first stops at 3.
  s.arp_lines = {"0123012301230123", "0.2.1.3.2.4.3.5."};
  // Groove 1 is the tom march of the intro and groove 2 the main beat. Groove 3 swaps snare and
  // hat for toms in the short links between sections. Groove 4 thins out the breakdown, groove 5
  // drives with a kick on every second step and an extra snare on step 14, and groove 6 is the
  // closing hit.
  s.grooves = {
      {.kick = "x...............", .tom = "l..l..m.l..l..h."},
      {.kick = "x..x..x.x..x..x.", .snare = "....x.......x...", .hat = "xgxgxgxgxgxgxgxg"},
      {.kick = "x..x..x.x..x..x.", .tom = "..l...m...l..hm."},
      {.kick = "x.......x.......", .hat = "..o...o...o...o."},
      {.kick = "x.x.x.x.x.x.x.x.", .snare = "....x.......x.x.", .hat = "x.x.x.x.x.x.x.x."},
      {.kick = "x..............................."},
  };
  return s;
}

// Four bars: once through for the intro, twice for the 8-bar riff sections.
constexpr const char* kRiffChords = "Bm Bm G A";

// Eight bars, passed twice under the theme. The last chord is F# major, whose A# is outside the
// scale above and leads back to B minor.
constexpr const char* kChordsA = "Bm G D A Bm G Em F#";
// Sixteen bars. Bars 9 to 12 repeat bars 1 to 4; the two halves then part, the second peaking on
// B6. Bars 8 and 16 both play the A# of the F# chord.
constexpr const char* kThemeA =
    "F#5:2 F#5:2 B5:4 D6:4 C#6:2 B5:2 | D6:6 B5:2 G5:4 B5:4 | A5:2 A5:2 D6:4 F#6:4 E6:2 D6:2 | E6:8 C#6:4 A5:4 |"
    "F#5:2 F#5:2 B5:4 D6:4 E6:2 F#6:2 | G6:6 F#6:2 D6:4 B5:4 | E6:4 G6:4 B6:4 A6:2 G6:2 | F#6:8 A#5:4 C#6:4 |"
    "F#5:2 F#5:2 B5:4 D6:4 C#6:2 B5:2 | D6:6 B5:2 G5:4 B5:4 | A5:2 A5:2 D6:4 F#6:4 E6:2 D6:2 | E6:8 C#6:4 A5:4 |"
    "B5:4 D6:4 F#6:4 B6:4 | B6:6 A6:2 G6:4 D6:4 | E6:4 G6:4 E6:4 B5:4 | A#5:4 C#6:4 F#6:8 |";

// Eight bars, like the theme below, while the sections using them last 16. F# fills the last two
// bars, which stretches the tension before the next section.
constexpr const char* kChordsB = "G A F#m Bm G A F# F#";
// The rest at the end fills the last bar to 16 steps, as the bar line after it demands.
constexpr const char* kThemeB =
    "B5:6 A5:2 G5:4 D6:4 | C#6:6 B5:2 A5:4 E6:4 | F#6:8 E6:4 C#6:4 | D6:8 B5:8 |"
    "G6:6 F#6:2 D6:4 B5:4 | A6:6 G6:2 E6:4 C#6:4 | A#5:4 C#6:4 F#6:4 E6:4 | F#6:12 r:4 |";

// The saw's theme, turning through C major (the Neapolitan) to the dominant.
constexpr const char* kChordsC = "Em Bm G A Em Bm C F#";
// Bar 7 peaks on C7 over the C major chord, a C natural where the scale has C#. Bar 8 then falls
// from A#6 through the notes of F#.
constexpr const char* kThemeC =
    "G5:4 B5:4 E6:6 D6:2 | D6:4 B5:4 F#5:6 A5:2 | B5:4 D6:4 G6:6 F#6:2 | E6:8 C#6:4 A5:4 |"
    "E6:4 G6:4 B6:4 A6:2 G6:2 | F#6:4 D6:4 B5:4 D6:4 | E6:4 G6:4 C7:4 B6:2 G6:2 | A#6:8 F#6:4 C#6:4 |";

// Eight bars over the row G D A Bm taken twice; the long notes all belong to the chord of their
// bar.
constexpr const char* kBreakdown =
    "D6:16 | A5:16 | C#6:12 E6:4 | D6:8 B5:8 | B5:12 D6:4 | F#6:16 | E6:12 C#6:4 | F#6:16 |";

}  // namespace

// Adds up to 152 bars, 608 beats at 144 bpm or about 4 minutes 13 seconds.
Song EarthOddTheme() {
  const Style style = EarthOddStyle();
  // The "F# G" link before the last round is not transposed: its G is the dominant of C minor, the
  // key that transpose 1 then brings in. Every section from there on has to carry the 1 itself, so
  // the riff's Bm and G sound as Cm and Ab, and the final written B5 as C6.
  std::vector<Section> sections = {
      {.bars = 4, .chords = kRiffChords, .comp = 2, .groove = 1, .pad = true, .level = 0.9f, .riser = true},
      {.bars = 8, .chords = kRiffChords, .bass = 1, .comp = 1, .groove = 2, .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .bass = 1, .arp = 1, .groove = 2, .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 5, .comp = 1, .groove = 2,
       .pad = true, .fill = 2, .crash = true},
      {.bars = 4, .chords = "Bm", .bass = 3, .groove = 3, .level = 0.95f, .fill = 1},
      {.bars = 16, .chords = kChordsC, .lead2 = kThemeC, .bass = 2, .arp = 2, .comp = 1, .groove = 5, .pad = true,
       .crash = true},
      {.bars = 8, .chords = "G D A Bm", .lead = kBreakdown, .bass = 3, .arp = 2, .groove = 4, .pad = true,
       .lift_from = -1.2f, .lift_to = -0.5f, .level = 0.85f},
      {.bars = 4, .chords = "G A", .bass = 1, .arp = 1, .groove = 3, .pad = true, .lift_from = -0.5f, .lift_to = 0.5f,
       .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .harmony = -2, .bass = 1, .arp = 1, .comp = 1, .groove = 2,
       .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 5, .arp = 2, .comp = 1, .groove = 5,
       .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsC, .lead = kThemeC, .harmony = -2, .bass = 2, .arp = 2, .comp = 2, .groove = 2,
       .pad = true, .fill = 1, .crash = true},
      {.bars = 2, .chords = "F# G", .bass = 1, .comp = 2, .groove = 3, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .transpose = 1, .lead = kThemeA, .harmony = -2, .bass = 2, .arp = 1,
       .comp = 1, .groove = 5, .pad = true, .fill = 2, .crash = true},
      {.bars = 8, .chords = kRiffChords, .transpose = 1, .bass = 1, .arp = 1, .comp = 1, .groove = 2, .pad = true,
       .lift_from = 0.0f, .lift_to = -1.0f},
      {.bars = 2, .chords = "Bm:32", .transpose = 1, .lead = "B5:32!", .lead2 = "F#5:32", .bass = 4, .comp = 3,
       .groove = 6, .pad = true, .crash = true},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
