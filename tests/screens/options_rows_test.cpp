/*
 * Checks how the keys work the rows of the options screen: fire steps the selected value round its
 * cycle, and up and down move the cursor with wrap-around. Each test sets cursor_pos and the
 * values directly, taps keys, runs a tick and compares the values, the sounds played and
 * screen_timer. Within one tick the order is up, then down, then fire, and the last test relies on
 * it.
 */
#include <gtest/gtest.h>

#include <array>

#include "options_hints_fixture.h"

using namespace options_hints_test;

namespace {

class OptionsRows : public OptionsHintsFixture {
 protected:
  void SetUp() override {
    OptionsHintsFixture::SetUp();
    game_state = state_options;
    screen_timer = 4000;
    cursor_pos = 0;
  }
  // The five values the rows change, in row order.
  static std::array<uint8_t*, 5> Values() {
    // The index is the row number, so a row's value can be set through its cursor position. Row 5,
    // back to main, has no value and must not be used as an index.
    return {&detail, &difficulty, &player1.input_device, &player2.input_device, &fx_volume};
  }
  static std::array<uint8_t, 5> Snapshot() {
    std::array<uint8_t, 5> s{};
    for (size_t i = 0; i < 5; ++i) s[i] = *Values()[i];
    return s;
  }
};

TEST_F(OptionsRows, FireStepsTheSelectedRowThroughItsCycle) {
  struct Case {
    int32_t row;
    uint8_t from, to;
  };
  const Case cases[] = {
      {0, 0, 1}, {0, 1, 2}, {0, 2, 0},                        // detail
      {1, 0, 1}, {1, 1, 2}, {1, 2, 0},                        // difficulty
      {2, 0, 1}, {2, 1, 2}, {2, 2, 0},                        // player 1's device
      {3, 0, 1}, {3, 1, 2}, {3, 2, 0},                        // player 2's device
      {4, 0, 1}, {4, 5, 6}, {4, 9, 10}, {4, 10, 0},           // effect volume
  };
  // The three fire keys take turns from case to case, so each of rows 0 to 3 is fired once by each
  // key.
  const uint8_t fire_keys[] = {kEnter, kP1Fire, kP2Fire};
  int n = 0;
  for (const Case& c : cases) {
    const uint8_t key = fire_keys[n++ % 3];
    SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << int(c.from) << " key " << int(key));
    cursor_pos = c.row;
    // A time other than 2000 makes the reset by the fire visible.
    screen_timer = 300;
    *Values()[size_t(c.row)] = c.from;
    // Taken after the start value is written and then changed in one place, so the comparison also
    // proves that the other four values stay untouched.
    std::array<uint8_t, 5> want = Snapshot();
    want[size_t(c.row)] = c.to;
    const int selects = Plays(wav_menu_select);
    TapAndTick({key});
    EXPECT_EQ(Snapshot(), want);
    EXPECT_EQ(cursor_pos, c.row);
    EXPECT_EQ(screen_timer, 2000);
    EXPECT_EQ(Plays(wav_menu_select), selects + 1);
    EXPECT_EQ(game_state, state_options);
    EXPECT_TRUE(NoStates());
  }
}

TEST_F(OptionsRows, CursorMovesAndWrapsWithEveryComponent) {
  struct Case {
    int32_t from;
    uint8_t key;
    int32_t to;
  };
  const Case cases[] = {
      {0, kUp, 5},    {5, kDown, 0},    {3, kUp, 2},    {3, kDown, 4},
      {0, kP1Up, 5},  {5, kP1Down, 0},  {2, kP2Up, 1},  {5, kP2Down, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << int(c.key));
    cursor_pos = c.from;
    screen_timer = 3000;
    const std::array<uint8_t, 5> values = Snapshot();
    const int moves = Plays(wav_menu_move);
    TapAndTick({c.key});
    EXPECT_EQ(cursor_pos, c.to);
    EXPECT_EQ(screen_timer, 1500);
    EXPECT_EQ(Plays(wav_menu_move), moves + 1);
    EXPECT_EQ(Snapshot(), values);
    EXPECT_EQ(game_state, state_options);
    EXPECT_TRUE(NoStates());
  }
}

TEST_F(OptionsRows, AHeldKeyMovesOnce) {
  host.Key(kDown, true);
  RunTicks(5);
  EXPECT_EQ(cursor_pos, 1);
  host.Key(kDown, false);
  // A tick has to see the key released before a new press counts as another move.
  RunTicks(1);
  TapAndTick({kDown});
  EXPECT_EQ(cursor_pos, 2);
}

TEST_F(OptionsRows, OneTickMovesUpThenDownThenFires) {
  // Up and down together: two sounds, and the cursor stays where it was.
  cursor_pos = 3;
  const int moves = Plays(wav_menu_move);
  // Up takes the cursor from 3 to 2 and down takes it back to 3.
  TapAndTick({kP1Up, kP2Down});
  EXPECT_EQ(cursor_pos, 3);
  EXPECT_EQ(Plays(wav_menu_move), moves + 2);
  EXPECT_EQ(screen_timer, 1500);

  // A move and fire together change the row moved to.
  cursor_pos = 0;
  difficulty = 0;
  detail = 1;
  // The fire comes after the move, so difficulty goes from 0 to 1 while detail stays, and the
  // fire's 2000 replaces the move's 1500.
  TapAndTick({kDown, kEnter});
  EXPECT_EQ(cursor_pos, 1);
  EXPECT_EQ(difficulty, 1);
  EXPECT_EQ(detail, 1);
  EXPECT_EQ(screen_timer, 2000);

  // Up from the top row and fire: the wrap lands on "back to main", which leaves.
  cursor_pos = 0;
  // Detail keeps its 1, so the fire did not act on row 0, where the cursor stood before the wrap.
  TapAndTick({kUp, kP2Fire});
  EXPECT_EQ(cursor_pos, 5);
  EXPECT_EQ(game_state, state_menu);
  EXPECT_EQ(detail, 1);
}

}  // namespace
