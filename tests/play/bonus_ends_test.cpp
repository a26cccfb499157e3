// What both bonus levels share: the timers of every tick, the undrawn tick, the stars, game
// over by quit or energy, the pause, and the level's side of an end by contact.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "pause_script.h"
#include "platform/application.h"
#include "play/explosion.h"
#include "play/star.h"

using namespace bonus_test;

namespace {

// These tests drive the real form and its global state through single ticks of a bonus level. A
// test starts a level with StartLevel, overwrites globals such as screen_timer, tick_count and the
// player records, runs a tick, then reads back the globals and the live sprites. The tick steps
// its counters before acting on them, so values are set one step ahead of the one wanted. The
// globals outlive a pass of a loop, so held keys, pump hooks and a closed display are put back
// before the next level starts.
class Ends : public BonusFixture {
 protected:
  // A level number of each kind.
  static uint8_t LevelFor(uint8_t state) { return state == state_bonus1 ? 3 : 4; }
  // Level 3 gives 3 mod 3 = 0, bonus level 1, and level 4 gives 4 mod 3 = 1, bonus level 2. Start
  // asserts that the choice really led to `state`.
  void StartLevel(uint8_t state, uint8_t two = 0) { Start(state, LevelFor(state), two); }
  platform::TDXInput& Menu() { return form().DXInput3; }

  // The window is closed during a pause on the tick on which the countdown would end the level.
  void CloseWhilePaused(uint8_t state) {
    StartLevel(state);
    bonus_kills = 4;
    RunTicks(1);
    int paused_pumps = 0;
    // A pump counts only while the timer is off, which marks the pause. The close is requested on
    // the second such pump, so it arrives with the pause already under way.
    host.on_pump = [&] {
      if (!form().DXTimer.Enabled && ++paused_pumps == 2) host.close_requested = true;
    };
    // Bonus level 1 ends when the countdown steps from 1 to 0, bonus level 2 when it steps from 0
    // to -1, so either end would fall in the very tick that pauses.
    screen_timer = state == state_bonus1 ? 1 : 0;
    host.Key(kPause, true);
    RunTicks(1);
    EXPECT_TRUE(platform::Application.Terminated());
    EXPECT_EQ(paused_pumps, 2);
    EXPECT_EQ(game_state, state) << "the rest of the tick does not run";
    const int32_t ticks = tick_count;
    RunTicks(2);
    EXPECT_EQ(tick_count, ticks);
    // The hook refers to the local paused_pumps, so it must be gone before this function returns.
    host.on_pump = nullptr;
    CloseGame();
  }
};

constexpr uint8_t kLevels[] = {state_bonus1, state_bonus2};

}  // namespace

// The same setup runs drawn and undrawn. Shields, scroll, countdown and gauges must come out
// alike, while moving sprites, making enemies and presenting a frame need a drawn tick.
TEST_F(Ends, EveryTickCountsShieldsAndGaugesAndAnUndrawnTickNothingElse) {
  for (uint8_t state : kLevels) {
    for (bool drawn : {true, false}) {
      SCOPED_TRACE(testing::Message() << "state " << int(state) << (drawn ? " drawn" : " undrawn"));
      StartLevel(state);  // one player: player 2's gauges fill all the same in bonus level 2
      if (!drawn) form().DXDraw.FinalizeDisplay();
      player1.shield_time = 5;
      player2.shield_time = 1;
      player1.turbulence_time = player1.pierce_time = 9;
      gain_time1 = 9;
      // Gauges fill by 2 a tick in bonus level 2: 39 is still below the delay of 40 and goes to
      // 41, 10 goes to 12 and 0 to 2, but a bomb gauge at 95 is full and stays. Bonus level 1 sets
      // all four to 0 instead.
      player1.fire_delay = 40;
      player2.fire_delay = 48;
      fire_count1 = 39;
      fire_count2 = 10;
      bomb_count1 = 0;
      bomb_count2 = 95;
      auto m = Monster(42, 100, 100);
      const int frames = host.frames_presented;
      const int32_t scroll = scroll_pos, timer = screen_timer;
      tick_count = 5249;  // a tick with enemies due in bonus level 1
      // Called directly because RunTicks would do nothing with the display closed. The handler's
      // own step makes the tick 5250.
      Handler();
      EXPECT_EQ(player1.shield_time, 4);
      EXPECT_EQ(player2.shield_time, 0);
      EXPECT_EQ(player1.turbulence_time + player1.pierce_time + gain_time1, 27) << "no other timer";
      EXPECT_EQ(scroll_pos, scroll - 2);
      EXPECT_EQ(screen_timer, timer - 1);
      if (state == state_bonus1) {
        EXPECT_EQ(fire_count1 + fire_count2 + bomb_count1 + bomb_count2, 0);
      } else {
        EXPECT_EQ(fire_count1, 41);
        EXPECT_EQ(fire_count2, 12) << "player 2's gauge fills in a one-player game too";
        EXPECT_EQ(bomb_count1, 2);
        EXPECT_EQ(bomb_count2, 95);
      }
      EXPECT_EQ(m->age, drawn ? 1 : 0);
      // Tick 5250 adds three enemies in bonus level 1, which with the one placed above makes 4.
      // The money that may fall is an item and is not counted.
      EXPECT_EQ(Live<tmonster>().size(), drawn && state == state_bonus1 ? 4u : 1u);
      EXPECT_EQ(host.frames_presented, frames + (drawn ? 1 : 0));
      if (!drawn) form().DXDraw.InitializeDisplay();
    }
  }
}

