// The sequencer's timing and mastering: notes sound on their step, nothing exceeds the ceiling,
// and every song ends in digital silence.
#include "tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace assetgen::music {
namespace {

constexpr double kRate = 44100;

Song OneHit(double step, double swing) {
  Song s;
  s.bpm = 120;  // 5512.5 samples per step
  s.swing = swing;
  s.steps = 32;
  s.tail_seconds = 2;
  Channel drums;
  drums.drums = true;
  drums.notes.push_back({step, 0, kKick, 1.0f});
  s.channels.push_back(drums);
  return s;
}

size_t FirstSound(const Stereo& s) {
  for (size_t i = 0; i < s.left.size(); ++i) {
    if (s.left[i] != 0.0f || s.right[i] != 0.0f) return i;
  }
  return s.left.size();
}

TEST(Tracker, NotesStartOnTheirStepAndSwingDelaysTheOffbeats) {
  struct Case {
    double step, swing;
    size_t sample;
  } cases[] = {{16, 0, 88200}, {17, 0, 93713}, {17, 0.2, 94815}, {16, 0.2, 88200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    SCOPED_TRACE(c.swing);
    EXPECT_EQ(FirstSound(RenderSong(OneHit(c.step, c.swing), kRate)), c.sample);
  }
}

TEST(Tracker, SongLastsItsStepsPlusTheTail) {
  Stereo s = RenderSong(OneHit(0, 0), kRate);
  EXPECT_EQ(s.left.size(), 176400 + 2 * 44100u);  // 32 steps of 5512.5 samples, then the tail
  EXPECT_EQ(s.right.size(), s.left.size());
}

TEST(Tracker, MasterPeaksAtTheCeilingAndFadesToSilence) {
  Song song;
  song.bpm = 140;
  song.steps = 64;
  Channel lead;
  lead.patch.wave = Wave::kSaw;
  lead.patch.release = 3.0f;  // rings on into the tail
  lead.reverb = 0.5f;
  for (int i = 0; i < 16; ++i) lead.notes.push_back({i * 4.0, 4, static_cast<float>(48 + i), 1.0f});
  Channel drums;
  drums.drums = true;
  drums.volume = 4;  // far too loud: the limiter has to catch it
  for (int i = 0; i < 16; ++i) drums.notes.push_back({i * 4.0, 0, kKick, 1.0f});
  song.channels = {lead, drums};
  Stereo s = RenderSong(song, kRate);
  float peak = 0;
  for (size_t i = 0; i < s.left.size(); ++i) peak = std::max({peak, std::fabs(s.left[i]), std::fabs(s.right[i])});
  EXPECT_NEAR(20 * std::log10(peak), -1.5, 0.01);  // the ceiling
  EXPECT_EQ(s.left.back(), 0.0f);
  EXPECT_EQ(s.right.back(), 0.0f);
}

}  // namespace
}  // namespace assetgen::music
