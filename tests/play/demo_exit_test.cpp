/*
 * Runs the play demo to its ends and checks what it leaves for the menu. The tests start from a
 * demo with only the ship on the field, set the timer, a key or the energy, run ticks, and read
 * the game's globals, the sprites and the host's record of sounds. A key or spent energy blows up
 * the ship and leaves prev_state alone, while the time-out sets prev_state and clears the sprites.
 */
#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "play/explosion.h"
#include "play/monster.h"

using namespace demo_test;

namespace {

class DemoExit : public DemoFixture {
 protected:
  // OnlyTheShip needs the ship and equipment that StartDemo makes, so it comes second. in_space
  // starts at 1 so that a later 0 is the exit's doing.
  void SetUp() override {
    DemoFixture::SetUp();
    StartDemo(ClockFor(1));
    OnlyTheShip();
    prev_state = state_store;  // whatever screen was left last
    in_space = 1;
  }
  // A monster far from the ship, to see what becomes of the other sprites.
  std::shared_ptr<tmonster> Bystander() {
    spawn_kind = 1;
    spawn_x = 100;
    spawn_y = 50;
    return platform::NewSprite<tmonster>(RootSprite);
  }
};

}  // namespace

TEST_F(DemoExit, AKeyOrTheShipsDeathLeavesAtOnceWithTheShipExploding) {
  struct Case {
    const char* what;
    uint8_t key;  // 0: none
    int32_t energy;
    bool enter_stays;
  };
  const Case cases[] = {
      {"escape", kEscape, 240, false},
      {"enter", kEnter, 240, true},
      {"space", kSpace, 240, true},
      {"energy 0", 0, 0, false},
      {"energy below 0", 0, -12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before ended with the overlay's timer at 50; left standing, it would take the tick
    // meant for the demo.
    intro_timer = 0;
    StartDemo(ClockFor(1));
    OnlyTheShip();
    prev_state = state_store;
    auto bystander = Bystander();
    auto ship = ship1;
    player1.energy = c.energy;
    player1.fly_out = 1;  // cleared on the way out
    // The host's records add up over the cases, so only the difference from here counts.
    const size_t tracks = host.audio.music_opened.size();
    const int plays = host.audio.music_play_calls;
    const int booms = Plays(wav_explosion_big);
    if (c.key) Tap(c.key);
    RunTicks(1);

    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(intro_timer, 50);
    EXPECT_EQ(in_space, 0);
    EXPECT_EQ(prev_state, state_store) << "only the time-out sets it";
    EXPECT_EQ(player1.dead, 1);
    EXPECT_EQ(player1.fly_out, 0);
    EXPECT_TRUE(ship->IsDead());
    EXPECT_EQ(All<texplosion>().size(), 1u);
    EXPECT_EQ(Plays(wav_explosion_big), booms + 1);
    EXPECT_FALSE(bystander->IsDead()) << "the other sprites stay for the next screen to clear";
    EXPECT_FALSE(MenuHas(input_button2));
    EXPECT_EQ(MenuHas(input_button1), c.enter_stays) << "an Enter or space reaches the menu";
    EXPECT_EQ(host.audio.music_opened.size(), tracks) << "the music is not touched";
    EXPECT_EQ(host.audio.music_play_calls, plays);
    // An Enter or space kept for the menu must not carry over: after space comes energy 0, which
    // expects no button 1.
    Menu().ClearStates();
  }
}

TEST_F(DemoExit, TheExitFlightAtFortyAndTheTimeOutAtZero) {
  auto bystander = Bystander();
  screen_timer = 42;
  RunTicks(1);
  EXPECT_EQ(player1.fly_out, 0);
  EXPECT_EQ(Plays(wav_level_exit), 0);
  RunTicks(1);
  EXPECT_EQ(screen_timer, 40);
  EXPECT_EQ(player1.fly_out, 1);
  EXPECT_EQ(Plays(wav_level_exit), 1);
  const double y = ship1->Y;
  RunTicks(1);
  // With engine 3 the pilot steps down by at most 1.3 * 3 + 3 = 6.9, so a climb of 12 still gains
  // 5.1 pixels.
  EXPECT_LE(ship1->Y, y - 12 + (1.3 * player1.engine + 3)) << "the climb outweighs the pilot's steps";

  // One tick has passed since 40, so 38 more take the timer from 39 to 1.
  RunTicks(38);
  EXPECT_EQ(screen_timer, 1);
  EXPECT_EQ(game_state, state_demo2);
  RunTicks(1);
  EXPECT_EQ(game_state, state_menu);
  EXPECT_EQ(intro_timer, 50);
  EXPECT_EQ(prev_state, state_demo2);
  EXPECT_EQ(in_space, 0);
  EXPECT_EQ(player1.fly_out, 0);
  EXPECT_EQ(player1.dead, 0) << "the ship flew out and did not explode";
  EXPECT_TRUE(bystander->IsDead());
  EXPECT_TRUE(ship1->IsDead());
  EXPECT_EQ(Plays(wav_level_exit), 1);
}

TEST_F(DemoExit, OnAnUndrawnTickTheExitFlightIsMissedButTheTimeOutComesLater) {
  form().DXDraw.FinalizeDisplay();  // the timer stops with it: the handler is run by hand
  screen_timer = 41;
  form().Game_demo2();
  form().DXDraw.InitializeDisplay();
  form().Game_demo2();
  EXPECT_EQ(screen_timer, 39);
  EXPECT_EQ(player1.fly_out, 0);
  EXPECT_EQ(Plays(wav_level_exit), 0);

  // Unlike the flight, which starts only on the tick that reaches 40, the time-out still comes on
  // a drawn tick after the timer has reached 0.
  form().DXDraw.FinalizeDisplay();
  screen_timer = 1;
  form().Game_demo2();
  EXPECT_EQ(screen_timer, 0);
  EXPECT_EQ(game_state, state_demo2);
  form().DXDraw.InitializeDisplay();
  form().Game_demo2();
  EXPECT_EQ(game_state, state_menu);
  EXPECT_EQ(prev_state, state_demo2);
  EXPECT_EQ(intro_timer, 50);
}

TEST_F(DemoExit, AKeyOnTheExitFlightsTickStillPlaysItsSound) {
  screen_timer = 41;
  Tap(kEscape);
  RunTicks(1);
  EXPECT_EQ(screen_timer, 40);
  EXPECT_EQ(Plays(wav_level_exit), 1);
  EXPECT_EQ(game_state, state_menu);
  // The sound has played, yet the flag is down: the flight starts first and the key's exit then
  // clears it.
  EXPECT_EQ(player1.fly_out, 0);
  EXPECT_EQ(prev_state, state_store);
}

TEST_F(DemoExit, TheOverlayLeadsBackToTheMenuWithItsMusic) {
  screen_timer = 1;
  RunTicks(1);
  ASSERT_EQ(game_state, state_menu);
  const int plays = host.audio.music_play_calls;
  // The overlay's 50 ticks begin after the tick that left the demo, so 49 bring its timer to 1.
  RunTicks(49);
  EXPECT_EQ(intro_timer, 1);
  EXPECT_EQ(host.audio.music_play_calls, plays);
  const int32_t idle = menu_idle;
  RunTicks(1);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(host.audio.music_play_calls, plays + 1) << "the overlay's end starts the menu's track";
  EXPECT_EQ(menu_idle, idle) << "the menu itself runs from the next tick";
  RunTicks(1);
  EXPECT_EQ(menu_idle, idle + 1);
  EXPECT_EQ(game_state, state_menu);
}
