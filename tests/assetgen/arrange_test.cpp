// The arranger: patterns, chord voicings, harmony and drums land on the notes they describe.
#include "arrange.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace assetgen::music {
namespace {

Style TinyStyle() {
  Style s;
  s.scale = {0, 2, 4, 5, 7, 9, 11};  // C major
  s.bass_lines = {"r-o-f-l-t-s-...."};
  s.arp_lines = {"0123"};
  s.grooves = {{.kick = "x...o...g.......", .snare = "....x.......x..."}};
  return s;
}

std::vector<std::pair<float, double>> PitchAndLength(const Song& song, int ch) {
  std::vector<std::pair<float, double>> out;
  for (const Note& n : song.channels[ch].notes) out.push_back({n.pitch, n.length});
  return out;
}

TEST(Arrange, BassSymbolsPickChordTonesAndHold) {
  Song song = Arrange(TinyStyle(), {{.bars = 1, .chords = "Am7", .bass = 1}});
  // A1 is MIDI 33, the floor: root, octave, fifth, fifth below, third, seventh, two steps each.
  const std::vector<std::pair<float, double>> want = {{33, 2}, {45, 2}, {40, 2}, {28, 2}, {36, 2}, {43, 2}};
  EXPECT_EQ(PitchAndLength(song, kBassCh), want);
}

TEST(Arrange, ArpCountsChordTonesUpFromItsFloor) {
  Song song = Arrange(TinyStyle(), {{.bars = 1, .chords = "C:8 Am:8", .arp = 1}});
  std::vector<float> pitches;
  for (const Note& n : song.channels[kArpCh].notes) pitches.push_back(n.pitch);
  // The floor is A3 (57): C E G C above it, then A C E A.
  const std::vector<float> want = {60, 64, 67, 72, 60, 64, 67, 72, 57, 60, 64, 69, 57, 60, 64, 69};
  EXPECT_EQ(pitches, want);
}

TEST(Arrange, ChordsAndMelodiesRepeatOverLongerSections) {
  Song song = Arrange(TinyStyle(), {{.bars = 4, .chords = "C G", .lead = "E5:16", .pad = true}});
  EXPECT_EQ(song.steps, 64);
  EXPECT_EQ(song.channels[kLeadCh].notes.size(), 4u);
  EXPECT_EQ(song.channels[kPadCh].notes.size(), 12u);  // four triads
  EXPECT_THROW(Arrange(TinyStyle(), {{.bars = 1, .chords = "C", .lead = "E5:32"}}), std::runtime_error);
}

TEST(Arrange, PadVoicingsStayInRangeAndMoveLittle) {
  Style style = TinyStyle();
  Song song = Arrange(style, {{.bars = 4, .chords = "C F C G", .pad = true}});
  std::vector<std::vector<float>> chords(4);
  for (const Note& n : song.channels[kPadCh].notes) {
    EXPECT_GE(n.pitch, style.pad_floor);
    EXPECT_LE(n.pitch, style.pad_ceiling);
    chords[static_cast<size_t>(n.step / 16)].push_back(n.pitch);
  }
  for (size_t i = 1; i < chords.size(); ++i) {
    ASSERT_EQ(chords[i].size(), chords[i - 1].size());
    float moved = 0;
    for (size_t v = 0; v < chords[i].size(); ++v) moved += std::abs(chords[i][v] - chords[i - 1][v]);
    EXPECT_LE(moved, 3) << "chord " << i;  // each change keeps a common tone and steps the rest
  }
}

TEST(Arrange, HarmonyFollowsTheScaleAndAvoidsHeldClashes) {
  // Over C: E (on the beat) -> C, F (short, off the beat) -> D, held A -> F would clash with E, so E.
  Song song = Arrange(TinyStyle(), {{.bars = 1, .chords = "C", .lead = "E5:2 F5:2 A5:12", .harmony = -2}});
  std::vector<float> pitches;
  for (const Note& n : song.channels[kLead2Ch].notes) pitches.push_back(n.pitch);
  EXPECT_EQ(pitches, (std::vector<float>{72, 74, 76}));
}

TEST(Arrange, DrumsFollowTheGrooveAndFillsReplaceTheSnare) {
  Song song = Arrange(TinyStyle(), {{.bars = 2, .chords = "C", .groove = 1, .fill = 1, .crash = true}});
  std::vector<std::pair<double, float>> kicks;
  for (const Note& n : song.channels[kKickCh].notes) kicks.push_back({n.step, n.velocity});
  const std::vector<std::pair<double, float>> want = {{0, 1.0f}, {4, 0.75f}, {8, 0.4f}, {16, 1.0f}, {20, 0.75f}, {24, 0.4f}};
  EXPECT_EQ(kicks, want);
  int rolls = 0, backbeats_in_fill = 0;
  for (const Note& n : song.channels[kSnareCh].notes) {
    if (n.step >= 24) ++rolls;
    if (n.step == 28 && n.velocity > 0.9f) ++backbeats_in_fill;
  }
  EXPECT_EQ(rolls, 8);  // sixteenths over the last half bar, the groove's snare left out there
  EXPECT_EQ(backbeats_in_fill, 0);
  ASSERT_EQ(song.channels[kCymbalsCh].notes.size(), 1u);
  EXPECT_EQ(song.channels[kCymbalsCh].notes[0].pitch, kCrash);
}

}  // namespace
}  // namespace assetgen::music
