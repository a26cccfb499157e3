// Title theme, D minor, 132 bpm, about three minutes: a heroic anthem that builds from a lone
// arpeggio, states two themes, breaks down, and returns a step higher (E minor) to a final chord.
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// At 132 bpm a bar lasts 240 / 132 = 1.82 s, which makes the 98 bars below about 178 s.
Style TitleStyle() {
  Style s;
  s.bpm = 132;
  s.scale = {2, 4, 5, 7, 9, 10, 0};  // D natural minor
  s.lead = {patches::SawLead(), 0.4f, 0.0f, 0.0f, 0.22f, 0.2f};
  s.lead2 = {patches::SquareLead(), 0.26f, 0.5f, 0.0f, 0.2f, 0.2f};
  Patch bass = patches::AcidBass();
  bass.cutoff = 380, bass.q = 2.2f, bass.env_octaves = 2.4f;
  s.bass = {bass, 0.5f, 0.0f, 0.0f, 0.0f, 0.02f};
  s.arp = {patches::Pluck(), 0.22f, -0.4f, 0.35f, 0.3f, 0.15f};
  s.pad = {patches::SuperPad(), 0.17f, 0.0f, 0.6f, 0.0f, 0.35f};
  // The brass for the chord part is the lead patch with vibrato and glide turned off, so that the
  // notes of a chord start together on pitch.
  Patch brass = patches::SawLead();
  brass.unison = 3, brass.level2 = 0, brass.vibrato_cents = 0, brass.glide = 0;
  brass.cutoff = 900, brass.env_octaves = 2.5f, brass.f_decay = 0.15f, brass.decay = 0.25f, brass.sustain = 0.5f;
  s.comp = {brass, 0.16f, 0.0f, 0.5f, 0.1f, 0.2f};
  s.kit.kick_hz = 52;
  // Lines are numbered from 1 in the sections. The 32-step line stands last here and in the
  // arpeggios and grooves, and all three serve only the final chord, which must not be struck
  // again in its second bar.
  s.bass_lines = {
      "r.r.o.r.r.r.o.r.",
      "r---------------",
      "r.rrr.rro.rrr.ro",
      "r-------------------------------",
  };
  // The third line has the shape 0 1 2 3 4 3 2 1 at half the speed of the first, with dashes
  // holding each note for two steps. That gives the breakdown a calmer, joined arpeggio.
  s.arp_lines = {
      "0123432101234321",
      "0.2.4.2.1.3.5.3.",
      "0-1-2-3-4-3-2-1-",
      "01234567------------------------",
  };
  s.comp_lines = {"x-----o-x-----o-", "x..x..x...x..x.."};
  s.grooves = {
      {.kick = "x...x...x...x...", .hat = "..o...o...o...o."},
      {.kick = "x...x...x...x...", .snare = "....x.......x...", .hat = "g.x.g.x.g.x.g.xg"},
      {.kick = "x...x...x..x..x.", .snare = "....x.......x...", .hat = "xgogxgogxgogxgog", .open = "..............o."},
      {.hat = "..o...o...o...o."},
      {.kick = "x.........x.....", .snare = "........x.......", .hat = "o.o.o.o.o.o.o.o."},
      {.kick = "x..............................."},
  };
  return s;
}

// Theme A, sixteen bars over "Dm Bb F C Dm Bb Gm A Dm Bb F C Gm A Dm Dm".
constexpr const char* kThemeA =
    "D5:3 D5:1 A5:4 F5:2 G5:2 A5:4 | Bb5:6 A5:2 G5:4 F5:4 | A5:4 C6:4 A5:2 G5:2 F5:4 | G5:8 r:4 C5:2 E5:2 |"
    "D5:3 D5:1 A5:4 F5:2 G5:2 A5:4 | D6:6 C6:2 Bb5:4 F5:4 | G5:4 Bb5:4 D6:4 C6:2 Bb5:2 | A5:4 E5:4 A5:4 C#6:4 |"
    "D6:3 D6:1 A5:4 F5:2 G5:2 A5:4 | Bb5:6 A5:2 G5:4 F5:4 | A5:4 C6:4 F6:4 E6:2 C6:2 | E6:8 D6:4 C6:4 |"
    "Bb5:4 D6:4 G6:4 F6:2 D6:2 | E6:6 D6:2 C#6:4 E6:4 | F6:6 E6:2 D6:8 | D6:12 r:4 |";
// One chord a bar, in phrases of four. Gm A closes the second phrase and leaves it open; the last
// phrase brings Gm A two bars earlier, so that the theme can settle on two bars of Dm.
constexpr const char* kThemeAChords = "Dm Bb F C Dm Bb Gm A Dm Bb F C Gm A Dm Dm";

// Theme B, sixteen bars over "Bb C Am Dm Gm C F A Bb C Am Dm Gm A Dm A".
constexpr const char* kThemeB =
    "F5:4 D5:2 F5:2 Bb5:6 A5:2 | G5:4 E5:2 G5:2 C6:6 Bb5:2 | A5:4 E5:2 A5:2 C6:4 E6:4 | D6:12 C6:2 A5:2 |"
    "Bb5:4 A5:2 G5:2 D6:6 C6:2 | C6:4 Bb5:2 A5:2 G5:4 E5:4 | F5:4 A5:4 C6:4 F6:4 | E6:8 C#6:4 A5:4 |"
    "F5:4 D5:2 F5:2 Bb5:6 A5:2 | G5:4 E5:2 G5:2 C6:6 Bb5:2 | A5:4 E5:2 A5:2 C6:4 E6:4 | D6:12 C6:2 A5:2 |"
    "D6:4 Bb5:4 G5:4 Bb5:4 | C#6:4 E6:4 A6:4 G6:2 E6:2 | F6:6 E6:2 D6:8 | C#6:8 E6:4 A5:4 |";
