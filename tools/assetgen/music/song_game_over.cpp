// Game-over theme, A minor, 72 bpm, about a minute: a slow lament over the falling bass
// A G F E, strings and a harp-like arpeggio, settling on a bare A minor chord.
#include "arrange.h"
#include "patches.h"
#include "songs.h"

namespace assetgen::music {
namespace {

// Each character of a pattern string is one sixteenth step, so 16 characters fill a bar and 32
// fill two. The second bass line and second groove are 32 long because they serve the two-bar
// ending, where a 16-step line would strike again in its second bar.
Style GameOverStyle() {
  Style s;
  s.bpm = 72;
  s.scale = {9, 11, 0, 2, 4, 5, 7};  // A natural minor
  Patch lead = patches::SquareLead();
  lead.cutoff = 1100, lead.env_octaves = 0.5f, lead.attack = 0.06f, lead.release = 0.6f, lead.pwm_depth = 0.08f;
  lead.vibrato_cents = 16, lead.vibrato_delay = 0.4f, lead.vibrato_rate = 4.8f, lead.glide = 0.1f;
  s.lead = {lead, 0.36f, 0.0f, 0.0f, 0.25f, 0.4f};
  s.lead2 = {patches::Bell(), 0.14f, 0.5f, 0.0f, 0.3f, 0.45f};
  Patch bass = patches::RoundBass();
  bass.cutoff = 300, bass.attack = 0.02f, bass.release = 0.5f;
  s.bass = {bass, 0.45f, 0.0f, 0.0f, 0.0f, 0.05f};
  Patch harp = patches::Pluck();
  harp.wave = Wave::kTriangle, harp.decay = 0.6f, harp.release = 0.5f, harp.cutoff = 1200, harp.env_octaves = 1.5f;
  s.arp = {harp, 0.22f, -0.5f, 0.3f, 0.3f, 0.35f};
  Patch strings = patches::Strings();
  strings.attack = 0.6f, strings.release = 1.6f, strings.cutoff = 1600;
  s.pad = {strings, 0.2f, 0.0f, 0.7f, 0.0f, 0.45f};
  s.kick.volume = 0.45f;
  s.snare.volume = 0.9f, s.snare.reverb = 0.4f;
  s.kit.kick_hz = 48, s.kit.kick_decay = 0.35f, s.kit.snare_decay = 0.22f, s.kit.tom_hz = 70;
  s.bass_lines = {"r-------r-------", "r-------------------------------"};
  s.arp_lines = {"0.1.2.3.4.3.2.1."};
  s.grooves = {
      {.kick = "x.......x.......", .snare = "........o......."},
      {.tom = "l..............................."},
  };
  s.arp_floor = 57;
  // Echo delays count in steps. At 72 bpm a step lasts 60 / (72 * 4) = 0.208 s, so the left repeat
  // comes after 0.625 s and the right after 0.833 s. The arpeggio plays on even steps, which puts
  // the left repeat in its gaps and the right one on a later note.
  s.echo_left = 3, s.echo_right = 4, s.echo_feedback = 0.35f, s.room = 0.85f;
  s.tail_seconds = 5;
  return s;
}

// The number after each colon is a length in steps, and every bar adds up to 16. G#4 in bar 4 is
// outside the style's scale: it is the third of the E chord and leads back to A.
constexpr const char* kLament =
    "E5:8 C5:4 A4:4 | B4:8 D5:4 G4:4 | A4:6 C5:2 F5:8 | G#4:4 B4:4 E5:8 |"
    "E5:4 A5:4 G5:4 E5:4 | D5:8 B4:4 G4:4 | C5:4 A4:4 F4:4 A4:4 | B4:16 |";
constexpr const char* kMiddle = "F5:8 A5:4 F5:4 | E5:8 C5:4 A4:4 | D5:8 F5:4 D5:4 | E5:8 D5:4 B4:4 |";
// Two notes for each half-bar chord of its section: E5 C5 over Am, D5 B4 over G, C5 A4 over F, B4
// G#4 over E.
constexpr const char* kLast = "E5:4 C5:4 D5:4 B4:4 | C5:4 A4:4 B4:4 G#4:4 |";

}  // namespace

Song GameOverTheme() {
  const Style style = GameOverStyle();
  std::vector<Section> sections = {
      {.bars = 2, .chords = "Am F", .arp = 1, .pad = true, .lift_from = -1.0f, .lift_to = -0.5f, .level = 0.8f},
      {.bars = 8, .chords = "Am G F E", .lead = kLament, .bass = 1, .arp = 1, .pad = true},
      {.bars = 4, .chords = "Dm Am Bb E", .lead = kMiddle, .harmony = -2, .bass = 1, .arp = 1, .groove = 1,
       .pad = true},
      {.bars = 2, .chords = "Am:8 G:8 F:8 E:8", .lead = kLast, .bass = 1, .arp = 1, .pad = true, .level = 0.9f},
      {.bars = 2, .chords = "Am:32", .lead = "A4:32", .bass = 2, .groove = 2, .pad = true, .level = 0.85f},
  };
  return Arrange(style, sections);
}

}  // namespace assetgen::music
