// The sequencer's timing and mastering: notes sound on their step, nothing exceeds the ceiling,
// every song ends in digital silence, and the samples do not depend on the blocks they are made in.
#include "tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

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

// A short song with what the blocks must carry across their edges: a chorus channel that falls
// silent and comes back off the 32-sample grid, notes repeated (rendered once, replayed), a slurred
// run, drums cut short, echo and reverb, and a limiter that has to act.
Song EdgeSong() {
  Song song;
  song.bpm = 150;
  song.swing = 0.1;
  song.steps = 48;
  song.tail_seconds = 1;
  Channel pad;
  pad.patch.wave = Wave::kSaw;
  pad.patch.unison = 3;
  pad.patch.spread_cents = 12;
  pad.patch.release = 0.05f;
  pad.width = 0.6f;
  pad.pan = -0.4f;
  pad.reverb = 0.3f;
  for (double step : {1.3, 5.0, 9.0, 33.7, 37.0}) pad.notes.push_back({step, 2, 57, 0.8f});
  Channel lead;
  lead.patch.wave = Wave::kPulse;
  lead.patch.glide = 0.05f;
  lead.echo = 0.4f;
  lead.pan = 0.5f;
  lead.notes.push_back({8, 2, 69, 1.0f});
  lead.notes.push_back({10, 2, 72, 1.0f, 0, true});
  lead.notes.push_back({12, 4, 74, 0.9f, 0.5f, true});
  Channel drums;
  drums.drums = true;
  drums.volume = 3;
  for (int i = 0; i < 12; ++i) {
    const auto drum = static_cast<float>(i % 2 ? kSnare : kKick);
    drums.notes.push_back({i * 4.0, i % 3 == 0 ? 0.5 : 0.0, drum, 1.0f});  // some cut short
  }
  drums.notes.push_back({40, 0, static_cast<float>(kCrash), 0.7f});
  song.channels = {pad, lead, drums};
  return song;
}

TEST(Tracker, BlocksOfAnySizeGiveTheSameSamples) {
  const Song song = EdgeSong();
  RenderOptions whole;
  whole.block = 1 << 22;  // the song in one block
  const Stereo want = RenderSong(song, kRate, whole);
  ASSERT_GT(want.left.size(), 100000u);
  for (size_t block : {37, 1000, 4096}) {
    SCOPED_TRACE(block);
    RenderOptions options;
    options.block = block;
    const Stereo got = RenderSong(song, kRate, options);
    ASSERT_EQ(got.left.size(), want.left.size());
    size_t differ = 0;
    for (size_t i = 0; i < got.left.size(); ++i) differ += got.left[i] != want.left[i] || got.right[i] != want.right[i];
    EXPECT_EQ(differ, 0u) << "samples that differ";
  }
}

TEST(Tracker, NamesTheFolderWhereItCannotKeepTheMix) {
  RenderOptions options;
  options.scratch_dir = "/nonexistent/dravost-scratch";
  try {
    RenderSong(OneHit(0, 0), kRate, options);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/dravost-scratch"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace assetgen::music
