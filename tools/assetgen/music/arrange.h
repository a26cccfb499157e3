// The arranger: a tune written as a style (instruments, patterns, mix) and a list of sections
// (bars, chords, melody and which patterns play) becomes a song of notes for the sequencer.
// Bass, arpeggio, chords and drums follow the chords through the patterns; melodies are written out.
#pragma once

#include <string>
#include <vector>

#include "tracker.h"

namespace assetgen::music {

// An instrument and its place in the mix.
struct Role {
  Patch patch;
  float volume = 0.5f, pan = 0, width = 0, echo = 0, reverb = 0.1f;
};

// A drum pattern; every lane is a multiple of 16 characters and repeats. Hits: 'x' accent,
// 'o' normal, 'g' ghost, '.' none; the tom lane takes 'h', 'm', 'l' for high, mid and low.
struct Groove {
  std::string kick = {}, snare = {}, hat = {}, open = {}, clap = {}, ride = {}, tom = {};
};

// Pattern languages, one character per sixteenth, repeating over the section:
//   bass: 'r' root, 'o' octave, 'f' fifth, 'l' fifth below, 't' third, 's' seventh (upper case
//         accents), '-' holds the previous note, '.' rests;
//   arp:  '0'..'9' the n-th chord tone counted upwards from the arp's floor, '-' holds, '.' rests;
//   comp: 'x' accented chord, 'o' chord, '-' holds, '.' rests.
struct Style {
  double bpm = 120;
  double swing = 0;
  std::vector<int> scale;  // pitch classes of the key, for the harmony part
  Role lead, lead2, bass, arp, pad, comp;
  // Drum levels that sit well against melodic parts at their usual volumes (0.2 .. 0.5).
  Role kick{Patch{}, 0.5f, 0.0f, 0.0f, 0.0f, 0.03f};
  Role snare{Patch{}, 1.5f, 0.0f, 0.0f, 0.0f, 0.15f};
  Role hats{Patch{}, 0.55f, 0.3f, 0.0f, 0.0f, 0.05f};
  Role cymbals{Patch{}, 0.6f, -0.2f, 0.4f, 0.0f, 0.15f};
  Kit kit;
  std::vector<std::string> bass_lines, arp_lines, comp_lines;
  std::vector<Groove> grooves;
  int bass_floor = 33;                 // bass roots sit in [floor, floor + 12)
  int arp_floor = 57;                  // the arp's lowest chord tone is at or above this
  int pad_floor = 53, pad_ceiling = 74;  // pad voicings stay inside
  int comp_floor = 55;
  bool comp_power = false;  // comp plays root, fifth and octave (power chords) instead of the chord
  double echo_left = 3, echo_right = 4;
  float echo_feedback = 0.35f, room = 0.7f, damp = 0.45f;
  double tail_seconds = 4;
};

// One section. Pattern numbers count from 1 into the style's lists; 0 is silent.
struct Section {
  int bars = 8;
  std::string chords = {};  // notation.h; repeats if shorter than the section
  int transpose = 0;   // semitones, for everything (key changes)
  std::string lead = {};    // melody text; repeats if shorter than the section
  int lead_octave = 0;
  std::string lead2 = {};   // a second melody; when empty and harmony != 0, lead2 harmonises the lead
  int harmony = 0;     // scale steps from the lead (-2: a third below)
  int bass = 0, arp = 0, comp = 0, groove = 0;
  bool pad = false;
  float lift_from = 0, lift_to = 0;  // filter opening of arp, pad and comp across the section, in octaves
  float level = 1;                   // velocity scale
  int fill = 0;                      // last bar: 1 snare roll into the next section, 2 tom run
  bool crash = false;                // cymbal on the first beat
  bool riser = false;                // noise sweep over the last two bars
};

// The channels of an arranged song, in this order.
enum ArrangedChannel : int {
  kLeadCh, kLead2Ch, kBassCh, kArpCh, kPadCh, kCompCh, kKickCh, kSnareCh, kHatsCh, kCymbalsCh, kChannelCount
};

Song Arrange(const Style& style, const std::vector<Section>& sections);

}  // namespace assetgen::music
