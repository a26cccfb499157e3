/*
 * Checks the two animation clocks, anim_frame and shot_frame, against tick_count. SetUp starts a
 * game and zeroes all three, and Ticks then calls the timer's handler directly, so each test knows
 * exactly how many ticks have passed.
 */
#include <gtest/gtest.h>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"

namespace {

// A started game, ticked by calling the timer's handler directly, from tick_count 0.
class Tick : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    tick_count = 0;
    anim_frame = shot_frame = 0;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) form().DXTimerTimer(&form(), 0);
  }
};

}  // namespace

TEST_F(Tick, AnimationClocksStepEveryFifthTickAndWrap) {
  struct Row {
    int ticks;  // total since the start
    int anim, shot;
  };
  // Both clocks count tick_count / 5, anim_frame modulo 8 and shot_frame modulo 4: 35 ticks are 7
  // steps, giving 7 and 3.
  const Row rows[] = {{4, 0, 0}, {5, 1, 1}, {9, 1, 1}, {10, 2, 2}, {20, 4, 0}, {35, 7, 3}, {40, 0, 0}, {45, 1, 1}};
  int done = 0;
  for (const Row& r : rows) {
    Ticks(r.ticks - done);
    done = r.ticks;
    EXPECT_EQ(tick_count, r.ticks);
    EXPECT_EQ(anim_frame, r.anim) << "after " << r.ticks;
    EXPECT_EQ(shot_frame, r.shot) << "after " << r.ticks;
  }
  for (int i = 0; i < 200; ++i) {
    Ticks(1);
    ASSERT_EQ(shot_frame, anim_frame % 4);
  }
}

TEST_F(Tick, ClocksRunOnDuringTheOverlay) {
  intro_timer = 30;
  Ticks(10);
  EXPECT_EQ(tick_count, 10);
  EXPECT_EQ(anim_frame, 2);
  EXPECT_EQ(shot_frame, 2);
}

TEST_F(Tick, AResetTickCountKeepsTheFramesAndStepsAgainAtFive) {
  Ticks(13);
  ASSERT_EQ(anim_frame, 2);
  // The steps go by tick_count itself, not by the time since the last step: the three ticks after
  // 10 are lost and five more are needed.
  tick_count = 0;
  Ticks(4);
  EXPECT_EQ(anim_frame, 2);
  Ticks(1);
  EXPECT_EQ(anim_frame, 3);
  EXPECT_EQ(shot_frame, 3);
}
