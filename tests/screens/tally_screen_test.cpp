/*
 * Runs the tally screen tick by tick and checks how it counts, what it draws, when it ends and
 * what it leaves behind. Enter sets up a finished mission, Tick or RunTicks advances the game, and
 * the tests then read the global variables or look for pictures in the host's frame. Keys are set
 * on the host and stay down until released, so each test lets go of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "choose_tally_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "picture_probe.h"
#include "platform/random.h"
#include "play/ship.h"

using namespace screens_test;

namespace {

class TallyScreen : public TallyFixture {
 protected:
  // Whether the 40-pixel font shows `text` from (x, y) as DXPutString3 draws it (blanks only
  // advance).
  bool ShowsMiddle(int x, int y, const std::string& text) {
    // The first character stands one cell to the right of x: "p2" at x 0 is looked for at 40 and
    // 80.
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == ' ') continue;
      // The font has the digits at 0 to 9 and the letters from 10 on, so 'a' is 10 and 'p' is 25.
      // Only digits, lower-case letters and blanks may be passed in.
      const int glyph = c >= 'a' ? c - 'a' + 10 : c - '0';
      if (!Shows(host.frame, sprtext3_list->Items[glyph], x + 40 * int(i + 1), y)) return false;
    }
    return true;
  }
};

class TallyWeather : public TallyFixture {
  std::string Settings() override { return "Use3d=1\nDetail=2\n"; }
};

}  // namespace

TEST_F(TallyWeather, LavaFallsAtOneIn60WithHighDetailOnEarthAsInSpace) {
  ASSERT_TRUE(use3d);
  // A seed whose lava try hits (chance, x, speed, kind, the particle's age) and space try misses.
  uint32_t seed = 1;
  // Replays the draws of one tick for each seed. The first draw of 60 must be 0, the next four
  // belong to the particle and matter only because they move the generator on, and the second draw
  // of 60 must not be 0. That leaves exactly one particle, which can only be lava.
  for (;; ++seed) {
    platform::RandSeed = seed;
    if (platform::RandomBelow(60) != 0) continue;
    for (int n : {700, 2, 7, 5}) platform::RandomBelow(n);
    if (platform::RandomBelow(60) != 0) break;
  }
  Enter(0, 3, 0, 0);
  in_space = 0;
  // Set again right before the tick, because the search has moved the generator on and entering
  // the screen must not use up any of the draws.
  platform::RandSeed = seed;
  Tick();
  ASSERT_EQ(particles->Count(), 1);
  EXPECT_GE(particles->head->kind, particle_lava);
  EXPECT_LT(particles->head->kind, particle_lava + 7);
}

TEST_F(TallyScreen, ALeaveKeyCountsOnlyOnceTheKillCountIsComplete) {
  struct Case {
    uint8_t key;
    uint8_t kills;
    int leave_tick;  // 0: the key does not end the tally
    int32_t credit, energy_counted;
  };
  // Each tick counts one kill and 2 energy. With 5 kills the screen ends on tick 5, with 5 x 3 for
  // kills, 2 x 25 for waves and 5 x 2 for energy, although 100 energy was there to count.
  const Case cases[] = {
      {kEscape, 5, 5, 15 + 50 + 10, 10},
      {kP1Fire, 5, 5, 15 + 50 + 10, 10},
      {kP2Fire, 5, 5, 15 + 50 + 10, 10},  // read in a one-player game too
      {kEscape, 0, 1, 25 + 2, 2},         // nothing to count: at once, after the first step
      {kEnter, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << int(c.key) << " kills " << int(c.kills));
    form().Game_Start();
    Enter(0, c.kills, 2, 100);
    // Held from the start: its state stays set while the kills are counted.
    host.Key(c.key, true);
    int left = 0;
    // Ten ticks are twice what the longest case needs; left stays 0 if the screen is still up by
    // then.
    for (int tick = 1; tick <= 10 && left == 0; ++tick) {
      Tick();
      if (game_state != state_tally) left = tick;
    }
    host.Key(c.key, false);
    EXPECT_EQ(left, c.leave_tick);
    if (c.leave_tick == 0) continue;
    EXPECT_EQ(game_state, state_store);
    EXPECT_EQ(player1.credit, c.credit) << "what was not counted by then is not given";
    EXPECT_EQ(tally_energy, c.energy_counted);
  }
}

TEST_F(TallyScreen, WithoutAKeyItEndsOnTheTickTheScreenTimerIsExactlyZero) {
  Enter(1, 200, 3, 240, 240);
  // The timer starts at 850 and loses 2 a tick, so 424 ticks leave 2 and the next one reaches 0.
  for (int i = 0; i < 424; ++i) Tick();
  EXPECT_EQ(game_state, state_tally);
  EXPECT_EQ(screen_timer, 2);
  EXPECT_EQ(tally_enemies, 200);
  Tick();
  EXPECT_EQ(game_state, state_store);
  EXPECT_EQ(intro_timer, 100);

  // Two a tick from an odd value passes zero without stopping there.
  Enter(0, 3, 0, 0);
  // 500 ticks take off 1000: 851 goes from 1 to -1 and on to -149.
  screen_timer = 851;
  for (int i = 0; i < 500; ++i) Tick();
  EXPECT_EQ(game_state, state_tally);
  EXPECT_EQ(screen_timer, -149);
}

TEST_F(TallyScreen, LeavingClearsTheMissionEquipmentAndChoosesTheNextScreen) {
  struct Case {
    uint8_t s, e, state;
  };
  // Only 10 in both areas leads to the finish; 10 in just one of them still goes to the store.
  for (const Case& c : {Case{9, 10, state_store}, Case{10, 9, state_store}, Case{10, 10, state_finish},
                        Case{3, 1, state_store}}) {
    SCOPED_TRACE(testing::Message() << "S " << int(c.s) << " E " << int(c.e));
    form().Game_Start();
    // No kills, so the count is complete after the first step and a single tap of the key can end
    // the screen.
    Enter(1, 0, 0, 0);
    space_area = c.s;
    earth_area = c.e;
    // Values that differ from the ones expected after leaving, so that the reset shows; prev_state
    // is the one that must survive.
    choice_pos = 2;
    cursor_pos = 3;
    active_player = 2;
    prev_state = state_level;
    for (TPlayerRec* p : {&player1, &player2}) {
      p->shield_level = 2;
      p->shield_charges = 3;
      p->bombs = 1;
      p->weapon = 2;
    }
    auto sprite = platform::NewSprite<tship>(RootSprite);
    particles->emit(particle_space, 5, 5, 0, 0);
    // Keys held on every component: their states are cleared on leaving.
    for (uint8_t key : {kLeft, kP1Right, kP2Left}) host.Key(key, true);
    Tap(kEscape);
    for (uint8_t key : {kLeft, kP1Right, kP2Left}) host.Key(key, false);
    EXPECT_EQ(game_state, c.state);
    EXPECT_EQ(intro_timer, 100);
    EXPECT_EQ(choice_pos, 0);
    EXPECT_EQ(cursor_pos, 0);
    EXPECT_EQ(active_player, 1);
    EXPECT_EQ(prev_state, state_level);
    for (const TPlayerRec* p : {&player1, &player2}) {
      EXPECT_EQ(p->shield_level, 0);
      EXPECT_EQ(p->shield_charges, 0);
      EXPECT_EQ(p->bombs, 0);
      EXPECT_EQ(p->weapon, 2) << "the bought equipment stays";
    }
    EXPECT_TRUE(form().DXInput1.States().none());
    EXPECT_TRUE(form().DXInput2.States().none());
    EXPECT_TRUE(form().DXInput3.States().none());
    EXPECT_TRUE(sprite->IsDead());
    // The particle is still in the list after leaving, but with its age at 200.
    EXPECT_EQ(particles->head->age, 200);
  }
}

TEST_F(TallyScreen, EveryTickEndsTheBonusValuesAndCountsOnEvenScrollOnly) {
  Enter(0, 4, 0, 0);
  player1.turbulence_time = 300;
  player2.turbulence_time = 20;
  superbonus = bonus_lost = 1;
  bonus_kills = 9;
  bonus_spawned = 12;
  // The position moves by 2 a tick and so stays odd: 19201 becomes 19199 and the counters rest.
  // The even 100 further down lets them run.
  scroll_pos = 19201;
  Tick();
  EXPECT_EQ(player1.turbulence_time, 0);
  EXPECT_EQ(player2.turbulence_time, 0);
  EXPECT_EQ(superbonus + bonus_lost + bonus_kills + bonus_spawned, 0);
  EXPECT_EQ(screen_timer, 848) << "one from the background, one of its own";
  EXPECT_EQ(scroll_pos, 19199);
  EXPECT_EQ(tally_enemies, 0) << "no count on an odd scroll position";
  scroll_pos = 100;
  Tick();
  EXPECT_EQ(tally_enemies, 1);
}

TEST_F(TallyScreen, TextsShowTheCountsBeforeTheTicksStep) {
  form().Game_Start();
  Enter(0, 12, 1, 50);
  player1.score = 4321;
  player1.credit = 65;
  // Part of the way through 12 kills: the tick draws 7 and then counts to 8.
  tally_enemies = 7;
  Tick();
  EXPECT_EQ(tally_enemies, 8);
  EXPECT_TRUE(ShowsMiddle(60, 150, "7   enemies x  3"));
  EXPECT_FALSE(ShowsMiddle(60, 150, "8"));
  EXPECT_TRUE(ShowsMiddle(60, 200, "0   waves   x 25"));
  EXPECT_TRUE(ShowsMiddle(60, 250, "0   energy  x  1"));
  EXPECT_TRUE(ShowsMiddle(0, 350, "p1"));
  EXPECT_TRUE(ShowsMiddle(200, 350, "score  4321"));
  EXPECT_TRUE(ShowsMiddle(200, 400, "credit 65"));
  EXPECT_TRUE(ShowsMiddle(60, 100, "your bonus"));
  EXPECT_FALSE(ShowsMiddle(0, 500, "p2")) << "a one-player game has no second row";
  SaveFrame("tally_one_player");

  Enter(1, 30, 2, 150, 90);
  player2.score = 880;
  player2.credit = 1234;
  // The 20th tick draws what 19 steps have counted, hence 19 enemies in the text below.
  for (int i = 0; i < 20; ++i) Tick();
  EXPECT_TRUE(ShowsMiddle(60, 150, "19  enemies x  5"));
  EXPECT_TRUE(ShowsMiddle(60, 200, "2   waves   x 25"));
  EXPECT_TRUE(ShowsMiddle(0, 500, "p2"));
  EXPECT_TRUE(ShowsMiddle(200, 500, "score  880"));
  // The text is older than the last step, which paid 5 for a kill and 2 for energy. The waves were
  // complete after step 2, and the energy counter stood at 19 x 4 = 76, still below player 2's 90.
  EXPECT_TRUE(ShowsMiddle(200, 550, "credit " + std::to_string(player2.credit - 5 - 2)));
  SaveFrame("tally_two_players");
}

TEST_F(TallyScreen, TheTickRunsTheTallyUntilItsOverlay) {
  Enter(0, 2, 0, 0);
  RunTicks(1);
  EXPECT_EQ(tally_enemies, 1);
  EXPECT_EQ(screen_timer, 848);
  host.Key(kEscape, true);
  // The first of these ticks counts the second kill and leaves with the overlay timer at 100; the
  // second takes it to 99.
  RunTicks(2);
  host.Key(kEscape, false);
  EXPECT_EQ(game_state, state_store);
  EXPECT_EQ(intro_timer, 99) << "the overlay runs from the tick after the leave";
}