TEST_F(Ends, StarsFollowTheTickInBonusLevelOneAndTheScrollInBonusLevelTwo) {
  struct Case {
    uint8_t state;
    int32_t tick, scroll;  // after the tick's step
    bool star;
  };
  // In each case just one of the two counters is a multiple of 4, so a level that followed the
  // wrong one would fail: tick 8 with scroll 1002, or tick 9 with scroll 1000.
  const Case cases[] = {{state_bonus1, 8, 1002, true},  {state_bonus1, 9, 1000, false},
                        {state_bonus2, 9, 1000, true}, {state_bonus2, 8, 1002, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " tick " << c.tick);
    StartLevel(c.state);
    detail = 2;  // every 4th
    tick_count = c.tick - 1;
    // The tick lowers scroll_pos by 2 and raises tick_count by 1, so both start one step short of
    // the case's values.
    scroll_pos = c.scroll + 2;
    RunTicks(1);
    EXPECT_EQ(Live<tstar>().size(), c.star ? 1u : 0u);
  }
}

TEST_F(Ends, QuitOrEveryPlayerOutOfEnergyLeadsToGameOverWithoutExplodingTheShips) {
  struct Case {
    const char* what;
    uint8_t two;
    int32_t e1;
    uint8_t out1;
    int32_t e2;
    uint8_t out2;
    bool quit, over;
    int gone;  // ships lost by their own step: in two-player games an empty ship goes out
  };
  // Energy of 0 or below counts as empty. In a one-player game player 2's energy has no say,
  // neither the 240 that could keep the game going nor the 0 that could end it; a player already
  // out counts as lost even with 240 left.
  const Case cases[] = {
      {"one player out of energy", 0, 0, 0, 240, 0, false, true, 0},
      {"one player with energy left", 0, 1, 0, 0, 0, false, false, 0},
      {"one player quits", 0, 240, 0, 240, 0, true, true, 0},
      {"two players, one empty", 1, 0, 0, 10, 0, false, false, 1},
      {"two players, both empty", 1, -3, 0, 0, 0, false, true, 2},
      {"player 2 out, player 1 empty", 1, 0, 0, 240, 1, false, true, 1},
      {"two players quit", 1, 240, 0, 240, 0, true, true, 0},
  };
  for (uint8_t state : kLevels) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "state " << int(state) << ": " << c.what);
      StartLevel(state, c.two);
      player1.dead = c.out1;
      player2.dead = c.out2;
      player1.energy = c.e1;
      player2.energy = c.e2;
      // Cleared so that the track found after the tick must have been asked for by the tick
      // itself.
      wanted_track = 0;
      const uint8_t offer = bonus_offer;
      if (c.quit) host.Key(kEscape, true);
      RunTicks(1);
      host.keys.ReleaseAll();
      if (!c.over) {
        EXPECT_EQ(game_state, state);
        continue;
      }
      EXPECT_EQ(game_state, state_game_over);
      EXPECT_EQ(screen_timer, 5000);
      EXPECT_FALSE(Menu().Has(platform::TDXInputState(input_button2)));
      EXPECT_EQ(wanted_track, track_game_over);
      EXPECT_EQ(Live<texplosion>().size(), size_t(c.gone)) << "the game over explodes no ship";
      // Only where no ship went out by its own step can the out marks be compared with the values
      // set before.
      if (c.gone == 0) {
        EXPECT_EQ(player1.dead, c.out1) << "nobody is marked out";
        EXPECT_EQ(player2.dead, c.out2);
        EXPECT_FALSE(ship1->IsDead());
      }
      EXPECT_EQ(bonus_offer, offer) << "the offer stays";
    }
  }
}

