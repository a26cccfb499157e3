// Bonus theme, E minor, 160 bpm, about a minute: a fast, bright chase with a square lead over
// galloping acid bass and sixteenth arpeggios, lifting a tone for the last round.
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// Sets up the sounds and the numbered patterns that the sections of BonusTheme choose from. The
// numbers count from 1 in the order of each list, so adding a pattern anywhere but at the end
// shifts the ones after it.
Style BonusStyle() {
  Style s;
  s.bpm = 160;
  // Pitch classes with C = 0, starting from the tonic: E F# G A B C D.
  s.scale = {4, 6, 7, 9, 11, 0, 2};  // E natural minor
  Patch lead = patches::SquareLead();
  lead.cutoff = 4000, lead.env_octaves = 1.0f, lead.vibrato_cents = 12;
  s.lead = {lead, 0.36f, 0.0f, 0.0f, 0.18f, 0.15f};
  s.lead2 = {patches::SawLead(), 0.2f, 0.55f, 0.0f, 0.15f, 0.15f};
  s.bass = {patches::AcidBass(), 0.46f, 0.0f, 0.0f, 0.0f, 0.02f};
  s.arp = {patches::Pluck(), 0.2f, -0.5f, 0.3f, 0.25f, 0.12f};
  s.pad = {patches::SuperPad(), 0.13f, 0.0f, 0.6f, 0.0f, 0.3f};
  Patch stab = patches::SawLead();
  // Starts from the melody preset but drops its second wave, vibrato and glide, so the chord hits
  // stay steady in pitch.
  stab.unison = 3, stab.level2 = 0, stab.vibrato_cents = 0, stab.glide = 0, stab.cutoff = 1100;
  stab.env_octaves = 2.0f, stab.decay = 0.15f, stab.sustain = 0.3f;
  s.comp = {stab, 0.14f, 0.0f, 0.5f, 0.1f, 0.15f};
  s.kit.kick_hz = 56, s.kit.kick_decay = 0.18f, s.kit.snare_hz = 200;
  // The long third pattern, a single held note, serves the two-bar ending.
  s.bass_lines = {"r.o.r.o.r.o.r.o.", "rrorrrorrrorrror", "r-------------------------------"};
  s.arp_lines = {"0123432101234321", "0.2.4.6.4.2.0.2.", "0123456-------------------------"};
  s.comp_lines = {"x..x..x.x..x..x."};
  // The first groove has no snare and is used for the intro. In the second, the closed hat rests
  // on steps 2, 6, 10 and 14, just where the open hat plays. The third is one kick for the ending.
  s.grooves = {
      {.kick = "x...x...x...x...", .hat = "xgxgxgxgxgxgxgxg"},
      {.kick = "x...x...x...x...", .snare = "....x.......x...", .hat = "xg.gxg.gxg.gxg.g", .open = "..o...o...o...o.",
       .clap = "....x.......x..."},
      {.kick = "x..............................."},
  };
  s.echo_left = 3, s.echo_right = 2, s.echo_feedback = 0.3f;
  return s;
}

// Eight chords without a length are eight bars, matching the 8-bar sections that use them.
constexpr const char* kChordsA = "Em C D Bm Em C Am B";
// Eight bars. The literals join without a space, which is fine because a bar line is always its
// own token.
constexpr const char* kThemeA =
    "E5:2 G5:2 B5:2 E6:2 D6:2 B5:2 G5:2 B5:2 | C6:4 G5:2 E5:2 C6:2 D6:2 E6:4 | D6:2 A5:2 F#5:2 A5:2 D6:4 F#6:4 |"
    "F#6:6 E6:2 D6:4 B5:4 | E6:2 B5:2 G5:2 B5:2 E6:2 F#6:2 G6:4 | G6:4 E6:2 C6:2 E6:4 G6:4 |"
    "A6:4 E6:2 C6:2 A5:4 C6:4 | B5:4 D#6:4 F#6:4 A6:4 |";
// B is a major chord here, so its D# lies outside the natural minor scale above; bar 7 of the
// theme plays that D# too.
constexpr const char* kChordsB = "C D Bm Em C D B B";
// The closing r:8 fills the last bar; without it the bar line would come after 8 steps and the
// parser would throw.
constexpr const char* kThemeB =
    "E6:6 D6:2 C6:4 G5:4 | F#6:6 E6:2 D6:4 A5:4 | B5:4 D6:4 F#6:4 D6:4 | E6:8 G6:4 E6:4 |"
    "G6:6 F#6:2 E6:4 C6:4 | A6:6 G6:2 F#6:4 D6:4 | F#6:4 D#6:4 B5:4 D#6:4 | F#6:8 r:8 |";

}  // namespace

// Runs 38 bars of 4 beats, 152 beats at 160 bpm or 57 seconds.
Song BonusTheme() {
  const Style style = BonusStyle();
  // The transpose value belongs to each section, so the ending has to repeat the 2 of the round
  // before it. Its text stays in E minor: the written E6 sounds as F#6.
  std::vector<Section> sections = {
      {.bars = 4, .chords = "Em C D B", .bass = 1, .arp = 1, .groove = 1, .pad = true, .lift_from = -1.5f,
       .lift_to = 0.0f, .fill = 1, .riser = true},
      {.bars = 8, .chords = kChordsA, .lead = kThemeA, .bass = 1, .arp = 1, .groove = 2, .pad = true, .crash = true},
      {.bars = 8, .chords = kChordsA, .lead = kThemeA, .harmony = -2, .bass = 2, .arp = 2, .groove = 2, .pad = true,
       .fill = 2, .crash = true},
      {.bars = 8, .chords = kChordsB, .lead = kThemeB, .bass = 2, .arp = 1, .comp = 1, .groove = 2, .pad = true,
       .fill = 1, .crash = true},
      {.bars = 8, .chords = kChordsA, .transpose = 2, .lead = kThemeA, .harmony = -2, .bass = 2, .arp = 2,
       .comp = 1, .groove = 2, .pad = true, .lift_from = 0.3f, .lift_to = 0.6f, .fill = 1, .crash = true},
      {.bars = 2, .chords = "Em:32", .transpose = 2, .lead = "E6:32!", .lead2 = "B5:32", .bass = 3, .arp = 3,
       .groove = 3, .pad = true, .crash = true},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
