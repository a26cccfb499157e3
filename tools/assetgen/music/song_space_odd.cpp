// Mission theme for space (odd areas), F# minor, 124 bpm, a little over four minutes: dark and
// spacious. Echoing arpeggios over a broken beat, a slow lead, a bell interlude in the void, and
// a last round a tone higher (G# minor).
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// A bar at 124 bpm lasts 240 / 124 = 1.94 s, and the 130 bars below make about 252 s before the
// tail.
Style SpaceOddStyle() {
  Style s;
  s.bpm = 124;
  s.scale = {6, 8, 9, 11, 1, 2, 4};  // F# natural minor
  Patch lead = patches::SawLead();
  lead.cutoff = 1200, lead.env_octaves = 1.6f, lead.vibrato_cents = 14, lead.attack = 0.01f, lead.release = 0.3f;
  s.lead = {lead, 0.38f, 0.0f, 0.0f, 0.35f, 0.25f};
  s.lead2 = {patches::Bell(), 0.2f, 0.4f, 0.0f, 0.35f, 0.35f};
  Patch bass = patches::RoundBass();
  bass.cutoff = 380;
  s.bass = {bass, 0.5f, 0.0f, 0.0f, 0.0f, 0.03f};
  Patch arp = patches::Pluck();
  arp.cutoff = 700, arp.q = 2.0f;
  s.arp = {arp, 0.24f, -0.35f, 0.4f, 0.4f, 0.2f};
  Patch pad = patches::SuperPad();
  pad.attack = 0.8f, pad.release = 1.6f, pad.cutoff = 1100;
  s.pad = {pad, 0.18f, 0.0f, 0.7f, 0.0f, 0.45f};
  // A slow string swell takes the chord part here, so its patterns strike once a bar, or once in
  // two bars at the end. A busier line would cut into the long attack.
  Patch swell = patches::Strings();
  swell.attack = 0.9f, swell.release = 1.2f;
  s.comp = {swell, 0.12f, 0.0f, 0.6f, 0.0f, 0.4f};
  s.kit.kick_hz = 48, s.kit.kick_decay = 0.26f, s.kit.snare_hz = 170, s.kit.snare_decay = 0.2f;
  s.snare.reverb = 0.3f;
  // The first line sounds on steps 0, 6 and 10, exactly where groove 2 has its kicks, so bass and
  // drum move as one. The second sounds on 2, 6, 10 and 14, together with the offbeat hats of
  // groove 1. Changing one of a pair means changing the other.
  s.bass_lines = {"r.....r...r.....", "..r...r...r...r.", "r-------r-------", "r-------------------------------",
                  "r.r.o.r..rr.o.r."};
  s.arp_lines = {"0.2.1.3.2.4.3.5.", "0123012301230123", "01234567------------------------"};
  s.comp_lines = {"x---------------", "x-------------------------------"};
  // Groove 4 is groove 2 grown denser for the later rounds: the kick gains step 8, the snare gains
  // a ghost-like g on step 15, and open hats come in on 6 and 14.
  s.grooves = {
      {.kick = "x.......x.......", .hat = "..o...o...o...o."},
      {.kick = "x.....x...x.....", .snare = "....x..g.g..x...", .hat = "x.x.x.x.x.x.x.x."},
      {.hat = "x...x...x...x..."},
      {.kick = "x.....x.x.x.....", .snare = "....x..g.g..x..g", .hat = "xgxgxg.gxgxgxg.g", .open = "......o.......o."},
      {.kick = "x..............................."},
  };
  // Both delays are an odd number of steps while the first arpeggio plays on even ones, so the
  // first repeats fall in its rests: a note on step 0 returns on 3 at the left and on 5 at the
  // right. With a step of 0.121 s that is 0.36 s and 0.60 s.
  s.echo_left = 3, s.echo_right = 5, s.echo_feedback = 0.42f, s.room = 0.85f, s.damp = 0.35f;
  s.tail_seconds = 5;
  return s;
}

constexpr const char* kIntroChords = "F#m D A E";

// The final C# major holds E#, the leading tone to F#. It lies outside the natural minor scale, so
// the melody spells it out as E#6 in bar 8.
constexpr const char* kChordsA = "F#m D A E F#m D Bm C#";
constexpr const char* kThemeA =
    "C#6:6 B5:2 A5:4 F#5:4 | A5:6 F#5:2 D6:8 | C#6:6 B5:2 A5:4 E5:4 | G#5:8 B5:8 |"
    "F#6:6 E6:2 C#6:4 A5:4 | D6:6 E6:2 F#6:8 | D6:4 F#6:4 B6:8 | G#6:6 E#6:2 C#6:8 |";

