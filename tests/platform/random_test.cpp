// The game's replays, spawn positions and every "chance of 1 in N" depend on this exact sequence:
// pin it so it can never drift.
#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/random.h"

using platform::RandomBelow;
using platform::RandSeed;

TEST(Random, SequenceFromSeedZeroIsPinned) {
  RandSeed = 0;
  const int expected[] = {0, 3, 86, 20, 27, 67, 31, 16};
  for (int e : expected) EXPECT_EQ(RandomBelow(100), e);
  EXPECT_EQ(RandSeed, 694906232u);
  for (int i = 0; i < 992; ++i) RandomBelow(7);
  EXPECT_EQ(RandSeed, 1995684248u);
}

TEST(Random, NonPositiveBoundGivesZeroButStillAdvances) {
  RandSeed = 5;
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-3), 0);
  EXPECT_EQ(RandSeed, (5u * 134775813u + 1u) * 134775813u + 1u);
}

TEST(Random, StaysBelowItsBoundAtTheTopOfTheSeed) {
  RandSeed = 0xFFFFFFFFu;  // next seed is large: the product must not overflow
  for (int i = 0; i < 1000; ++i) {
    const int v = RandomBelow(2147483647);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 2147483647);
  }
}

TEST(Random, RandomizeTakesTheHostClock) {
  platform::THeadlessHost host;
  platform::SetCurrentHost(&host);
  host.clock_seed = 4242;
  platform::Randomize();
  EXPECT_EQ(RandSeed, 4242u);
  platform::SetCurrentHost(nullptr);
}
