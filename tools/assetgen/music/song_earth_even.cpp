// Mission theme for earth (even areas), G minor, 128 bpm, a little over four minutes: synth rock.
// Chugging overdriven power chords, a singing guitar-like lead, a solo over a double-time kick,
// a breakdown, and a last round a tone higher (A minor).
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// Sets up the band and the patterns that EarthEvenTheme picks by number, counted from 1 within
// each list.
Style EarthEvenStyle() {
  Style s;
  s.bpm = 128;
  // Pitch classes from the tonic up: G A Bb C D Eb F.
  s.scale = {7, 9, 10, 0, 2, 3, 5};  // G natural minor
  Patch lead = patches::SawLead();
  // Five times the preset's drive and a deeper, earlier vibrato move the saw towards a lead
  // guitar.
  lead.drive = 1.5f, lead.cutoff = 2000, lead.vibrato_cents = 25, lead.vibrato_delay = 0.18f, lead.level2 = 0.2f;
  s.lead = {lead, 0.36f, 0.0f, 0.0f, 0.2f, 0.18f};
  s.lead2 = {patches::SquareLead(), 0.22f, 0.45f, 0.0f, 0.15f, 0.15f};
  Patch bass = patches::RoundBass();
  // Turns off the preset's sub, as the low bass_floor already puts the part an octave below the
  // guitars.
  bass.cutoff = 700, bass.env_octaves = 1.8f, bass.sub = 0;
  s.bass = {bass, 0.5f, 0.0f, 0.0f, 0.0f, 0.02f};
  // MIDI 28 is E1 and comp_floor's 40 is E2. The two belong together: moving one alone changes the
  // octave between bass and guitars.
  s.bass_floor = 28;  // an octave under the guitars' power chords
  s.comp = {patches::Guitar(), 0.2f, 0.15f, 0.45f, 0.0f, 0.1f};
  s.comp_power = true;
  s.comp_floor = 40;
  s.arp = {patches::Pluck(), 0.18f, -0.5f, 0.3f, 0.3f, 0.15f};
  s.pad = {patches::Strings(), 0.13f, 0.0f, 0.6f, 0.0f, 0.35f};
  s.kit.kick_decay = 0.2f, s.kit.snare_hz = 180, s.kit.snare_decay = 0.2f, s.kit.tom_hz = 90;
  s.snare.reverb = 0.2f;
  // The third pattern holds one note through a bar, for the breakdown; the fourth is the long note
  // of the ending.
  s.bass_lines = {"r.r.r.r.r.r.r.r.", "r---r---f---o---", "r---------------", "r-------------------------------"};
  // The third pattern is the busiest and goes with the solo and the last round of theme A. The
  // fourth rings out under the final chord.
  s.comp_lines = {"x.o.x.o.x.o.x.o.", "x-------x-------", "x.x.x.xox.x.x.xo", "x-------------------------------"};
  s.arp_lines = {"0.1.2.1.0.1.2.1."};
  // The first two grooves share kick and snare and differ in hat against ride, so changing between
  // them keeps the beat. The third puts a kick on every second step, the double-time feel. The
  // fourth drops the snare for the breakdown, and the fifth is the single closing kick.
  s.grooves = {
      {.kick = "x.....x.x.......", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."},
      {.kick = "x.....x.x.......", .snare = "....x.......x...", .ride = "x.o.x.o.x.o.x.o."},
      {.kick = "x.x.x.x.x.x.x.x.", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."},
      {.kick = "x.......x.......", .hat = "..o...o...o...o."},
      {.kick = "x..............................."},
  };
  s.echo_left = 3, s.echo_right = 4, s.echo_feedback = 0.3f, s.room = 0.65f;
  return s;
}

// Four bars, so the 8-bar riff sections need it twice and the 4-bar intro once.
constexpr const char* kRiffChords = "Gm Gm Eb F";

// Eight bars under a 16-bar theme, so the row passes twice. The closing D is major: its F# lies
// outside the scale above and pulls back to G minor.
constexpr const char* kChordsA = "Gm Eb Bb F Gm Eb Cm D";
// Sixteen bars. Bars 9 to 12 repeat bars 1 to 4, then the line climbs to G6 and ends on the notes
// of the D chord. A chord changed in kChordsA has to suit two places in the melody, such as bars 8
// and 16.
constexpr const char* kThemeA =
    "D5:4 G5:4 Bb5:6 A5:2 | G5:6 F5:2 Eb5:4 G5:4 | F5:4 Bb5:4 D6:6 C6:2 | C6:8 A5:4 F5:4 |"
    "D5:4 G5:4 Bb5:6 C6:2 | Eb6:6 D6:2 Bb5:4 G5:4 | C6:4 Eb6:4 G6:4 F6:2 Eb6:2 | D6:8 F#5:4 A5:4 |"
    "D5:4 G5:4 Bb5:6 A5:2 | G5:6 F5:2 Eb5:4 G5:4 | F5:4 Bb5:4 D6:6 C6:2 | C6:8 A5:4 F5:4 |"
    "G5:4 Bb5:4 D6:4 G6:4 | G6:6 F6:2 Eb6:4 Bb5:4 | C6:4 Eb6:4 G6:4 Eb6:4 | F#6:4 A6:4 F#6:4 D6:4 |";

constexpr const char* kChordsB = "Cm Gm Bb F Cm Gm Eb D";
// Also sixteen bars over an 8-bar row. The last bar spells out D major with F#5, A5 and D6, which
// leads into whichever G minor section follows.
constexpr const char* kThemeB =
    "Eb5:4 G5:4 C6:8 | Bb5:6 A5:2 G5:8 | F5:4 Bb5:4 D6:6 C6:2 | A5:12 C6:4 |"
    "Eb6:6 D6:2 C6:4 G5:4 | D6:6 C6:2 Bb5:4 G5:4 | G5:4 Bb5:4 Eb6:4 G6:4 | F#6:8 D6:4 A5:4 |"
    "G6:8 Eb6:4 C6:4 | D6:8 Bb5:4 G5:4 | F5:4 Bb5:4 D6:4 F6:4 | A6:8 F6:4 C6:4 |"
    "G6:6 F6:2 Eb6:4 C6:4 | D6:6 C6:2 Bb5:4 G5:4 | Bb5:4 G5:4 Eb5:4 G5:4 | F#5:4 A5:4 D6:8 |";

// The square answers the guitars with the riff itself.
constexpr const char* kRiff =
    "G4:2 G4:2 Bb4:2 G4:2 C5:2 G4:2 Bb4:2 G4:2 | G4:2 G4:2 Bb4:2 G4:2 D5:2 C5:2 Bb4:2 A4:2 |"
    "G4:2 Eb4:2 G4:2 Bb4:2 Eb5:2 Bb4:2 G4:2 Bb4:2 | F4:2 A4:2 C5:2 F5:2 Eb5:2 C5:2 A4:2 C5:2 |";

// Eight bars of long notes over a four-chord row that passes twice. The notes belong to the chord
// of their bar, apart from a passing C6 in bar 5.
constexpr const char* kBreakdown =
    "G5:8 Bb5:8 | F5:16 | Eb5:8 G5:8 | D5:16 | G5:8 Bb5:4 C6:4 | D6:16 | C6:8 Eb6:4 C6:4 | Bb5:8 G5:8 |";

// Chords and solo are eight bars each, half the length of the 16-bar section that uses them.
constexpr const char* kChordsSolo = "Eb F Dm Gm Eb F D D";
// The fast bars mostly break up the chord beneath, such as Bb, Eb and G over Eb. The "~" slurs G6
// to the A6 before it.
constexpr const char* kSolo =
    "Bb5:2 Eb6:2 G6:2 Eb6:2 Bb5:2 G5:2 Eb5:2 G5:2 | A5:2 C6:2 F6:2 C6:2 A5:2 F5:2 C5:2 F5:2 |"
    "D6:4 F6:4 A6:4 ~G6:2 F6:2 | G6:12 D6:4 | Eb6:2 F6:2 G6:2 Bb6:2 G6:4 Eb6:4 | F6:2 G6:2 A6:2 C7:2 A6:4 F6:4 |"
    "F#6:4 A6:4 D7:4 C7:2 A6:2 | F#6:8 D6:4 A5:4 |";

}  // namespace

// Adds up to 136 bars, 544 beats at 128 bpm or 4 minutes 15 seconds.
Song EarthEvenTheme() {
  const Style style = EarthEvenStyle();
  // The first section sets no bass and no groove, leaving the guitars alone. The two-bar "Eb F"
  // bridge already has transpose 2, so it sounds as F and G and climbs into A minor. The sections
  // after it repeat the 2, since each one sets its own; the final written G5 therefore sounds as
  // A5.
  std::vector<Section> sections = {
      {.bars = 4, .chords = kRiffChords, .comp = 1, .level = 0.9f, .fill = 2},
      {.bars = 8, .chords = kRiffChords, .bass = 1, .comp = 1, .groove = 1, .crash = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .bass = 1, .comp = 1, .groove = 1, .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 2, .comp = 2, .groove = 2, .pad = true,
       .fill = 2, .crash = true},
      {.bars = 8, .chords = kRiffChords, .lead2 = kRiff, .bass = 1, .comp = 1, .groove = 3, .crash = true},
      {.bars = 8, .chords = "Eb Bb Cm Gm", .lead2 = kBreakdown, .bass = 3, .arp = 1, .groove = 4, .pad = true,
       .lift_from = -1.0f, .lift_to = -0.3f, .level = 0.9f},
      {.bars = 16, .chords = kChordsSolo, .lead = kSolo, .bass = 1, .comp = 3, .groove = 3, .pad = true,
       .fill = 1, .crash = true, .riser = true},
      {.bars = 16, .chords = kChordsA, .lead = kThemeA, .harmony = -2, .bass = 1, .comp = 1, .groove = 1,
       .pad = true, .crash = true},
      {.bars = 16, .chords = kChordsB, .lead = kThemeB, .harmony = -2, .bass = 2, .arp = 1, .comp = 2, .groove = 2,
       .pad = true, .crash = true},
      {.bars = 2, .chords = "Eb F", .transpose = 2, .bass = 1, .comp = 1, .groove = 1, .fill = 1, .riser = true},
      {.bars = 16, .chords = kChordsA, .transpose = 2, .lead = kThemeA, .harmony = -2, .bass = 1, .comp = 3,
       .groove = 3, .pad = true, .fill = 2, .crash = true},
      {.bars = 8, .chords = kRiffChords, .transpose = 2, .lead2 = kRiff, .bass = 1, .comp = 1, .groove = 1,
       .crash = true, .riser = true},
      {.bars = 2, .chords = "Gm:32", .transpose = 2, .lead = "G5:32!", .lead2 = "D5:32", .bass = 4, .comp = 4,
       .groove = 5, .pad = true, .crash = true},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
