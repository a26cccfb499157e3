#include <gtest/gtest.h>

#include "options_hints_fixture.h"
#include "platform/input.h"

using namespace options_hints_test;

namespace {

class OptionsLeave : public OptionsHintsFixture {
 protected:
  void SetUp() override {
    OptionsHintsFixture::SetUp();
    game_state = state_options;
    screen_timer = 4000;
    cursor_pos = 0;
    in_space = 1;
    menu_idle = 321;
    choice_pos = 3;
    host.joysticks[0].present = true;
  }
  // Player 1 to the joystick and player 2 to key set 1, by fire on their rows.
  void ChooseDevices() {
    cursor_pos = 2;
    TapAndTick({kEnter});
    TapAndTick({kEnter});
    cursor_pos = 3;
    TapAndTick({kEnter});
    TapAndTick({kEnter});
    ASSERT_EQ(player1.input_device, device_joystick);
    ASSERT_EQ(player2.input_device, device_keys1);
  }
  void ExpectMenuWithoutOverlay() {
    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(intro_timer, 0);
    EXPECT_EQ(in_space, 0);
    EXPECT_EQ(menu_idle, 0);
  }
  // Whether the player components still have the start-up bindings: key sets 1 and 2.
  bool OldBindings() {
    const platform::TDXInput& a = form().DXInput1;
    const platform::TDXInput& b = form().DXInput2;
    return a.Keyboard.Enabled && !a.Joystick.Enabled && a.Keyboard.Assigns[input_up][0] == kP1Up &&
           b.Keyboard.Enabled && !b.Joystick.Enabled && b.Keyboard.Assigns[input_up][0] == kP2Up;
  }
  bool NewBindings() {
    const platform::TDXInput& a = form().DXInput1;
    const platform::TDXInput& b = form().DXInput2;
    return !a.Keyboard.Enabled && a.Joystick.Enabled && a.Joystick.ID == 0 && b.Keyboard.Enabled &&
           !b.Joystick.Enabled && b.Keyboard.Assigns[input_up][0] == kP1Up;
  }
  // One menu tick with the joystick pushed up, then one with key W tapped: the cursor moves on
  // the first when player 1 steers by joystick, on the second while player 2 has key set 2.
  std::pair<int32_t, int32_t> MenuMovesByJoystickAndW() {
    const int32_t start = choice_pos;
    host.joysticks[0].y = -1000;
    RunTicks(1);
    host.joysticks[0].y = 0;
    const int32_t by_stick = start - choice_pos;
    RunTicks(1);
    TapAndTick({kP2Up});
    return {by_stick, start - by_stick - choice_pos};
  }
};

TEST_F(OptionsLeave, BackToMainLeavesTheDevicesForTheNextGame) {
  ChooseDevices();
  cursor_pos = 5;
  const int selects = Plays(wav_menu_select);
  TapAndTick({kP1Fire});
  ExpectMenuWithoutOverlay();
  EXPECT_EQ(Plays(wav_menu_select), selects + 1);
  EXPECT_TRUE(NoStates());
  EXPECT_TRUE(OldBindings());
  EXPECT_EQ(MenuMovesByJoystickAndW(), std::make_pair(0, 1));
  form().Game_Start();
  EXPECT_TRUE(NewBindings());
}

TEST_F(OptionsLeave, EscapeAppliesTheDevicesAtOnce) {
  ChooseDevices();
  TapAndTick({kEscape});
  ExpectMenuWithoutOverlay();
  EXPECT_FALSE(form().DXInput3.Has(platform::TDXInputState(input_button2)));
  EXPECT_TRUE(NewBindings());
  // Player 1 steers the menu by joystick now, and key set 2 belongs to nobody.
  EXPECT_EQ(MenuMovesByJoystickAndW(), std::make_pair(1, 0));
  // Both players on key set 1 react to the same key.
  form().DXInput2.ClearStates();
  host.Key(kP1Up, true);
  form().DXInput2.PollInput();
  host.Key(kP1Up, false);
  EXPECT_TRUE(form().P2UP());
}

TEST_F(OptionsLeave, TheTimeOutAppliesTheDevicesToo) {
  ChooseDevices();
  screen_timer = 3;
  RunTicks(2);
  EXPECT_EQ(game_state, state_options);
  EXPECT_EQ(screen_timer, 1);
  EXPECT_TRUE(OldBindings());
  RunTicks(1);
  ExpectMenuWithoutOverlay();
  EXPECT_TRUE(NewBindings());
}

TEST_F(OptionsLeave, TimeOutsAfterEntryMoveAndFire) {
  struct Case {
    const char* what;
    uint8_t key;  // 0: none
    int32_t ticks;
  };
  // The tick of the key press sets the time; it then runs out on the last of `ticks` more.
  const Case cases[] = {{"entry from the menu", 0, 4000}, {"a move", kDown, 1500}, {"a fire", kEnter, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = state_menu;
    choice_pos = 3;
    menu_idle = 7;
    TapAndTick({kEnter});  // the menu's options entry
    ASSERT_EQ(game_state, state_options);
    ASSERT_EQ(screen_timer, 4000);
    cursor_pos = 1;
    if (c.key != 0) TapAndTick({c.key});
    RunTicks(c.ticks - 1);
    EXPECT_EQ(game_state, state_options);
    EXPECT_EQ(screen_timer, 1);
    RunTicks(1);
    ExpectMenuWithoutOverlay();
    EXPECT_EQ(screen_timer, 0);
  }
}

TEST_F(OptionsLeave, EscapeWithFireOnTheLastRowLeavesOnceWithTheDevices) {
  ChooseDevices();
  cursor_pos = 5;
  TapAndTick({kEnter, kEscape});
  ExpectMenuWithoutOverlay();
  EXPECT_TRUE(NewBindings());
}

TEST_F(OptionsLeave, NoWayOutWhileTheDisplayIsNotReady) {
  form().DXDraw.FinalizeDisplay();
  screen_timer = 1;
  const int32_t scroll = scroll_pos;
  Tap(kEscape);
  for (int i = 0; i < 3; ++i) form().Game_options();
  EXPECT_EQ(game_state, state_options);
  EXPECT_EQ(screen_timer, -2);
  EXPECT_EQ(scroll_pos, scroll - 6);
  form().DXDraw.InitializeDisplay();
  form().Game_options();
  ExpectMenuWithoutOverlay();
}

}  // namespace
