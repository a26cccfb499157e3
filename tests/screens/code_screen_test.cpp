/*
 * Drives the code-entry screen with simulated keys and checks where it leads, what it draws and
 * how its counters move. A case puts text and cursor in place as typing would, presses keys for a
 * single tick, then reads the game's globals or the presented frame. A valid code opens the store,
 * a rejected one the menu behind a timed message. The globals carry over between cases, so text,
 * cursor and clock are set again for each entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "code_screens_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/input.h"
#include "platform/trig.h"
#include "random_script.h"
#include "screens/continue_code.h"

using namespace code_test;

namespace {

// Token 5 fits because space, earth and rank add up to 2 + 1 + 2 = 5; changing one of those digits
// alone makes the code invalid.
const std::string kValid = "0" + std::string(code_tokens[5]) + "212";  // space 2, earth 1, rank 2

class CodeScreen : public CodeScreensFixture {
 protected:
  void SetUp() override {
    CodeScreensFixture::SetUp();
    EnterCodeScreen();
    tick_count = 100;
  }
  // The screen with `typed` in the box, as typing leaves it.
  void Typed(const std::string& typed) {
    EnterCodeScreen();
    tick_count = 100;
    // Overwrites in place, so the box keeps its nine characters: five typed ones leave four blanks
    // and put the cursor at 6.
    code_text.replace(0, typed.size(), typed);
    cursor_pos = 1 + int32_t(typed.size());
  }
  // One tick with these keys going down, released after it.
  void Press(std::initializer_list<uint8_t> keys) {
    for (uint8_t k : keys) host.Key(k, true);
    RunTicks(1);
    for (uint8_t k : keys) host.Key(k, false);
  }
};

TEST_F(CodeScreen, EnterReadsSixCharactersAndEscapeAnyNumber) {
  struct Case {
    std::string typed;
    uint8_t key;
    uint8_t state;  // after the tick
  };
  const Case cases[] = {
      {kValid, kEnter, state_store},
      {kValid + "x", kEnter, state_code},  // seven: Enter does nothing
      {kValid.substr(0, 5), kEnter, state_code},
      {"", kEnter, state_code},
      {kValid + "x", kEscape, state_store},  // the seventh is ignored
      {kValid.substr(0, 5), kEscape, state_menu},
      {"", kEscape, state_menu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.typed + "\" key " + std::to_string(c.key));
    Typed(c.typed);
    Press({c.key});
    EXPECT_EQ(game_state, c.state);
    const int32_t overlay = c.state == state_menu ? 50 : c.state == state_store ? 100 : 0;
    EXPECT_EQ(intro_timer, overlay);
    EXPECT_EQ(code_text == "wrong", c.state == state_menu);
  }
}

TEST_F(CodeScreen, AValidCodeOpensTheStoreOfTheRestoredGame) {
  difficulty = difficulty_hard;
  player1.score = 1234;
  choice_pos = 2;
  active_player = 2;
  auto marker = platform::NewSprite<platform::TSprite>(RootSprite);
  // 'P' is also the pause key: typed as the last character, its state must not reach the level.
  Typed(kValid);
  host.Key('P', true);
  Press({kEscape});
  host.Key('P', false);
  ASSERT_EQ(game_state, state_store);
  // The letter is taken in the same tick before Escape leaves the screen, and the trailing blanks
  // are cut off; reading then ignores the seventh character.
  EXPECT_EQ(code_text, kValid + "p");
  EXPECT_FALSE(form().DXInput3.Has(platform::TDXInputState(input_button3)));
  EXPECT_EQ(choice_pos, 0);
  EXPECT_EQ(cursor_pos, 0);
  EXPECT_EQ(active_player, 1);
  EXPECT_TRUE(marker->IsDead()) << "every sprite is queued for the dead pass";
  EXPECT_EQ(space_area, 2);
  EXPECT_EQ(earth_area, 1);
  EXPECT_EQ(player1.rank, 2);
  EXPECT_EQ(player1.credit, 3 * 1700 - 200);
  EXPECT_EQ(player1.score, 0);
  EXPECT_EQ(level_no, 5);
}

TEST_F(CodeScreen, AWrongCodeShowsWrongCodeFor50TicksThenTheMenu) {
  Typed("0zz212");
  Press({kEnter});
  ASSERT_EQ(game_state, state_menu);
  RunTicks(1);
  EXPECT_TRUE(ShowsMiddle(300, "wrong code"));
  // The overlay stood at 50 on the rejecting tick and at 49 after the first tick here, so 48 more
  // leave its last one.
  RunTicks(48);
  EXPECT_EQ(intro_timer, 1);
  EXPECT_EQ(code_text, "wrong");
  const int32_t idle = menu_idle;
  RunTicks(1);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(code_text, "");
  EXPECT_EQ(menu_idle, idle) << "the menu runs from the next tick";
  RunTicks(1);
  EXPECT_EQ(menu_idle, idle + 1);
}

TEST_F(CodeScreen, TheFrame) {
  struct Case {
    int32_t scroll_pos;  // before the tick, which lowers it by 2
    int logo_y;
  };
  // The tick turns these positions into 64, 192 and 0; the heights 20, 0 and 10 fit a sine of
  // period 256 swinging by 10 around 10.
  for (const Case& c : {Case{66, 20}, Case{194, 0}, Case{2, 10}}) {
    SCOPED_TRACE(c.scroll_pos);
    Typed(kValid);
    scroll_pos = c.scroll_pos;
    RunTicks(1);
    EXPECT_TRUE(screens_test::Shows(host.frame, menu_list->Items[2], 220, c.logo_y));
    EXPECT_TRUE(screens_test::Shows(host.frame, choose_list->Items[24], 300, 540));
    EXPECT_TRUE(screens_test::Shows(host.frame, choose_list->Items[21], 150, 380));
    EXPECT_TRUE(ShowsMiddle(250, "enter the code"));
    // The blanks count for the centring: nine cells make 360 pixels, so the first glyph sits at
    // (700 - 360) / 2 + 10 + 40 = 220.
    EXPECT_TRUE(ShowsMiddle(410, kValid + "   ")) << "nine characters, centred";
  }
  SaveFrame("code_screen");
}

TEST_F(CodeScreen, AnUndrawnTickCountsButReadsNoKey) {
  // The timer stops with the display: the handler is run by hand.
  form().DXDraw.FinalizeDisplay();
  scroll_pos = 1000;
  host.Key('A', true);
  host.Key(kEscape, true);
  for (int i = 0; i < 3; ++i) form().Game_code();
  EXPECT_EQ(scroll_pos, 994);
  EXPECT_EQ(screen_timer, 3997);
  EXPECT_EQ(game_state, state_code);
  EXPECT_EQ(code_text, std::string(9, ' '));
}

TEST_F(CodeScreen, NoTimeOut) {
  screen_timer = 1;
  RunTicks(5);
  EXPECT_EQ(screen_timer, -4);
  EXPECT_EQ(game_state, state_code);
  // An emptied text becomes nine blanks again.
  code_text.clear();
  RunTicks(1);
  EXPECT_EQ(code_text, std::string(9, ' '));
}

class CodeWeather : public CodeScreen {
  std::string Settings() override { return "Use3d=1\nDetail=1\n"; }
};

TEST_F(CodeWeather, LavaThenSpaceAtOneIn80) {
  ASSERT_TRUE(use3d);
  // Lava hits at 1 in 80 where 1 in 90 would miss; the space try misses.
  platform::RandSeed = test::rng::FindSeed([](uint32_t& s) {
    // The 1 in 90 draw is made on a copy, so the real sequence still begins with the 1 in 80 draw.
    uint32_t other = s;
    if (test::rng::Draw(other, 90) == 0) return false;
    if (test::rng::Draw(s, 80) != 0) return false;
    // A hit uses four further draws before the space try; leaving them out would put the seed out
    // of step with the tick.
    for (int n : {700, 2, 7, 5}) test::rng::Draw(s, n);
    return test::rng::Draw(s, 80) != 0;
  });
  RunTicks(1);
  ASSERT_EQ(particles->Count(), 1);
  EXPECT_GE(particles->head->kind, particle_lava);
  EXPECT_LT(particles->head->kind, particle_lava + 7);
}

}  // namespace
