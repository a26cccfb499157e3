// The sequencer of the music: channels of notes on a grid of sixteenth-note steps, played by
// synth patches or the drum kit, mixed in stereo with echo and reverb and mastered to a fixed peak.
#pragma once

#include <functional>
#include <string>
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

// Takes the finished song in order, a block of frames at a time.
using StereoSink = std::function<void(const float* left, const float* right, size_t frames)>;

struct RenderOptions {
  size_t block = 1152 * 32;  // frames made at a time
  // Where the mix waits between the passes; empty: the system's folder for temporary files.
  std::string scratch_dir;
};

// Renders, mixes and masters the song: peaks limited to -1.5 dBFS, the level brought to a common
// loudness, the end faded to digital silence. The song is made a block at a time and the
// memory it takes does not grow with its length: the mastering needs the whole song's level
// before the first sample is final, so the mix waits in a scratch file and is read twice. The
// samples do not depend on the block size.
void RenderSong(const Song& song, double rate, const StereoSink& sink, const RenderOptions& options = {});

// The whole song in memory.
Stereo RenderSong(const Song& song, double rate, const RenderOptions& options = {});

}  // namespace assetgen::music
