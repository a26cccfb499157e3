// The shipped sound list, written by the generator alone into a scratch folder and read back with
// the game's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/binary_io.h"
#include "platform/dxw_format.h"

namespace {

using platform::dxw::WaveData;

constexpr double kTick = 0.018;

class SoundList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string dir = ::testing::TempDir() + "dravost-sounds-" + std::to_string(::getpid());
    const std::string cmd = std::string(ASSETGEN_PATH) + " " + dir + " --only sounds";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string file = dir + "/sound/dxwave.dxw";
    waves_ = platform::dxw::Decode(platform::ReadWholeFile(file), file);
    std::filesystem::remove_all(dir);
  }
  static double Seconds(const WaveData& w) { return static_cast<double>(w.samples.size()) / w.sample_rate; }
  static int Peak(const WaveData& w, size_t from = 0, size_t to = SIZE_MAX) {
    int p = 0;
    const size_t end = std::min(to, w.samples.size());
    for (size_t i = from; i < end; ++i) p = std::max(p, std::abs(static_cast<int>(w.samples[i])));
    return p;
  }
  static bool NeverPlayed(size_t item) { return item == 3 || item == 7 || (item >= 16 && item <= 18) || item == 22; }

  static inline std::vector<WaveData> waves_;
};

TEST_F(SoundList, HoldsItems0To38AsMono16Bit22kHz) {
  ASSERT_EQ(waves_.size(), 39u);
  for (const WaveData& w : waves_) {
    EXPECT_EQ(w.sample_rate, 22050u);
    EXPECT_EQ(w.channels, 1u);
    EXPECT_FALSE(w.samples.empty());
  }
}

TEST_F(SoundList, NeverPlayedItemsAreFiftyMillisecondsOfSilence) {
  for (size_t i = 0; i < waves_.size(); ++i) {
    if (!NeverPlayed(i)) continue;
    SCOPED_TRACE(i);
    EXPECT_NEAR(Seconds(waves_[i]), 0.05, 0.001);
    EXPECT_EQ(Peak(waves_[i]), 0);
  }
}

TEST_F(SoundList, EffectsPeakAtMinusOneDbAndStartAtOnce) {
  for (size_t i = 0; i < waves_.size(); ++i) {
    if (NeverPlayed(i)) continue;
    SCOPED_TRACE(i);
    const WaveData& w = waves_[i];
    const int peak = Peak(w);
    EXPECT_NEAR(20 * std::log10(peak / 32768.0), -1.0, 0.1);
    // Within the first 5 ms the effect is already at a tenth of its peak or more: no lead-in.
    EXPECT_GE(Peak(w, 0, w.sample_rate / 200), peak / 10);
    // Starts and ends near zero, so a play never clicks.
    EXPECT_LT(std::abs(w.samples.front()), peak / 4);
    EXPECT_LT(std::abs(w.samples.back()), peak / 50);
  }
}

TEST_F(SoundList, EffectsRepeatedWithinTicksAreShort) {
  // item, longest length in seconds: what the game re-triggers every few ticks must be over by
  // then (or nearly, for the hit, which may come every tick of a contact).
  const std::pair<size_t, double> limits[] = {
      {13, 0.12},            // hit, every tick of contact
      {8, 5 * kTick},        // menu cursor
      {19, 5 * kTick},       // laser, every 5 ticks
      {24, 9 * kTick},       // thief, every 9 ticks
      {15, 15 * kTick + 0.04},  // shield, every 15 ticks, overlapping the next by its fade only
      {27, 0.16},            // shot
      {38, 0.2},             // upgraded shot
      {1, 0.26},             // small explosions, several per tick
  };
  for (auto [item, seconds] : limits) {
    SCOPED_TRACE(item);
    EXPECT_LE(Seconds(waves_[item]), seconds + 0.0005);  // half a millisecond for rounding to samples
  }
}

TEST_F(SoundList, ShieldHumHoldsItsLevelBetweenItsFades) {
  const WaveData& w = waves_[15];
  const size_t window = w.sample_rate / 20;  // 50 ms
  double lo = 1e9, hi = 0;
  for (size_t at = w.sample_rate / 40; at + window <= w.samples.size() - w.sample_rate / 25; at += window / 2) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(w.samples[i]) * w.samples[i];
    const double rms = std::sqrt(sum / static_cast<double>(window));
    lo = std::min(lo, rms);
    hi = std::max(hi, rms);
  }
  EXPECT_LT(20 * std::log10(hi / lo), 2.0);  // steady, so back-to-back plays sound as one hum
}

}  // namespace
