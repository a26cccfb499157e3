// The text notation the tunes are written in: a typo must stop the generator, not turn into a
// wrong note.
#include "notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace assetgen::music {
namespace {

TEST(MelodyNotation, ReadsPitchLengthAndMarks) {
  Melody m = ParseMelody("C4:4 D#5 Bb3:2! r:2 ~E5:8 _:12 |");
  ASSERT_EQ(m.notes.size(), 4u);
  struct Want {
    float pitch;
    double step, length;
    bool slur, accent;
  };
  const Want want[] = {
      {60, 0, 4, false, false},  // C4 is MIDI 60
      {75, 4, 4, false, false},  // the length carries over
      {58, 8, 2, false, true},
      {76, 12, 20, true, false},  // after the rest; "_" lengthens it
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.notes[i].pitch, want[i].pitch);
    EXPECT_EQ(m.notes[i].step, want[i].step);
    EXPECT_EQ(m.notes[i].length, want[i].length);
    EXPECT_EQ(m.notes[i].slur, want[i].slur);
    EXPECT_EQ(m.notes[i].velocity == 1.0f, want[i].accent);
  }
  EXPECT_EQ(m.length, 32);
}

TEST(MelodyNotation, BarLinesNeedNoSpaces) {
  EXPECT_EQ(ParseMelody("C5:16|D5:16|").notes.size(), 2u);
}

TEST(MelodyNotation, RejectsMistakes) {
  for (const char* bad : {"C5:4 D5:4 |",  // bar line inside a bar
                          "H5:4", "C:4", "C5:0", "C5:x", "C5:4?", "_:4"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseMelody(bad), std::runtime_error);
  }
}

TEST(ChordNotation, ReadsRootQualityBassAndLength) {
  std::vector<Chord> c = ParseChords("Dm Bb/D:8 F#7sus4:8 Cmaj7");
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].root, 2);
  EXPECT_EQ(c[0].tones, (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(c[1].root, 10);
  EXPECT_EQ(c[1].bass, 2);
  EXPECT_EQ(c[1].step, 16);
  EXPECT_EQ(c[1].length, 8);
  EXPECT_EQ(c[2].root, 6);
  EXPECT_EQ(c[2].tones, (std::vector<int>{0, 5, 7, 10}));
  EXPECT_EQ(c[3].step, 32);
  EXPECT_EQ(c[3].tones, (std::vector<int>{0, 4, 7, 11}));
}

TEST(ChordNotation, RejectsUnknownQualities) {
  EXPECT_THROW(ParseChords("Cm13"), std::runtime_error);
  EXPECT_THROW(ParseChords("C/"), std::runtime_error);
}

}  // namespace
}  // namespace assetgen::music
