// The text notation the tunes are written in.
//
// Melody: tokens separated by spaces. "D5:4" is D in octave 5 (C4 = MIDI 60) lasting 4 sixteenths;
// the length may be left out to repeat the last one. "F#5", "Bb4" sharpen and flatten. A "~"
// before a note slurs it to the previous one, a "!" after it accents it. "r:4" rests, "_:4"
// lengthens the previous note, and "|" asserts that a bar (16 steps) ends there.
//
// Chords: "Dm Bb/D:8 C:8", a root with an optional quality (m 5 7 m7 maj7 sus2 sus4 dim aug add9
// madd9 6 m6 7sus4 9 m9 maj9 dim7 m7b5), an optional bass after "/", and a length (one bar if
// left out).
#pragma once

#include <string_view>
#include <vector>

#include "tracker.h"

namespace assetgen::music {

struct Chord {
  double step = 0, length = 16;
  int root = 0;            // pitch class, C = 0
  int bass = 0;            // pitch class of the lowest note
  std::vector<int> tones;  // semitones above the root, ascending, 0 first
};

struct Melody {
  std::vector<Note> notes;  // steps from the start of the text
  double length = 0;        // steps, rests included
};

// Both throw std::runtime_error naming the offending token.
Melody ParseMelody(std::string_view text);
std::vector<Chord> ParseChords(std::string_view text);

}  // namespace assetgen::music
