/*
 * Drives the hints screen with simulated keys and whole ticks, and follows hint_page, screen_timer
 * and game_state. Turning a page reloads the timer, with 4000 forwards and 2500 backwards, and the
 * timer falls by two a tick. Running out, like escape or fire, leads back to the menu behind an
 * overlay of 50 ticks. The tests rely on exact tick counts, so the tick that handles a key has to
 * be counted separately from those that follow.
 */
#include <gtest/gtest.h>

#include "options_hints_fixture.h"

using namespace options_hints_test;

namespace {

class HintsPaging : public OptionsHintsFixture {
 protected:
  void SetUp() override {
    OptionsHintsFixture::SetUp();
    game_state = state_hints;
    screen_timer = 4000;
    hint_page = 1;
    // Leaving overwrites this with state_hints, so starting from another value shows that the
    // write took place.
    prev_state = state_menu;
  }
  // The full result of leaving, by key or by time. The inputs have to be emptied too, or the key
  // that closed the page could act again on the next screen.
  void ExpectLeftToTheMenu() {
    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(intro_timer, 50);
    EXPECT_EQ(prev_state, state_hints);
    EXPECT_TRUE(NoStates());
  }
};

TEST_F(HintsPaging, PagesTurnAndWrapWithEveryComponent) {
  struct Case {
    int32_t from;
    uint8_t key;
    int32_t to, timer;
  };
  // Both ends wrap, 10 to 1 and 1 to 10. The timer follows the direction of the turn, not the key
  // set used.
  const Case cases[] = {
      {1, kRight, 2, 4000},   {10, kRight, 1, 4000},  {1, kLeft, 10, 2500},   {5, kLeft, 4, 2500},
      {3, kP1Right, 4, 4000}, {3, kP2Right, 4, 4000}, {3, kP1Left, 2, 2500},  {3, kP2Left, 2, 2500},
      {10, kP2Right, 1, 4000}, {1, kP1Left, 10, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.from << " key " << int(c.key));
    hint_page = c.from;
    // A value that neither direction loads, so the reload is visible.
    screen_timer = 100;
    TapAndTick({c.key});
    EXPECT_EQ(hint_page, c.to);
    EXPECT_EQ(screen_timer, c.timer);
    EXPECT_EQ(game_state, state_hints);
    EXPECT_TRUE(NoStates());
  }
}

TEST_F(HintsPaging, OneTurnPerTick) {
  // A held key turns once: the emptied state does not come back while the key is down.
  hint_page = 4;
  host.Key(kRight, true);
  RunTicks(5);
  EXPECT_EQ(hint_page, 5);
  // The release needs a tick of its own before a new press counts as new.
  host.Key(kRight, false);
  RunTicks(1);
  // Left and right together turn forward only.
  TapAndTick({kLeft, kRight});
  EXPECT_EQ(hint_page, 6);
  // Forward and backward turns load different times, so 4000 confirms which one ran.
  EXPECT_EQ(screen_timer, 4000);
  TapAndTick({kP1Left, kP2Right});
  EXPECT_EQ(hint_page, 7);
}

// While turbulence_time is running, player 1's left and right change places, and the reload time
// changes with them.
TEST_F(HintsPaging, ReversedControlsTurnPlayer1sLeftForward) {
  player1.turbulence_time = 100;
  hint_page = 5;
  TapAndTick({kP1Left});
  EXPECT_EQ(hint_page, 6);
  EXPECT_EQ(screen_timer, 4000);
  TapAndTick({kP1Right});
  EXPECT_EQ(hint_page, 5);
  // Player 2 and the menu keys are not reversed.
  TapAndTick({kP2Left});
  EXPECT_EQ(hint_page, 4);
  TapAndTick({kLeft});
  EXPECT_EQ(hint_page, 3);
}

TEST_F(HintsPaging, EscapeOrEitherPlayersFireLeaves) {
  for (uint8_t key : {kEscape, kP1Fire, kP2Fire}) {
    SCOPED_TRACE(int(key));
    game_state = state_hints;
    prev_state = state_menu;
    // With an overlay still counting, the hints would not run and the key would go unread.
    intro_timer = 0;
    hint_page = 7;
    TapAndTick({key});
    ExpectLeftToTheMenu();
    EXPECT_EQ(hint_page, 7);
  }
  // Back on the menu after the 50 ticks of the overlay.
  RunTicks(49);
  EXPECT_EQ(intro_timer, 1);
  RunTicks(1);
  EXPECT_EQ(intro_timer, 0);
  // The tick that ends the overlay does not run the menu yet; the next one does, and raises
  // menu_idle.
  const int32_t idle = menu_idle;
  RunTicks(1);
  EXPECT_EQ(menu_idle, idle + 1);
}

TEST_F(HintsPaging, EnterIsNoWayOut) {
  TapAndTick({kEnter});
  EXPECT_EQ(game_state, state_hints);
  EXPECT_EQ(hint_page, 1);
}

TEST_F(HintsPaging, ATurnSwallowsFireAndEscapeOfTheSameTick) {
  for (uint8_t key : {kEscape, kP1Fire, kP2Fire}) {
    SCOPED_TRACE(int(key));
    hint_page = 2;
    TapAndTick({kRight, key});
    EXPECT_EQ(game_state, state_hints);
    EXPECT_EQ(hint_page, 3);
    // One more tick without a key shows that the ignored press is not kept for later.
    RunTicks(1);
    EXPECT_EQ(game_state, state_hints);
  }
}

TEST_F(HintsPaging, TheTimeOutFallsByTwoPerTick) {
  struct Case {
    const char* what;
    int32_t timer;
    uint8_t key;  // pressed on the first tick, 0 for none
    int32_t ticks;  // ticks until the screen leaves, the first included
  };
  // From 500 the screen lasts 250 ticks. An odd 3 goes to 1 and then -1, so it takes two. A turn
  // spends one tick on the reload, then 4000 / 2 or 2500 / 2 more.
  const Case cases[] = {
      {"attract cycle", 500, 0, 250},  {"an odd time", 3, 0, 2},        {"two", 2, 0, 1},
      {"a forward turn", 100, kRight, 1 + 2000}, {"a backward turn", 100, kLeft, 1 + 1250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = state_hints;
    intro_timer = 0;
    screen_timer = c.timer;
    const int32_t scroll = scroll_pos;
    // The key is only pressed here; the first tick below reads it.
    if (c.key != 0) Tap(c.key);
    RunTicks(c.ticks - 1);
    EXPECT_EQ(game_state, state_hints);
    EXPECT_EQ(scroll_pos, scroll - 2 * (c.ticks - 1));
    RunTicks(1);
    ExpectLeftToTheMenu();
    // Not compared with zero exactly, because an odd start ends at -1.
    EXPECT_LE(screen_timer, 0);
  }
}

TEST_F(HintsPaging, TheMenusTwoWaysIn) {
  // The hints entry: page 1 for 2000 ticks.
  game_state = state_menu;
  choice_pos = 6;
  TapAndTick({kEnter});
  ASSERT_EQ(game_state, state_hints);
  EXPECT_EQ(hint_page, 1);
  // 1999 ticks use up 3998 of the 4000, so the tick that opened the page cost nothing.
  RunTicks(1999);
  EXPECT_EQ(game_state, state_hints);
  EXPECT_EQ(screen_timer, 2);
  RunTicks(1);
  ExpectLeftToTheMenu();

  // The attract cycle: page 2 or 3 for 250 ticks.
  RunTicks(50);
  ASSERT_EQ(intro_timer, 0);
  // One short of the 1500 idle ticks after which the menu moves on by itself.
  menu_idle = 1499;
  RunTicks(1);
  ASSERT_EQ(game_state, state_hints);
  EXPECT_TRUE(hint_page == 2 || hint_page == 3) << hint_page;
  RunTicks(249);
  EXPECT_EQ(game_state, state_hints);
  RunTicks(1);
  ExpectLeftToTheMenu();
}

}  // namespace
