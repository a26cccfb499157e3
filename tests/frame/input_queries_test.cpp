/*
 * Checks how held keys become player controls and single key codes. The fixture puts keys down on
 * a headless host and polls both inputs, after which the form's queries answer for each player.
 * GetKeyDown is static and is tested without a poll.
 */
#include <gtest/gtest.h>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/state_reset.h"
#include "platform/headless_host.h"

using namespace platform;

namespace {

class Queries : public ::testing::Test {
 protected:
  THeadlessHost host;
  std::unique_ptr<TForm1> form;
  void SetUp() override {
    ResetGameState();
    SetCurrentHost(&host);
    form = std::make_unique<TForm1>();
    // Both players get the same keys, so one Hold drives both and only their turbulence times can
    // make their answers differ.
    for (TDXInput* in : {&form->DXInput1, &form->DXInput2}) {
      auto& a = in->Keyboard.Assigns;
      a[input_up][0] = 'W';
      a[input_down][0] = 'S';
      a[input_left][0] = 'A';
      a[input_right][0] = 'D';
      a[input_button1][0] = 'F';
      a[input_button2][0] = 'G';
      a[input_button3][0] = 'H';
    }
    player1.turbulence_time = player2.turbulence_time = 0;
  }
  void TearDown() override {
    // The form goes first, while the host it was built under is still current.
    form.reset();
    SetCurrentHost(nullptr);
  }
  void Hold(std::initializer_list<char> keys) {
    host.keys.ReleaseAll();
    for (char k : keys) host.Key(static_cast<uint8_t>(k), true);
    form->DXInput1.PollInput();
    form->DXInput2.PollInput();
  }
};

}  // namespace

TEST_F(Queries, ReversedControlsSwapTheDirectionsOnly) {
  player1.turbulence_time = 10;
  Hold({'W', 'A', 'F', 'G', 'H'});
  EXPECT_FALSE(form->P1UP());
  EXPECT_TRUE(form->P1DOWN());
  EXPECT_FALSE(form->P1LEFT());
  EXPECT_TRUE(form->P1RIGHT());
  EXPECT_TRUE(form->P1FIRE1());
  EXPECT_TRUE(form->P1SHIELD1());
  EXPECT_TRUE(form->P1FIRE2());
  // Player 2 is not reversed by player 1's turbulence.
  EXPECT_TRUE(form->P2UP());
  EXPECT_TRUE(form->P2LEFT());
  // At 0 the controls are normal again.
  player1.turbulence_time = 0;
  // No new poll happens in between, so the reversal is decided at the moment of the query; a
  // negative time counts as normal too.
  EXPECT_TRUE(form->P1UP());
  player2.turbulence_time = -3;
  EXPECT_TRUE(form->P2UP());
}

TEST_F(Queries, GetKeyDownPrecedence) {
  struct Case {
    std::initializer_list<int> keys;
    uint8_t expected;
  };
  // The answer depends on rank, not on the order of pressing: 13 beats 8, 8 beats 32, and 32 beats
  // digits and letters. 43 stands for no key, and 8 and 46 share the code 176.
  const Case cases[] = {
      {{}, 43},
      {{'A', '5'}, '5'},
      {{'C', 'X'}, 'X'},
      {{13, 'Q', '3', 32, 8}, 94},
      {{8, 'Q', 32}, 176},
      {{46}, 176},
      {{32, 'Z', '9'}, 32},
      {{'0', '1'}, '1'},
      {{'A'}, 'A'},
      {{38, 112}, 43},  // keys outside the table are no key
  };
  for (const Case& c : cases) {
    host.keys.ReleaseAll();
    for (int k : c.keys) host.Key(static_cast<uint8_t>(k), true);
    EXPECT_EQ(TForm1::GetKeyDown(), c.expected);
  }
}
