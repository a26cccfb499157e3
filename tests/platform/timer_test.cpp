/*
 * Drives the timer with hand-picked clock values instead of real time, so ticks, returned waits
 * and lags can be checked exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/timer.h"

using platform::TDXTimer;

TEST(Timer, OneCallPerPassOnceTheIntervalHasPassedWithoutCatchUp) {
  TDXTimer t;
  t.Interval = 18;
  std::vector<int> lags;
  t.OnTimer = [&](int lag) { lags.push_back(lag); };
  EXPECT_EQ(t.DoIdle(0, true), -1) << "disabled";
  t.Enabled = true;
  EXPECT_EQ(t.DoIdle(100, true), 18) << "the first interval starts here";
  EXPECT_EQ(t.DoIdle(110, true), 8);
  EXPECT_EQ(t.DoIdle(118, true), 0);
  // A long stall is one late tick, not several.
  EXPECT_EQ(t.DoIdle(200, true), 0);
  // The interval restarts at the late tick itself: 200 + 18 - 201 = 17; keeping to the old grid
  // from 118 would give 7.
  EXPECT_EQ(t.DoIdle(201, true), 17);
  ASSERT_EQ(lags.size(), 2u);
  EXPECT_EQ(lags[0], 1);
  // 200 - 118 = 82 holds four whole intervals of 18.
  EXPECT_EQ(lags[1], 4);
}

TEST(Timer, ActiveOnlyWaitsWhileInactiveAndDisableStops) {
  TDXTimer t;
  t.Interval = 18;
  int calls = 0;
  t.OnTimer = [&](int) { ++calls; };
  t.Enabled = true;
  t.DoIdle(0, true);
  t.DoIdle(50, false);
  EXPECT_EQ(calls, 0);
  // The inactive pass at 50 did not restart the interval, so the tick is due at once.
  t.DoIdle(51, true);
  EXPECT_EQ(calls, 1);
  t.Enabled = false;
  t.DoIdle(100, true);
  EXPECT_EQ(calls, 1);
  t.ActiveOnly = false;
  t.Enabled = true;
  t.DoIdle(200, false);  // restarts the interval
  t.DoIdle(218, false);
  EXPECT_EQ(calls, 2);
}

TEST(Timer, FramesPerSecondIsRecountedAboutOnceASecond) {
  TDXTimer t;
  t.Interval = 20;
  t.Enabled = true;
  t.DoIdle(0, true);
  // Ticks at 20, 40, up to 1000 make 50, counted even with no OnTimer set.
  for (uint64_t now = 20; now <= 1000; now += 20) t.DoIdle(now, true);
  EXPECT_EQ(t.FramesPerSecond(), 50);
}
