// Mission theme for space (even areas), C minor, 138 bpm, a little over four minutes: driving
// space trance. A syncopated hook and a singing second theme, a square-lead solo, two breakdowns,
// and a last round a tone higher (D minor).
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// At 138 bpm a bar lasts 240 / 138 = 1.74 s, so the 148 bars of the section list below come to
// about 257 s.
Style SpaceEvenStyle() {
  Style s;
  s.bpm = 138;
  s.scale = {0, 2, 3, 5, 7, 8, 10};  // C natural minor
  s.lead = {patches::SawLead(), 0.4f, 0.0f, 0.0f, 0.28f, 0.18f};
  s.lead2 = {patches::SquareLead(), 0.24f, 0.5f, 0.0f, 0.22f, 0.18f};
  s.bass = {patches::AcidBass(), 0.46f, 0.0f, 0.0f, 0.0f, 0.02f};
  s.arp = {patches::Pluck(), 0.22f, -0.4f, 0.35f, 0.3f, 0.12f};
  s.pad = {patches::SuperPad(), 0.16f, 0.0f, 0.6f, 0.0f, 0.35f};
  // The chord stab starts from the lead patch, with vibrato and glide set to zero so that its
  // chords begin on pitch and stay there, and a lower sustain to keep them short.
  Patch stab = patches::SawLead();
  stab.unison = 3, stab.level2 = 0, stab.vibrato_cents = 0, stab.glide = 0, stab.cutoff = 900;
  stab.env_octaves = 2.5f, stab.decay = 0.2f, stab.sustain = 0.4f;
  s.comp = {stab, 0.15f, 0.0f, 0.5f, 0.12f, 0.15f};
  s.kit.kick_hz = 54;
  // Sections pick these lines by number counting from 1, so .bass = 5 is the last one. A new line
  // belongs at the end, since one put in the middle would shift the numbers of those after it. The
  // first line sounds on steps 2, 6, 10 and 14, between the kicks of groove 1 on 0, 4, 8 and 12.
  s.bass_lines = {"..r...r...r...r.", "r.rrr.rro.rrr.ro", "r---------------", "r-r-o-r-r-r-o-f-",
                  "r-------------------------------"};
  s.arp_lines = {"0123432101234321", "0.1.2.3.4.3.2.1.", "0212021202120212", "01234567------------------------"};
  // The first line strikes on steps 0, 3, 6, 10 and 13. Theme A's hook, with lengths 3 3 4 2 4,
  // starts notes on 0, 3, 6, 10 and 12, so the stabs meet it everywhere but on the last hit.
  s.comp_lines = {"x..x..x...x..x..", "x-------x-------"};
  // Groove 4 is the half-time one: a single snare on step 8 in place of the backbeats on 4 and 12.
  // The last groove is 32 steps long, so its kick sounds once in the two closing bars.
  s.grooves = {
      {.kick = "x...x...x...x...", .hat = "..o...o...o...o."},
      {.kick = "x...x...x...x...", .snare = "....x.......x...", .hat = "xg.gxg.gxg.gxg.g", .open = "..o...o...o...o.",
       .clap = "....x.......x..."},
      {.hat = "..o...o...o...o."},
      {.kick = "x.........x.....", .snare = "........x.......", .hat = "x.g.x.g.x.g.x.g."},
      {.kick = "x...x...x...x.x.", .snare = "....x.......x...", .hat = "xgxgxg.gxgxgxg.g", .open = "......o.......o.",
       .clap = "....x.......x..g"},
      {.kick = "x..............................."},
  };
  return s;
}

// Eight one-bar chords, gone through twice under the sixteen bars of theme A. The closing G major
// needs B natural, which is not in the C minor scale, and the melody plays B5 there.
constexpr const char* kChordsA = "Cm Ab Eb Bb Cm Ab Fm G";
constexpr const char* kThemeA =
    "G5:3 C6:3 Eb6:4 D6:2 C6:4 | C6:3 Eb6:3 Ab6:4 G6:2 Eb6:4 | Bb5:3 Eb6:3 G6:4 F6:2 Eb6:4 | D6:6 C6:2 Bb5:4 F5:4 |"
    "G5:3 C6:3 Eb6:4 D6:2 C6:4 | C6:3 Eb6:3 Ab6:4 G6:2 F6:4 | Ab6:3 F6:3 C6:4 Eb6:2 C6:4 | B5:6 D6:2 G6:8 |"
    "G5:3 C6:3 Eb6:4 D6:2 C6:4 | C6:3 Eb6:3 Ab6:4 G6:2 Eb6:4 | Bb5:3 Eb6:3 G6:4 F6:2 Eb6:4 | D6:6 C6:2 Bb5:4 F5:4 |"
    "Eb6:3 G6:3 C7:4 Bb6:2 G6:4 | Ab6:3 Eb6:3 C6:4 Bb5:2 C6:4 | F6:3 Eb6:3 C6:4 Ab5:2 C6:4 | B5:4 D6:4 G6:4 F6:4 |";

