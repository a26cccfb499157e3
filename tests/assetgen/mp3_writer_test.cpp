// The MP3 writer: constant 128 kbit/s frames at 44.1 kHz, LAME's Info frame first, no ID3 tag,
// and the same bytes for the same samples.
#include "mp3_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen::music {
namespace {

Stereo Tone(double seconds) {
  Stereo s;
  const auto n = static_cast<size_t>(seconds * kMp3Rate);
  for (size_t i = 0; i < n; ++i) {
    s.left.push_back(static_cast<float>(0.5 * std::sin(i * 0.0627)));
    s.right.push_back(static_cast<float>(0.4 * std::sin(i * 0.0419)));
  }
  return s;
}

// Walks the frame headers; returns the frame count, or 0 at the first header that is not
// MPEG-1 layer III, 128 kbit/s, 44.1 kHz.
size_t CountFrames(const std::vector<uint8_t>& mp3) {
  size_t at = 0, frames = 0;
  while (at + 4 <= mp3.size()) {
    if (mp3[at] != 0xFF || (mp3[at + 1] & 0xFE) != 0xFA) return 0;  // sync, MPEG-1, layer III
    if ((mp3[at + 2] >> 4) != 9 || ((mp3[at + 2] >> 2) & 3) != 0) return 0;  // 128 kbit/s, 44.1 kHz
    const size_t padding = (mp3[at + 2] >> 1) & 1;
    at += 144 * 128000 / 44100 + padding;
    ++frames;
  }
  return at == mp3.size() ? frames : 0;
}

TEST(Mp3Writer, WritesConstantRateFramesAfterAnInfoFrame) {
  const std::vector<uint8_t> mp3 = EncodeMp3(Tone(3.0));
  const size_t frames = CountFrames(mp3);
  ASSERT_GT(frames, 0u);
  // The first frame is the Info frame (after the header and 32 bytes of side information).
  EXPECT_EQ(std::memcmp(mp3.data() + 36, "Info", 4), 0);
  // One frame per 1152 samples, plus the encoder's delay and the Info frame.
  EXPECT_NEAR(static_cast<double>(frames), 3.0 * kMp3Rate / 1152 + 2, 2);
}

TEST(Mp3Writer, HasNoId3TagAndIsDeterministic) {
  const std::vector<uint8_t> a = EncodeMp3(Tone(1.0)), b = EncodeMp3(Tone(1.0));
  EXPECT_EQ(a, b);
  ASSERT_GT(a.size(), 128u);
  EXPECT_NE(std::memcmp(a.data(), "ID3", 3), 0);
  EXPECT_NE(std::memcmp(a.data() + a.size() - 128, "TAG", 3), 0);
}

TEST(Mp3Writer, BytesDoNotDependOnHowTheSamplesAreCut) {
  const Stereo tone = Tone(2.0);
  Mp3Encoder encoder;
  for (size_t at = 0; at < tone.left.size(); at += 1001) {
    const size_t n = std::min<size_t>(1001, tone.left.size() - at);
    encoder.Add(tone.left.data() + at, tone.right.data() + at, n);
  }
  EXPECT_EQ(encoder.Finish(), EncodeMp3(tone));
}

}  // namespace
}  // namespace assetgen::music
