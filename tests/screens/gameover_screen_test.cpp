/*
 * Checks the game-over screen for several kinds of lost game: when keys begin to count, how it
 * ends by itself, which code it shows, and what it cleans up for name entry. Tests enter through
 * EnterGameOver with a LostGame, adjust the shared globals, and advance with RunTicks, or by
 * calling Game_over directly when there is no display. Clock, sprites, particles, input states and
 * code_text are the shared state they read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code_screens_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/input.h"
#include "play/explosion.h"
#include "play/ship.h"
#include "random_script.h"
#include "screens/continue_code.h"

using namespace code_test;

namespace {

// A code of its three parts, built by appending (GCC 12 warns, falsely, on "0" + a string).
std::string Code(const char* players, int check, const char* rest = "") {
  std::string code = players;
  code += code_tokens[size_t(check)];
  code += rest;
  return code;
}

const LostGame kSpace3{0, 3, 1, 1, 2};  // code 0, token 5, 2 1 2

class GameOver : public CodeScreensFixture {
 protected:
  // Looks at RootSprite's direct children; the dynamic_cast also counts types derived from T.
  template <class T>
  static int Count() {
    int n = 0;
    for (int i = 0; i < RootSprite->ChildCount(); ++i) n += dynamic_cast<T*>(RootSprite->ChildAt(i)) != nullptr;
    return n;
  }
};

TEST_F(GameOver, KeysCountFromTick501AndTheScreenEndsByItselfOnTick5000) {
  // A key goes down before the poll of tick `at`, and up again at once unless it is held.
  struct Key {
    // Unless held is set, the key is up again before the tick runs, and the press still counts. A
    // press on tick 500 is dropped and not saved up, while a key held from tick 1 acts on tick
    // 501.
    uint8_t vk;
    int at;
    bool held = false;
  };
  struct Case {
    const char* what;
    uint8_t two_players;
    std::vector<Key> keys;
    int leaves;  // the tick on which the screen ends
  };
  const Case cases[] = {
      {"escape on tick 500, player 2 in a one-player game, enter: none leaves",
       0, {{kEscape, 500}, {kP2Fire, 600}, {kEnter, 700}}, 5000},
      {"escape on tick 501", 0, {{kEscape, 501}}, 501},
      {"escape held from the start", 0, {{kEscape, 1, true}}, 501},
      {"player 1 fires", 0, {{kP1Fire, 2000}}, 2000},
      {"player 2 fires in a two-player game", 1, {{kP2Fire, 600}}, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LostGame g = kSpace3;
    g.two_players = c.two_players;
    EnterGameOver(g);
    int left = 0;
    // Runs one tick past 5000, so a screen that fails to end leaves left at 0 and the test stops.
    for (int tick = 1; tick <= 5001 && left == 0; ++tick) {
      for (const Key& k : c.keys) {
        if (k.at != tick) continue;
        host.Key(k.vk, true);
        if (!k.held) host.Key(k.vk, false);
      }
      RunTicks(1);
      if (game_state != state_game_over) left = tick;
    }
    // A key still down would carry over into the next case.
    for (const Key& k : c.keys) {
      if (k.held) host.Key(k.vk, false);
    }
    EXPECT_EQ(left, c.leaves);
    EXPECT_EQ(screen_timer, 5000 - c.leaves);
    EXPECT_EQ(game_state, state_name_entry);
    EXPECT_EQ(intro_timer, 100);
    form().DXInput1.ClearStates();
    form().DXInput2.ClearStates();
    form().DXInput3.ClearStates();
  }
}

TEST_F(GameOver, LeavingFreesEverythingAndHandsOverToNameEntry) {
  EnterGameOver({1, 3, 1, 1, 2, 2});
  // Values other than the reset ones, plus a sprite and a particle, so that each part of the
  // clean-up is visible. The clock at 4000 is past the stretch in which keys are ignored.
  choice_pos = 2;
  cursor_pos = 5;
  active_player = 2;
  screen_timer = 4000;
  platform::NewSprite<platform::TSprite>(RootSprite);
  particles->emit(particle_cloud, 100, 100, 0, 2);
  const size_t tracks = host.audio.music_opened.size();
  // Both fire keys and Escape at once: each state that could leave is removed.
  for (uint8_t k : {kP1Fire, kP2Fire, kEscape}) host.Key(k, true);
  RunTicks(1);
  ASSERT_EQ(game_state, state_name_entry);
  EXPECT_EQ(RootSprite->ChildCount(), 0);
  ASSERT_NE(particles->head, nullptr);
  EXPECT_EQ(particles->head->age, 200) << "expiring at the next update";
  EXPECT_EQ(choice_pos, 0);
  EXPECT_EQ(cursor_pos, 0);
  EXPECT_EQ(active_player, 1);
  EXPECT_FALSE(form().DXInput1.Has(platform::TDXInputState(input_button1)));
  EXPECT_FALSE(form().DXInput2.Has(platform::TDXInputState(input_button1)));
  EXPECT_FALSE(form().DXInput3.Has(platform::TDXInputState(input_button2)));
  EXPECT_EQ(host.audio.music_opened.size(), tracks) << "the game-over music plays on";
  for (uint8_t k : {kP1Fire, kP2Fire, kEscape}) host.Key(k, false);
}

TEST_F(GameOver, TheTextsAndTheCode) {
  struct Case {
    const char* what;
    LostGame game;
    int32_t timer;  // before the tick
    bool press_esc;
    std::string code;  // "": no code line
  };
  // The code leaves out the mission that was lost: space 3 after one earth mission gives 2 and 1,
  // followed by rank 2. In these cases the token's index is the sum of the three digits, 2 + 1 + 2
  // = 5, with a standing for ten: 10 + 3 + 3 = 16. The prompt appears once the clock, counted down
  // first, is below 4500: 4501 becomes 4500 and shows none, 4500 becomes 4499 and shows it. That
  // is tick 501, when keys begin to count.
  const Case cases[] = {
      {"space 3 after one earth mission", kSpace3, 5000, false, Code("0", 5, "212")},
      {"the last tick without press esc", kSpace3, 4501, false, Code("0", 5, "212")},
      {"the first with it", kSpace3, 4500, true, Code("0", 5, "212")},
      {"two players, ranks 4 and 1", {1, 4, 2, 1, 4, 1}, 3000, true, Code("1", 6, "321")},
      {"earth after all of space", {0, 10, 4, 0, 3}, 5000, false, Code("0", 16, "a33")},
      {"lost in the first mission at rank 0", {0, 1, 0, 1, 0}, 5000, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterGameOver(c.game);
    screen_timer = c.timer;
    // A marker value: the case without a code expects the screen to replace it with 0.
    level_no = 99;
    RunTicks(1);
    EXPECT_TRUE(ShowsBig(300, "game over"));
    if (c.game.in_space == 1) {
      EXPECT_EQ(BlackRows(400, 440), !c.press_esc);
    }
    EXPECT_EQ(ShowsMiddle(400, "press esc"), c.press_esc);
    if (c.code.empty()) {
      EXPECT_TRUE(BlackRows(500, 540));
      EXPECT_EQ(level_no, 0);
    } else {
      EXPECT_EQ(code_text, c.code);
      EXPECT_TRUE(ShowsMiddle(500, "code " + c.code));
    }
    if (c.game.in_space == 0) SaveFrame("game_over_earth");
    if (c.game.two_players == 1) SaveFrame("game_over_two_players");
  }
}

TEST_F(GameOver, TheShipOfALonePlayerLostInABonusLevelExplodesOnce) {
  EnterGameOver(kSpace3);
  // A living player with a ship still on the screen is the state under test; the first tick must
  // set dead and blow the ship up.
  player1.dead = 0;
  ship1 = platform::NewSprite<tship>(RootSprite);
  ship1->X = 300;
  ship1->Y = 400;
  RunTicks(1);
  EXPECT_EQ(player1.dead, 1);
  EXPECT_TRUE(ship1->IsDead());
  EXPECT_EQ(Count<texplosion>(), 1);
  EXPECT_EQ(Plays(wav_explosion_big), 1);
  RunTicks(4);
  SaveFrame("game_over_explosion");
  // Thirty ticks after the explosion the sound count must still be 1, so the effect does not
  // repeat.
  RunTicks(26);
  EXPECT_EQ(Plays(wav_explosion_big), 1);

  // Two players keep their ships.
  EnterGameOver({1, 3, 1, 1, 2, 2});
  player1.dead = player2.dead = 0;
  ship1 = platform::NewSprite<tship>(RootSprite);
  ship2 = platform::NewSprite<tship>(RootSprite);
  RunTicks(5);
  EXPECT_EQ(player1.dead + player2.dead, 0);
  EXPECT_FALSE(ship1->IsDead() || ship2->IsDead());
  EXPECT_EQ(Count<texplosion>(), 0);
}

TEST_F(GameOver, AnUndrawnTickCountsDownButLeavesOnlyOnADrawnOne) {
  EnterGameOver(kSpace3);
  form().DXDraw.FinalizeDisplay();  // the timer stops with it: the handler is run by hand
  // Four undrawn calls take the clock from 2 through 0 to -2 and the scroll from 100 to 92. The
  // end test therefore has to accept values below zero; a test for exactly 0 would miss its moment
  // and the screen would stay.
  screen_timer = 2;
  scroll_pos = 100;
  bonus_spawned = 7;
  for (int i = 0; i < 4; ++i) form().Game_over();
  EXPECT_EQ(screen_timer, -2);
  EXPECT_EQ(scroll_pos, 92);
  EXPECT_EQ(bonus_spawned, 0);
  EXPECT_EQ(game_state, state_game_over);
  // The zero was passed undrawn: the next drawn tick goes.
  form().DXDraw.InitializeDisplay();
  form().Game_over();
  EXPECT_EQ(game_state, state_name_entry);
}

class GameOverWeather : public GameOver {
  std::string Settings() override { return "Use3d=1\nDetail=1\n"; }
};

TEST_F(GameOverWeather, CloudsOnEarthLavaAndSpaceInSpaceAtOneIn90) {
  ASSERT_TRUE(use3d);
  // The first chance draw falls where 1 in 90 hits, or where 1 in 80 would hit but 1 in 90 does
  // not; every later try misses.
  const auto seed = [](bool hit, uint8_t space) {
    return test::rng::FindSeed([=](uint32_t& s) {
      // Both chances are worked out from the same generator state, as the screen makes just one
      // draw there. Requiring the 1 in 80 hit in either case means that a screen using 80 would
      // emit a particle in the miss cases and fail.
      uint32_t other = s;
      const bool hit80 = test::rng::Draw(other, 80) == 0;
      const bool hit90 = test::rng::Draw(s, 90) == 0;
      if (hit90 != hit || !hit80) return false;
      if (hit) {
        // Steps over the draws that the emitted particle uses up, so that the next chance is read
        // from the right place.
        for (int n : {700, 2, 7, 5}) test::rng::Draw(s, n);
      }
      // In space a second chance follows; it must miss, or the count would be one too high.
      return space == 0 || test::rng::Draw(s, 90) != 0;
    });
  };
  struct Case {
    uint8_t in_space;
    bool hit;
    int first_kind;
  };
  for (const Case& c : {Case{0, true, particle_cloud}, Case{0, false, 0}, Case{1, true, particle_lava},
                        Case{1, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "space " << int(c.in_space) << " hit " << c.hit);
    LostGame g = kSpace3;
    g.in_space = c.in_space;
    EnterGameOver(g);
    particles->expire_all();
    particles->update_all();
    scroll_pos = 1004;  // no star on this tick: the weather makes the first draws
    platform::RandSeed = seed(c.hit, c.in_space);
    RunTicks(1);
    ASSERT_EQ(particles->Count(), c.hit ? 1 : 0);
    if (!c.hit) continue;
    // The kind is the first of its group plus a draw from 0 to 6.
    EXPECT_GE(particles->head->kind, c.first_kind);
    EXPECT_LT(particles->head->kind, c.first_kind + 7);
  }
}

}  // namespace
