// The sequencer of the music: channels of notes on a grid of sixteenth-note steps, played by
// synth patches or the drum kit, mixed in stereo with echo and reverb and mastered to a fixed peak.
#pragma once

#include <vector>

#include "drumkit.h"
#include "instrument.h"
#include "synth.h"

namespace assetgen::music {

struct Note {
  double step = 0;    // start, in sixteenth notes from the top of the song
  double length = 1;  // in steps; a drum note of length 0 plays its whole sound
  float pitch = 60;   // MIDI note, or a Drum on a drum channel
  float velocity = 1;
  float bright = 0;   // filter opening in octaves
  bool slur = false;  // joins the previous note of the channel without a new attack
};

struct Channel {
  Patch patch;
  bool drums = false;
  float volume = 1, pan = 0;  // pan -1 (left) .. 1 (right)
  float width = 0;            // chorus spread, 0 .. 1
  float echo = 0, reverb = 0;  // send levels
  std::vector<Note> notes;
};

struct Song {
  double bpm = 120;
  double swing = 0;         // delay of every second sixteenth, in steps
  double steps = 0;         // length of the music; the tail rings on after it
  double tail_seconds = 4;  // reverb and release after the last step, faded to silence
  double echo_left = 3, echo_right = 4;  // echo times in steps
  float echo_feedback = 0.35f;
  float room = 0.7f, damp = 0.45f;
  Kit kit;
  std::vector<Channel> channels;
};

struct Stereo {
  synth::Buffer left, right;
};

// Renders, mixes and masters the song: peaks limited to -1.5 dBFS, the level brought to a common
// loudness, the end faded to digital silence.
Stereo RenderSong(const Song& song, double rate);

}  // namespace assetgen::music