// The script presses the keys while the game waits inside a single RunTicks call, so everything
// about the pause is seen from its counters afterwards.
TEST_F(Ends, PauseWaitsForAFreshPressOfThePauseKey) {
  for (uint8_t state : kLevels) {
    SCOPED_TRACE(int(state));
    StartLevel(state);
    RunTicks(1);
    wanted_track = 0;
    test::PauseScript pause(host, form(), kPause, [] { return screen_timer; });
    const int frames = host.frames_presented;
    const int32_t timer = screen_timer;
    host.Key(kPause, true);
    RunTicks(1);
    EXPECT_EQ(pause.paused_pumps, 6) << "the held key does not end the pause; the new press does";
    // The countdown had taken its one step before the pause began and stood still during it.
    EXPECT_EQ(pause.sampled, timer - 1);
    EXPECT_EQ(screen_timer, timer - 1);
    EXPECT_EQ(host.frames_presented, frames + 2) << "the frame and the one with the word";
    EXPECT_TRUE(form().DXTimer.Enabled);
    EXPECT_TRUE(Menu().States().none());
    EXPECT_EQ(wanted_track, track_bonus);
    EXPECT_EQ(game_state, state);
    RunTicks(3);
    EXPECT_EQ(pause.paused_pumps, 6) << "the key still held does not pause again";
    // The script is local to this pass, so the pump must not call into it once the pass is over.
    host.on_pump = nullptr;
    host.keys.ReleaseAll();
  }
}

TEST_F(Ends, ClosingTheWindowWhilePausedEndsBonusLevelOnesTickBeforeTheWin) {
  CloseWhilePaused(state_bonus1);
  EXPECT_EQ(superbonus, 0);
}

// With 4 kills set beforehand, an end that still ran would have paid 40 credit.
TEST_F(Ends, ClosingTheWindowWhilePausedEndsBonusLevelTwosTickBeforeItsEnd) {
  CloseWhilePaused(state_bonus2);
  EXPECT_EQ(player1.credit, 0) << "the kills are not paid";
}

TEST_F(Ends, AContactEndsTheLevelOnceAndTheRestOfTheTickStillRuns) {
  for (uint8_t state : kLevels) {
    SCOPED_TRACE(int(state));
    StartLevel(state, 1);
    player1.shield_time = 50;  // the shield spares the energy, not the level
    player1.credit = player2.credit = 0;
    bonus_kills = 3;
    auto m = Monster(42, ship1->X, ship1->Y);
    // The countdown would end the level in this very tick; bonus level 1 makes a kind 42 later on.
    screen_timer = state == state_bonus1 ? 1 : 0;
    // The tick steps to 70, a multiple of 70 like the other ticks on which kind 42 falls.
    tick_count = 69;
    RunTicks(1);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(prev_state, state);
    EXPECT_EQ(screen_timer, 850);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(superbonus, 0) << "no superbonus on the same tick";
    EXPECT_EQ(bonus_lost, 1);
    EXPECT_EQ(bonus_offer, 0);
    EXPECT_EQ(player1.energy, player1.max_energy);
    // Three kills pay 30 to each player; a second end by the countdown in the same tick would make
    // it 60.
    EXPECT_EQ(player1.credit, state == state_bonus2 ? 30 : 0) << "the kills are paid once";
    EXPECT_EQ(player2.credit, state == state_bonus2 ? 30 : 0);
    EXPECT_EQ(player1.score, 0);
    EXPECT_TRUE(m->IsDead());
    if (state == state_bonus1) {
      // The new enemy is not queued dead, so it was made after the contact had cleared the field.
      ASSERT_EQ(NewMonsters().size(), 1u) << "the rain of this tick still came";
      EXPECT_EQ(NewMonsters()[0]->kind, 42);
    }
  }
}

// Both ends meet in one tick: the contact sets the overlay and bonus_lost, then the energy check
// replaces the mission room with the game over and its 5000 ticks.
TEST_F(Ends, AContactThatTakesTheLastEnergyEndsInGameOver) {
  for (uint8_t state : kLevels) {
    SCOPED_TRACE(int(state));
    StartLevel(state);
    player1.energy = 5;
    Monster(42, ship1->X, ship1->Y);
    RunTicks(1);
    EXPECT_EQ(game_state, state_game_over);
    EXPECT_EQ(screen_timer, 5000);
    EXPECT_EQ(intro_timer, 150) << "the contact's overlay leads to the game over";
    EXPECT_EQ(bonus_lost, 1);
  }
}
