/*
 * Plays the menu through scripted key presses and checks the cursor, the move and select sounds,
 * the idle count and the screen each entry leads to. The tests write the shared game globals
 * directly, tap or hold keys, then run a tick so that the menu's poll picks the input up. Sound
 * counts add up over a test, so they are compared with a count taken beforehand or with a fresh
 * start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu_intro_fixture.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/sprite_engine.h"

using namespace menu_test;

namespace {

class MenuInput : public MenuIntroFixture {
 protected:
  void SetUp() override {
    MenuIntroFixture::SetUp();
    // Ends the start-up overlay at once, so the first tick a test runs is already a menu tick.
    intro_timer = 0;
  }
  bool NoStates() {
    return form().DXInput1.States().none() && form().DXInput2.States().none() && form().DXInput3.States().none();
  }
};

TEST_F(MenuInput, CursorMovesAndWrapsWithEveryComponent) {
  struct Case {
    int32_t from;
    uint8_t key;
    int32_t to;
  };
  // The entries run from 0 to 7 and wrap: up from 0 gives 7, down from 7 gives 0. The keys cover
  // the menu arrows and both players' own keys.
  const Case cases[] = {
      {0, kUp, 7},    {7, kDown, 0},   {3, kUp, 2},     {3, kDown, 4},   {0, kP1Up, 7},
      {7, kP1Down, 0}, {5, kP2Up, 4},  {5, kP2Down, 6}, {1, kP1Up, 0},   {6, kP2Down, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << int(c.key));
    choice_pos = c.from;
    // A count other than 0, so that the restart caused by a move shows.
    menu_idle = 100;
    const int moves = Plays(wav_menu_move);
    Tap(c.key);
    RunTicks(1);
    EXPECT_EQ(choice_pos, c.to);
    EXPECT_EQ(Plays(wav_menu_move), moves + 1);
    EXPECT_EQ(menu_idle, 0);
    EXPECT_EQ(game_state, state_menu);
  }
}

TEST_F(MenuInput, UpAndDownInOneTickPlayTwiceAndStay) {
  const std::pair<uint8_t, uint8_t> pairs[] = {{kP1Up, kP2Down}, {kUp, kP1Down}, {kP2Up, kDown}};
  for (const auto& [up, down] : pairs) {
    SCOPED_TRACE(testing::Message() << int(up) << " and " << int(down));
    // Entries 0 and 7 make one of the two moves wrap; from 0, up gives 7 and down returns to 0.
    // The two sounds show that both moves were made rather than both ignored.
    for (int32_t from : {0, 7, 4}) {
      choice_pos = from;
      menu_idle = 100;
      const int moves = Plays(wav_menu_move);
      Tap(up);
      Tap(down);
      RunTicks(1);
      EXPECT_EQ(choice_pos, from);
      EXPECT_EQ(Plays(wav_menu_move), moves + 2);
      EXPECT_EQ(menu_idle, 0);
    }
  }
}

TEST_F(MenuInput, AKeyHeldOnAllComponentsMovesOnce) {
  choice_pos = 2;
  for (uint8_t k : {kDown, kP1Down, kP2Down}) host.Key(k, true);
  RunTicks(3);
  EXPECT_EQ(choice_pos, 3);
  EXPECT_EQ(Plays(wav_menu_move), 1);
  for (uint8_t k : {kDown, kP1Down, kP2Down}) host.Key(k, false);
  // A tick with nothing held lets the next press count as a new one, moving from 3 to 4.
  RunTicks(1);
  host.Key(kP2Down, true);
  RunTicks(1);
  EXPECT_EQ(choice_pos, 4);
}

TEST_F(MenuInput, PlayerOnesReversedControlsAreReversedHereToo) {
  player1.turbulence_time = 40;
  struct Case {
    uint8_t key;
    int32_t to;
  };
  const Case cases[] = {{kP1Up, 4}, {kP1Down, 2}, {kUp, 2}, {kDown, 4}, {kP2Up, 2}, {kP2Down, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.key));
    choice_pos = 3;
    Tap(c.key);
    RunTicks(1);
    EXPECT_EQ(choice_pos, c.to);
  }
  EXPECT_EQ(player1.turbulence_time, 40) << "the menu does not count it down";
  player1.turbulence_time = 0;
  choice_pos = 3;
  Tap(kP1Up);
  RunTicks(1);
  EXPECT_EQ(choice_pos, 2);
}

TEST_F(MenuInput, EveryEntryLeadsToItsScreen) {
  struct Case {
    const char* what;
    int32_t entry;
    uint8_t key;
    uint8_t state;
    int32_t timer;  // 77: left as it was
    std::function<void(MenuInput&)> more;
  };
  const Case cases[] = {
      {"one player", 0, kEnter, state_choose, 77,
       [](MenuInput&) {
         EXPECT_EQ(two_players, 0);
         EXPECT_EQ(choice_pos, 0);
         EXPECT_EQ(space_area, 0) << "a new game";
         EXPECT_EQ(player1.score, 0);
       }},
      {"two players", 1, kSpace, state_choose, 77,
       [](MenuInput&) {
         EXPECT_EQ(two_players, 1);
         EXPECT_EQ(choice_pos, 0);
         EXPECT_EQ(space_area, 0);
         EXPECT_EQ(player2.score, 0);
       }},
      {"continue code", 2, kP1Fire, state_code, 4000,
       [](MenuInput&) {
         EXPECT_EQ(cursor_pos, 1);
         EXPECT_EQ(code_text, std::string(9, ' '));
         EXPECT_EQ(last_key, 43);
       }},
      {"options", 3, kP2Fire, state_options, 4000, [](MenuInput&) { EXPECT_EQ(cursor_pos, 0); }},
      {"high scores", 4, kEnter, state_scores, 1000, {}},
      {"credits", 5, kEnter, state_credits, 1500, {}},
      {"hints", 6, kEnter, state_hints, 4000, [](MenuInput&) { EXPECT_EQ(hint_page, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = state_menu;
    choice_pos = c.entry;
    // These starting values differ from what the entries write, so a skipped write shows up as a
    // leftover.
    screen_timer = 77;
    space_area = 5;
    player1.score = player2.score = 999;
    cursor_pos = 5;
    code_text = "wrong";
    last_key = 0;
    hint_page = 7;
    // Well short of 500, where an attract screen would start and write the state and time itself.
    menu_idle = 321;
    // A sprite in the tree that dies only if the chosen entry empties it, as credits and hints do.
    auto marker = platform::NewSprite<platform::TSprite>(RootSprite);
    const int selects = Plays(wav_menu_select);
    // Left held on both players and the menu keys: the selection clears every state.
    host.Key(kLeft, true);
    host.Key(kP2Left, true);
    Tap(c.key);
    RunTicks(1);
    EXPECT_EQ(game_state, c.state);
    EXPECT_EQ(screen_timer, c.timer);
    EXPECT_EQ(Plays(wav_menu_select), selects + 1);
    // Unlike a cursor move, a selection lets the idle count go on, from 321 to 322.
    EXPECT_EQ(menu_idle, 322);
    // Checked while the left keys are still down, so the empty states come from the selection and
    // not from a release.
    EXPECT_TRUE(NoStates());
    EXPECT_EQ(marker->IsDead(), c.state == state_credits || c.state == state_hints);
    // Entries without further checks hold an empty function, which would throw if called.
    if (c.more) c.more(*this);
    host.Key(kLeft, false);
    host.Key(kP2Left, false);
  }
}

// Last in this program: the closed application stays closed.
TEST_F(MenuInput, ExitClosesTheProgram) {
  choice_pos = 7;
  screen_timer = 77;
  Tap(kEnter);
  RunTicks(1);
  EXPECT_EQ(screen_timer, 1000);
  // Leaving sets the time but no new screen; the end shows only in the application's terminated
  // flag.
  EXPECT_EQ(game_state, state_menu);
  EXPECT_TRUE(platform::Application.Terminated());
}

}  // namespace