// This round ends on A instead of Dm, so it stays open and pulls on into the section after it. C#,
// the third of A, is not in the natural minor scale and is written out in the melody.
constexpr const char* kThemeBChords = "Bb C Am Dm Gm C F A Bb C Am Dm Gm A Dm A";

// The square lead's call and answer over the arpeggio interlude.
constexpr const char* kInterlude =
    "G5:2 Bb5:2 D6:2 Bb5:2 G5:4 r:4 | F5:2 A5:2 D6:2 A5:2 F5:4 r:4 | D5:2 F5:2 Bb5:2 F5:2 D5:4 r:4 |"
    "E5:2 A5:2 C#6:2 E6:2 C#6:4 A5:4 | G5:2 Bb5:2 D6:2 Bb5:2 G5:4 r:4 | F5:2 A5:2 D6:2 A5:2 F5:4 r:4 |"
    "Eb5:2 G5:2 Bb5:2 G5:2 Eb6:4 D6:2 Bb5:2 | C#6:4 A5:2 E5:2 A5:8 |";

// Two passes over the four chords Bb F Gm A. The second starts on the same F5 but rises to C6 and
// ends on A5, where the first sank to C5 and ended on E5, so the line lifts towards the build-up.
constexpr const char* kBreakdown =
    "F5:12 G5:2 F5:2 | C5:16 | D5:8 Bb4:8 | C#5:12 E5:4 | F5:12 G5:2 A5:2 | C6:16 | Bb5:8 G5:8 | A5:16 |";

// Written in D minor over Bb C Dm A but played a tone higher, so the closing run C#6 E6 A6 E6
// sounds as the dominant of E minor just before the final chord.
constexpr const char* kCoda = "D6:4 C6:4 Bb5:4 D6:4 | E6:4 C6:4 G5:4 C6:4 | D6:8 C6:4 A5:4 | C#6:4 E6:4 A6:4 E6:4 |";

}  // namespace

Song TitleTheme() {
  const Style style = TitleStyle();
  // The climb "Gm A Bb B" is not transposed: its B is already the dominant of E minor, the key
  // that D minor becomes with .transpose = 2 in the sections after it. The lift values join up in
  // both build-ups, -2 to -0.8 to 0 and -1.5 to -1 to 0.6. The interlude is the one section
  // without a pad, which leaves the arpeggio and the square lead in the open. At the end the leads
  // hold the root and fifth, D6 and A5, and leave the third to the chord.
  std::vector<Section> sections = {
      {.bars = 4, .chords = "Dm Bb F C", .arp = 1, .pad = true, .lift_from = -2.0f, .lift_to = -0.8f, .level = 0.9f},
      {.bars = 4, .chords = "Dm Bb F C", .bass = 1, .arp = 1, .groove = 1, .pad = true, .lift_from = -0.8f,
       .lift_to = 0.0f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kThemeAChords, .lead = kThemeA, .bass = 1, .arp = 1, .groove = 2, .pad = true, .crash = true},
      {.bars = 16, .chords = kThemeBChords, .lead = kThemeB, .harmony = -2, .bass = 3, .arp = 2, .comp = 2,
       .groove = 3, .pad = true, .fill = 1, .crash = true},
      {.bars = 8, .chords = "Gm Dm Bb A Gm Dm Eb A", .lead2 = kInterlude, .bass = 1, .arp = 1, .groove = 3,
       .lift_from = 0.3f, .lift_to = 0.8f, .fill = 2, .crash = true},
      {.bars = 8, .chords = "Bb F Gm A", .lead2 = kBreakdown, .bass = 2, .arp = 3, .groove = 4, .pad = true,
       .lift_from = -1.5f, .lift_to = -1.0f, .level = 0.85f},
      {.bars = 4, .chords = "Gm A Bb B", .bass = 1, .arp = 1, .groove = 1, .pad = true, .lift_from = -1.0f,
       .lift_to = 0.6f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kThemeAChords, .transpose = 2, .lead = kThemeA, .harmony = -2, .bass = 3, .arp = 1,
       .comp = 1, .groove = 3, .pad = true, .crash = true},
      {.bars = 16, .chords = kThemeBChords, .transpose = 2, .lead = kThemeB, .harmony = -2, .bass = 3, .arp = 2,
       .comp = 2, .groove = 3, .pad = true, .fill = 2, .crash = true},
      {.bars = 4, .chords = "Bb C Dm A", .transpose = 2, .lead = kCoda, .harmony = -2, .bass = 1, .arp = 1,
       .comp = 1, .groove = 2, .pad = true, .fill = 1},
      {.bars = 2, .chords = "Dm:32", .transpose = 2, .lead = "D6:32!", .lead2 = "A5:32", .bass = 4, .arp = 4,
       .groove = 6, .pad = true, .crash = true},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