// Four chords under an eight-bar melody, so they pass twice for each statement. Bars 4 and 8 both
// land on C#, and the melody has E#6 in both.
constexpr const char* kChordsB = "Bm F#m D C#";
constexpr const char* kThemeB =
    "F#5:4 B5:4 D6:4 C#6:2 B5:2 | C#6:8 A5:4 F#5:4 | F#5:4 A5:4 D6:4 E6:2 F#6:2 | E#6:8 C#6:4 G#5:4 |"
    "B5:4 D6:4 F#6:4 E6:2 D6:2 | C#6:8 F#6:4 A6:4 | A6:6 G#6:2 F#6:4 D6:4 | E#6:4 C#6:4 G#5:8 |";

// C# is minor in bar 3 but major in bars 7 and 8, and the melody has to agree: E6 in the first
// case, E#6 in the second.
constexpr const char* kChordsC = "D E C#m F#m D E C# C#";
constexpr const char* kThemeC =
    "A5:4 D6:4 F#6:6 E6:2 | G#6:4 E6:4 B5:6 G#5:2 | G#5:4 C#6:4 E6:6 D#6:2 | C#6:12 r:4 |"
    "F#6:4 D6:4 A5:4 D6:4 | E6:4 G#6:4 B6:4 G#6:4 | E#6:4 G#6:4 C#7:4 B6:4 | G#6:16 |";

// Each bar breaks the chord beneath it, D, A, E and F#m in that order, so these notes fit only
// that progression.
constexpr const char* kBells = "F#5:4 A5:4 D6:8 | C#6:4 A5:4 E5:8 | B5:4 G#5:4 E5:8 | F#5:4 A5:4 C#6:8 |";

// The bells again, leading through D# major into the last round's key.
constexpr const char* kBellsTurn =
    "F#5:4 A5:4 C#6:8 | F#5:4 A5:4 D6:8 | C#6:4 A5:4 E5:8 | B5:4 G#5:4 E5:8 | F#5:4 A5:4 C#6:8 | F#5:4 A5:4 D6:8 |"
    "E6:4 B5:4 G#5:8 | A#5:4 D#6:4 A#5:8 |";

// The opening bar of theme A and a bar of silence for the delays to fill, written in F# minor
// although its section sounds a tone higher.
constexpr const char* kEcho = "C#6:6 B5:2 A5:4 F#5:4 | r:16 |";

}  // namespace

Song SpaceOddTheme() {
  const Style style = SpaceOddStyle();
  // Notes and chords of a transposed section stay in F# minor, and .transpose = 2 raises them to
  // G# minor. The section before the last round is not transposed, so its D# is the sounding
  // dominant of G# minor. The closing section uses the 32-step bass, arpeggio, chord and drum
  // lines, so that everything strikes once and rings for two bars, with the root and fifth, F#5
  // and C#6, in the leads.
  std::vector<Section> sections = {
      {.bars = 8, .chords = kIntroChords, .arp = 1, .pad = true, .lift_from = -2.5f, .lift_to = -1.0f, .level = 0.8f},
      {.bars = 8, .chords = kIntroChords, .bass = 1, .arp = 1, .groove = 1, .pad = true, .lift_from = -1.0f,
       .lift_to = 0.0f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .bass = 1, .arp = 1, .groove = 2, .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 5, .arp = 2, .comp = 1, .groove = 2,
       .pad = true, .fill = 1, .crash = true},
      {.bars = 8, .chords = "D A E F#m", .lead2 = kBells, .bass = 3, .arp = 1, .groove = 3, .pad = true,
       .lift_from = -1.5f, .lift_to = -1.0f, .level = 0.85f},
      {.bars = 8, .chords = "Bm Bm C# C#", .bass = 2, .arp = 2, .groove = 1, .pad = true, .lift_from = -1.0f,
       .lift_to = 0.5f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .harmony = -2, .bass = 5, .arp = 1, .comp = 1, .groove = 4,
       .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsC, .lead = kThemeC, .bass = 2, .arp = 2, .groove = 4, .pad = true, .fill = 2,
       .crash = true},
      {.bars = 8, .chords = "F#m D A E F#m D E D#", .lead2 = kBellsTurn, .bass = 3, .arp = 1, .pad = true,
       .lift_from = -1.5f, .lift_to = 0.3f, .level = 0.85f, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .transpose = 2, .lead = kThemeA, .harmony = -2, .bass = 5, .arp = 1,
       .comp = 1, .groove = 4, .pad = true, .fill = 2, .crash = true},
      {.bars = 8, .chords = kIntroChords, .transpose = 2, .lead2 = kEcho, .bass = 1, .arp = 1, .groove = 1,
       .pad = true, .lift_from = 0.0f, .lift_to = -1.5f},
      {.bars = 2, .chords = "F#m:32", .transpose = 2, .lead = "F#5:32!", .lead2 = "C#6:32", .bass = 4, .arp = 3,
       .comp = 2, .groove = 5, .pad = true, .crash = true},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
