/*
 * Drives TDXInput through a headless host with scripted keys, joystick values and clock, and
 * checks which game states are on after a poll. Key changes go to the host; PollInput turns them
 * into states, Has reads one and Remove switches one off. A removed state stays off while its key
 * is held and needs a new press to return.
 */
#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/input.h"

using namespace platform;

namespace {

class Input : public ::testing::Test {
 protected:
  THeadlessHost host;
  TDXInput in;
  void SetUp() override {
    SetCurrentHost(&host);
    in.Keyboard.Assigns[isButton1][0] = 32;
    in.Keyboard.Assigns[isButton1][2] = 13;  // a second key on another slot
  }
  // The current host is global; clearing it here leaves no pointer to the fixture's host once that
  // is destroyed.
  void TearDown() override { SetCurrentHost(nullptr); }
};

}  // namespace

TEST_F(Input, EdgeLatching) {
  struct Step {
    const char* what;
    int key;        // 0: no key change
    bool down;
    bool remove;    // the game removes the state before the poll
    bool poll;
    bool expected;  // the state after the step
  };
  const Step steps[] = {
      {"nothing held", 0, false, false, true, false},
      {"press", 32, true, false, true, true},
      {"still held", 0, false, false, true, true},
      {"game removes it while held", 0, false, true, true, false},
      {"held on: stays off", 0, false, false, true, false},
      {"release", 32, false, false, true, false},
      {"press again", 32, true, false, true, true},
      {"release again", 32, false, false, true, false},
  };
  for (const Step& s : steps) {
    // The order matters: the key change and the removal come before the poll, so the fourth step
    // polls with key 32 still down and must not switch the state back on.
    if (s.key) host.Key(static_cast<uint8_t>(s.key), s.down);
    if (s.remove) in.Remove(isButton1);
    if (s.poll) in.PollInput();
    EXPECT_EQ(in.Has(isButton1), s.expected) << s.what;
  }
}

TEST_F(Input, ATapBetweenTwoPollsCountsOnce) {
  host.Key(32, true);
  host.Key(32, false);
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1));
  in.PollInput();
  EXPECT_FALSE(in.Has(isButton1));
}

TEST_F(Input, APressFromLongAgoIsNotSeenByAComponentPolledLater) {
  // A key typed and released while this component was not being polled (another screen read
  // only the menu keys) is no fresh press when polling starts again.
  host.Key(32, true);
  host.Key(32, false);
  host.now_ms += 1000;
  in.PollInput();
  EXPECT_FALSE(in.Has(isButton1));
  host.Key(32, true);  // a key that is down now is, whenever it went down
  host.now_ms += 1000;
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1));
}

TEST_F(Input, ReleaseAndPressAgainBetweenPollsIsANewPress) {
  host.Key(32, true);
  in.PollInput();
  in.Remove(isButton1);
  host.Key(32, false);
  host.Key(32, true);
  // Key 32 is down at this poll as at the last one; the release in between makes it count again,
  // where a key held throughout would stay off after Remove.
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1));
}

TEST_F(Input, AnyAssignedSlotDrivesTheState) {
  host.Key(13, true);
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1));
  host.Key(32, true);
  host.Key(13, false);
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1)) << "one key of the state is still held";
}

TEST_F(Input, DisabledKeyboardAndInactiveApplicationReadNothing) {
  in.Keyboard.Enabled = false;
  host.Key(32, true);
  in.PollInput();
  EXPECT_FALSE(in.Has(isButton1));
  in.Keyboard.Enabled = true;
  host.active = false;
  in.PollInput();
  EXPECT_FALSE(in.Has(isButton1));
  // The key has been down since before the application went inactive; it is read without a new
  // press.
  host.active = true;
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1));
}

TEST_F(Input, ClearStatesAndFinalizeDropEverything) {
  in.Keyboard.Assigns[isUp][0] = 38;
  host.Key(38, true);
  host.Key(32, true);
  in.PollInput();
  in.ClearStates();
  EXPECT_FALSE(in.Has(isUp));
  in.PollInput();
  EXPECT_FALSE(in.Has(isUp)) << "held keys stay off after clearing";
  in.FinalizeInput();
  in.InitializeInput();
  in.PollInput();
  EXPECT_TRUE(in.Has(isUp)) << "a re-created device sees the held key";
}

TEST_F(Input, JoystickDrivesDirectionsAndButtonsOneToThree) {
  // With the keyboard off, the states seen below come from the joystick.
  in.Keyboard.Enabled = false;
  in.Joystick.Enabled = true;
  in.Joystick.ID = 0;
  auto& js = host.joysticks[0];
  js.present = true;
  js.x = -40;  // inside the dead zone of 50
  js.y = 900;
  js.buttons = 0b101;  // buttons 1 and 3
  in.PollInput();
  EXPECT_FALSE(in.Has(isLeft));
  EXPECT_TRUE(in.Has(isDown));
  EXPECT_FALSE(in.Has(isUp));
  EXPECT_TRUE(in.Has(isButton1));
  EXPECT_FALSE(in.Has(isButton2));
  EXPECT_TRUE(in.Has(isButton3));
  js.x = -60;
  js.y = 0;
  in.PollInput();
  EXPECT_TRUE(in.Has(isLeft));
  EXPECT_FALSE(in.Has(isDown));
  // Joystick 0 still has x at -60, so isLeft going off shows that the selected ID decides which
  // joystick is read.
  in.Joystick.ID = 1;  // no such joystick
  in.PollInput();
  EXPECT_FALSE(in.Has(isLeft));
}