// Bars 4 and 8 differ, Eb first and then G, so the first half rests and the second pulls back to C
// minor. The melody follows with Bb in bar 4 and B natural in bar 8.
constexpr const char* kChordsB = "Fm Cm Ab Eb Fm Cm Ab G";
constexpr const char* kThemeB =
    "Ab5:6 G5:2 F5:4 C6:4 | Eb6:6 D6:2 C6:8 | C6:6 Bb5:2 Ab5:4 Eb5:4 | G5:12 Bb5:4 |"
    "Ab5:6 G5:2 F5:4 C6:4 | Eb6:6 F6:2 G6:8 | Ab6:6 G6:2 Eb6:4 C6:4 | D6:8 B5:8 |"
    "F6:6 Eb6:2 C6:4 Ab5:4 | G5:6 Ab5:2 G5:4 Eb5:4 | Eb5:4 Ab5:4 C6:4 Eb6:4 | G6:6 F6:2 Eb6:8 |"
    "F6:4 Ab6:4 F6:4 C6:4 | Eb6:4 G6:4 Eb6:4 C6:4 | Eb6:6 D6:2 C6:4 Ab5:4 | B5:8 D6:4 F6:4 |";

constexpr const char* kChordsSolo = "Ab Bb Gm Cm Ab Bb G G";
// Eight bars of mostly broken chords for a sixteen-bar section, the same length as kChordsSolo, so
// notes and chords stay together on a repeat. A5 in bar 6 and the B naturals in bar 7 are
// deliberate steps outside the scale, leading to Bb and belonging to G.
constexpr const char* kSolo =
    "C5:2 Eb5:2 Ab5:2 Eb5:2 C5:2 Eb5:2 Ab5:2 C6:2 | D5:2 F5:2 Bb5:2 F5:2 D5:2 F5:2 Bb5:2 D6:2 |"
    "D5:2 G5:2 Bb5:2 G5:2 D5:2 Bb4:2 G4:2 Bb4:2 | C5:4 Eb5:4 G5:4 C6:4 |"
    "C6:2 Bb5:2 Ab5:2 G5:2 Ab5:2 Eb5:2 C5:2 Eb5:2 | D6:2 C6:2 Bb5:2 A5:2 Bb5:2 F5:2 D5:2 F5:2 |"
    "G5:2 F5:2 D5:2 B4:2 D5:2 F5:2 G5:2 B5:2 | D6:8 B5:4 G5:4 |";

constexpr const char* kBreakdown =
    "Eb5:12 F5:2 Eb5:2 | G5:8 Bb4:8 | F5:12 D5:4 | Eb5:16 | Eb5:12 F5:2 G5:2 | Bb5:8 G5:8 | D5:6 F5:2 Bb5:8 |"
    "C6:16 |";

// The first bar of theme A followed by a bar of rest, which leaves room for its echoes as the tune
// winds down.
constexpr const char* kEcho = "G5:3 C6:3 Eb6:4 D6:2 C6:4 | r:16 |";

}  // namespace

Song SpaceEvenTheme() {
  const Style style = SpaceEvenStyle();
  // Designated initializers must keep the order in which Section declares its fields. Where a
  // build-up spans two sections, the second .lift_from repeats the first .lift_to, as in -2 to -1
  // and then -1 to 0, so there is no jump at the seam. Each section with a riser is followed by
  // one with a crash. The two bars of "Bb A" carry no transpose: A is the dominant of D minor, the
  // key that C minor becomes with .transpose = 2. All later sections are still written in C minor.
  std::vector<Section> sections = {
      {.bars = 4, .chords = "Cm Ab Eb Bb", .arp = 1, .pad = true, .lift_from = -2.0f, .lift_to = -1.0f, .level = 0.85f},
      {.bars = 4, .chords = "Cm Ab Eb Bb", .bass = 1, .arp = 1, .groove = 1, .pad = true, .lift_from = -1.0f,
       .lift_to = 0.0f, .fill = 1, .riser = true},
      {.bars = 8, .chords = "Cm Ab Eb Bb", .bass = 2, .arp = 1, .comp = 2, .groove = 2, .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .bass = 2, .arp = 1, .groove = 2, .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 4, .arp = 2, .comp = 1, .groove = 5,
       .pad = true, .fill = 1, .crash = true},
      {.bars = 8, .chords = "Ab Eb Bb Cm", .lead2 = kBreakdown, .bass = 3, .arp = 2, .groove = 3, .pad = true,
       .lift_from = -1.5f, .lift_to = -0.8f, .level = 0.9f},
      {.bars = 8, .chords = "Ab Ab Bb Bb Fm Fm G G", .bass = 1, .arp = 1, .groove = 1, .pad = true,
       .lift_from = -0.8f, .lift_to = 0.6f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .harmony = -2, .bass = 2, .arp = 1, .comp = 1, .groove = 2,
       .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsSolo, .lead2 = kSolo, .bass = 2, .arp = 3, .comp = 1, .groove = 5, .pad = true,
       .fill = 2, .crash = true},
      {.bars = 8, .chords = "Fm Ab Eb Bb Fm Ab G G", .bass = 4, .arp = 1, .groove = 4, .pad = true,
       .lift_from = -1.0f, .lift_to = 0.5f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 4, .arp = 2, .comp = 1, .groove = 5,
       .pad = true, .crash = true},
      {.bars = 2, .chords = "Bb A", .bass = 1, .arp = 1, .groove = 5, .pad = true, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .transpose = 2, .lead = kThemeA, .harmony = -2, .bass = 2, .arp = 1,
       .comp = 1, .groove = 2, .pad = true, .fill = 2, .crash = true},
      {.bars = 8, .chords = "Cm Ab Eb Bb", .transpose = 2, .lead2 = kEcho, .bass = 1, .arp = 1, .groove = 1,
       .pad = true, .lift_from = 0.0f, .lift_to = -1.0f},
      {.bars = 2, .chords = "Cm:32", .transpose = 2, .lead = "C6:32!", .lead2 = "G5:32", .bass = 5, .arp = 4,
       .groove = 6, .pad = true, .crash = true},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
