/*
 * Checks the finish screen with effects off: the picture and texts it shows, the keys that leave
 * it, and what a tick without a display does. Enter sets the shared globals directly, then
 * RunTicks or a call to game_finish advances the screen.
 */
#include <gtest/gtest.h>

#include "closing_fixture.h"
#include "platform/random.h"
#include "screens/finish.h"

using namespace closing_test;

namespace {

class FinishScreen : public ClosingFixture {
 protected:
  void Enter() {
    game_state = state_finish;
    intro_timer = 0;
    // Set to 2 so that the reset to 1 on leaving can be seen.
    active_player = 2;
    cursor_pos = 0;
  }
};

TEST_F(FinishScreen, WithoutEffectsItShowsThePictureAndTheFourLinesOnly) {
  ASSERT_FALSE(use3d);
  Enter();
  platform::RandSeed = 1234;
  RunTicks(3);
  EXPECT_TRUE(screens_test::Shows(host.frame, choose_list->Items[23], 80, 60));
  EXPECT_TRUE(ShowsCentred(250, "you did it"));
  EXPECT_TRUE(ShowsCentred(300, "earth is save"));
  EXPECT_TRUE(ShowsCentred(350, "you win"));
  EXPECT_TRUE(ShowsCentred(550, "press esc"));
  EXPECT_EQ(particles->Count(), 0);
  EXPECT_EQ(platform::RandSeed, 1234u) << "no fireworks, no draws";
  SaveFrame("finish_plain");
}

TEST_F(FinishScreen, OnlyBackLeavesToNameEntryAndThereIsNoTimeOut) {
  struct Case {
    uint8_t key;
    bool leaves;
  };
  for (const Case& c : {Case{kEscape, true}, Case{kQuit, true}, Case{kEnter, false}, Case{kSpace, false},
                        Case{kP1Fire, false}, Case{kP2Fire, false}}) {
    SCOPED_TRACE(int(c.key));
    Enter();
    // A clock that counted would reach 0 on this single tick, so any countdown or time-out would
    // show at once.
    screen_timer = 1;
    scroll_pos = 0;
    Tap(c.key);
    RunTicks(1);
    if (c.leaves) {
      EXPECT_EQ(game_state, state_name_entry);
      EXPECT_EQ(intro_timer, 100);
      EXPECT_EQ(active_player, 1);
    } else {
      EXPECT_EQ(game_state, state_finish);
      EXPECT_EQ(active_player, 2);
    }
    EXPECT_EQ(screen_timer, 1) << "the screen counts neither its clock";
    EXPECT_EQ(scroll_pos, 0) << "nor the scroll";
  }
  Enter();
  RunTicks(2000);
  EXPECT_EQ(game_state, state_finish);
}

TEST_F(FinishScreen, AnUndrawnTickDrawsAndReadsNothingAndTheBackPressWaits) {
  Enter();
  RunTicks(1);
  const int frames = host.frames_presented;
  form().DXDraw.FinalizeDisplay();
  Tap(kEscape);
  form().game_finish();
  EXPECT_EQ(host.frames_presented, frames);
  EXPECT_EQ(game_state, state_finish);
  form().DXDraw.InitializeDisplay();
  // The press made without a display is still pending. This one drawn call presents exactly one
  // frame and acts on it.
  form().game_finish();
  EXPECT_EQ(host.frames_presented, frames + 1);
  EXPECT_EQ(game_state, state_name_entry);
}

}  // namespace
