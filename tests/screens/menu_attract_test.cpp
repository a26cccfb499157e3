#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "menu_intro_fixture.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"
#include "play/ship.h"

using namespace menu_test;

namespace {

class MenuAttract : public MenuIntroFixture {
 protected:
  void SetUp() override {
    MenuIntroFixture::SetUp();
    RunTicks(30);  // the start-up overlay
    ASSERT_EQ(game_state, state_menu);
    ASSERT_EQ(menu_idle, 0);
  }
};

TEST_F(MenuAttract, UntouchedMenuShowsTheAttractScreensInTurn) {
  struct Step {
    uint8_t state;
    int32_t timer;
  };
  const Step steps[] = {{state_scores, 500}, {state_demo2, 3000}, {state_hints, 500},
                        {state_credits, 1500}, {state_demo, 4000}, {state_scores, 500}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "menu_idle " << menu_idle);
    auto marker = platform::NewSprite<platform::TSprite>(RootSprite);
    two_players = 1;
    RunTicks(499);
    ASSERT_EQ(game_state, state_menu);
    RunTicks(1);
    EXPECT_EQ(game_state, s.state);
    EXPECT_EQ(screen_timer, s.timer);
    if (s.state == state_hints) {
      EXPECT_TRUE(hint_page == 2 || hint_page == 3) << hint_page;
    }
    if (s.state == state_credits) {
      EXPECT_TRUE(marker->IsDead()) << "the credits start with an empty tree";
    }
    if (s.state == state_demo) {
      // The equipment demo's set-up ran: one player with a fresh ship.
      EXPECT_EQ(two_players, 0);
      EXPECT_EQ(player1.energy, 240);
      ASSERT_TRUE(ship1);
      EXPECT_EQ(ship1->Parent(), RootSprite);
    }
    // The attract screen's own ticks do not count: its screen hands back to the menu.
    game_state = state_menu;
  }
}

TEST_F(MenuAttract, HintPageIsTwoOrThree) {
  std::set<int32_t> pages;
  for (uint32_t k = 0; k < 16; ++k) {
    const uint32_t seed = k * 0x1357'9BDFu;
    game_state = state_menu;
    menu_idle = 1499;
    platform::RandSeed = seed;
    RunTicks(1);
    ASSERT_EQ(game_state, state_hints);
    ASSERT_EQ(screen_timer, 500);
    pages.insert(hint_page);
  }
  EXPECT_EQ(pages, (std::set<int32_t>{2, 3}));
}

TEST_F(MenuAttract, ScrollRestartsAtAnAttractStartWhenItRanOut) {
  struct Case {
    int32_t before, after;
  };
  const Case cases[] = {{2, 19200}, {-600, 19200}, {4, 2}, {3000, 2998}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    game_state = state_menu;
    menu_idle = 499;
    scroll_pos = c.before;
    RunTicks(1);
    EXPECT_EQ(game_state, state_scores);
    EXPECT_EQ(scroll_pos, c.after);
  }
  // Outside an attract start the scroll runs on below 0.
  game_state = state_menu;
  menu_idle = 10;
  scroll_pos = 0;
  RunTicks(1);
  EXPECT_EQ(scroll_pos, -2);
}

TEST_F(MenuAttract, NoAttractStartWhileTheDisplayIsNotReady) {
  form().DXDraw.FinalizeDisplay();
  const int frames = host.frames_presented;
  menu_idle = 499;
  scroll_pos = 1000;
  screen_timer = 7;
  form().DXInput3.ClearStates();
  Tap(kDown);
  form().Game_menu();
  EXPECT_EQ(menu_idle, 500);
  EXPECT_EQ(game_state, state_menu);
  EXPECT_EQ(scroll_pos, 1000);
  EXPECT_EQ(screen_timer, 7);
  EXPECT_EQ(choice_pos, 0) << "no input is read";
  EXPECT_EQ(Plays(wav_menu_move), 0);
  EXPECT_EQ(host.frames_presented, frames);
}

TEST_F(MenuAttract, ASelectionLeavesTheIdleCountRunning) {
  menu_idle = 498;
  choice_pos = 4;
  Tap(kEnter);
  RunTicks(1);
  ASSERT_EQ(game_state, state_scores);
  EXPECT_EQ(screen_timer, 1000);
  EXPECT_EQ(menu_idle, 499);
  // Back in the menu, the first tick is the 500th: the attract's score table, at its time.
  game_state = state_menu;
  RunTicks(1);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(screen_timer, 500);
}

TEST_F(MenuAttract, ASelectionInTheAttractTickWinsWhereItWrites) {
  // 1500: the hint pages would start; entry 0 writes the state but neither the time nor the page.
  menu_idle = 1499;
  choice_pos = 0;
  screen_timer = 1;
  Tap(kEnter);
  RunTicks(1);
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(screen_timer, 500);
  EXPECT_TRUE(hint_page == 2 || hint_page == 3);

  // 1000: the play demo would start; the code entry writes its own time.
  game_state = state_menu;
  menu_idle = 999;
  choice_pos = 2;
  Tap(kEnter);
  RunTicks(1);
  EXPECT_EQ(game_state, state_code);
  EXPECT_EQ(screen_timer, 4000);
}

TEST_F(MenuAttract, MovingTheCursorRestartsTheCount) {
  menu_idle = 450;
  Tap(kDown);
  RunTicks(1);
  EXPECT_EQ(menu_idle, 0);
  RunTicks(499);
  EXPECT_EQ(game_state, state_menu);
  RunTicks(1);
  EXPECT_EQ(game_state, state_scores);
}

}  // namespace
