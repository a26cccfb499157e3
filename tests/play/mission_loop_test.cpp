/*
 * Runs missions tick by tick and checks what each tick leaves in the globals. A tick takes 2 off
 * scroll_pos and 1 off screen_timer, and certain values of the two bring enemies, energy cells,
 * the boss, the exit flight and the tally. The tests write energies and timers after the mission
 * start, which sets its own, and then step with RunTicks. A pause runs inside the tick that starts
 * it, so the pause tests look at the game from within that call.
 */
#include <gtest/gtest.h>

#include "mission_fixture.h"
#include "pause_script.h"
#include "platform/application.h"
#include "play/boss.h"
#include "play/explosion.h"
#include "play/monster.h"
#include "play/ship.h"

using namespace mission_test;

namespace {

constexpr uint8_t kEscape = 27, kPause = 'P';

class Loop : public MissionFixture {
 protected:
  platform::TDXInput& Menu() { return form().DXInput3; }
  bool Has(int state) { return Menu().Has(platform::TDXInputState(state)); }
  // Runs a tick while keeping player 1 alive, so enemies cannot end a long mission.
  void SafeTick() {
    // Refilled before the tick, so only a loss of all of max_energy within one tick could end the
    // mission.
    player1.energy = player1.max_energy;
    RunTicks(1);
  }
};

}  // namespace

// A trigger converts to scroll_pos as 80 * trigger - 800: 249.875 gives 19190, five ticks below
// 19200, and 10 gives 0, where the boss comes too. The file must exist before StartMission,
// because the mission start reads it.
TEST_F(Loop, AMissionRunsFromItsStartToTheBossAndTheTally) {
  WriteLevelFile("space_monster1.lev", SpawnFile({
                                           {0, 249.875L, 1, 0},  // scroll_pos 19190, the 5th tick
                                           {9, 10, 1, 0},        // on the boss's tick
                                       }));
  StartMission(1);
  ASSERT_EQ(scroll_pos, 19200);
  RunTicks(1);
  EXPECT_EQ(scroll_pos, 19198) << "the first tick scans 19198";
  EXPECT_EQ(screen_timer, 999999);
  RunTicks(3);
  EXPECT_TRUE(All<tmonster>().empty());
  RunTicks(1);
  ASSERT_EQ(All<tmonster>().size(), 1u);
  EXPECT_EQ(All<tmonster>()[0]->X, 0);
  // spawn_first is the index of the entry that fired last, not of the next one to try.
  EXPECT_EQ(spawn_first, 0);

  while (scroll_pos > 2) {
    SafeTick();
    ASSERT_EQ(game_state, state_level) << "at scroll_pos " << scroll_pos;
  }
  EXPECT_TRUE(All<tboss>().empty());
  EXPECT_EQ(tick_count, 9599);
  SafeTick();
  ASSERT_EQ(scroll_pos, 0);
  ASSERT_EQ(All<tboss>().size(), 1u);
  EXPECT_EQ(spawn_first, 1) << "the last entry fired with the boss";
  tboss* boss = All<tboss>()[0];
  EXPECT_EQ(boss->kind, boss_space);

  // The boss's death: 130 ticks to the exit flight, 40 more to the tally.
  boss->energy = 0;
  // Called directly, so screen_timer can be read at its full 170 before a tick counts it down. The
  // exit flight hangs on the value 40 and the tally on 0, so each is checked one tick early and
  // then on its tick.
  boss->check_dead();
  ASSERT_EQ(screen_timer, 170);
  const int exit_sounds = Plays(wav_level_exit);
  for (int i = 0; i < 129; ++i) SafeTick();
  EXPECT_EQ(player1.fly_out, 0);
  SafeTick();
  EXPECT_EQ(screen_timer, 40);
  EXPECT_EQ(player1.fly_out, 1);
  EXPECT_EQ(Plays(wav_level_exit), exit_sounds + 1);
  for (int i = 0; i < 39; ++i) SafeTick();
  EXPECT_EQ(game_state, state_level);
  SafeTick();
  EXPECT_EQ(game_state, state_tally);
  EXPECT_EQ(screen_timer, 850);
  EXPECT_EQ(player1.fly_out, 0);
  EXPECT_EQ(ship1->X, 330);
  EXPECT_EQ(ship1->Y, 400);
  for (int i = 0; i < RootSprite->ChildCount(); ++i) EXPECT_TRUE(RootSprite->ChildAt(i)->IsDead());
}

TEST_F(Loop, TheExitFlightAndTheTallyMoveOnlyPlayersInPlay) {
  two_players = 1;
  form().Game_Start();
  // Marked between the two starts: Game_Start clears dead, and level_start makes ships only for
  // players in play. The exit flight and the tally change fly_out on both records all the same;
  // only the ship's position depends on dead.
  player2.dead = 1;
  in_space = 0;
  earth_area = 1;
  form().level_start();
  game_state = state_level;
  intro_timer = 0;
  ship2 = platform::NewSprite<tship>(RootSprite);  // a stray ship of the player who is out
  ship2->player = 1;
  screen_timer = 41;
  RunTicks(1);
  EXPECT_EQ(player1.fly_out, 1);
  EXPECT_EQ(player2.fly_out, 1);
  screen_timer = 1;
  RunTicks(1);
  EXPECT_EQ(game_state, state_tally);
  EXPECT_EQ(player2.fly_out, 0);
  EXPECT_EQ(ship1->X, 330);
  EXPECT_NE(ship2->X, 400) << "the ship of a player who is out stays where it is";
}

// The tick moves scroll_pos before it tests it: 18902 becomes 18900 = 45 * 420. A player below the
// maximum gains all its cells with no cap, so 239 + 3 ends at 242, while 240 and 250 stay. The
// sound depends on having cells, not on gaining energy.
TEST_F(Loop, EnergyCellsEvery420Units) {
  struct Case {
    uint8_t two;
    int32_t e1, c1, e2, c2;
    int32_t scroll;  // before the tick
    int32_t want1, want2;
    int sounds;
  };
  const Case cases[] = {
      {0, 238, 3, 100, 3, 18902, 241, 100, 1},  // above the maximum; player 2 is not in the game
      {0, 239, 3, 100, 3, 18902, 242, 100, 1},
      {0, 240, 3, 100, 3, 18902, 240, 100, 1},  // full: the sound all the same
      {0, 100, 0, 100, 3, 18902, 100, 100, 0},
      {0, 100, 3, 100, 3, 18904, 100, 100, 0},  // 18902 is no multiple of 420
      {1, 100, 0, 200, 2, 18902, 100, 202, 1},
      {1, 230, 1, 239, 3, 18902, 231, 242, 1},  // one sound for both
      {1, 250, 2, 240, 2, 18902, 250, 240, 1},
  };
  for (const Case& c : cases) {
    StartMission(1, c.two);
    player1.energy = c.e1;
    player1.energy_cells = uint8_t(c.c1);
    player2.energy = c.e2;
    player2.energy_cells = uint8_t(c.c2);
    scroll_pos = c.scroll;
    const int sounds = Plays(wav_cells);
    RunTicks(1);
    EXPECT_EQ(player1.energy, c.want1) << int(c.two) << " " << c.e1 << " " << c.c1;
    EXPECT_EQ(player2.energy, c.want2) << int(c.two) << " " << c.e2 << " " << c.c2;
    EXPECT_EQ(Plays(wav_cells) - sounds, c.sounds) << int(c.two) << " " << c.e1;
  }
}

TEST_F(Loop, TimersOfBothPlayersRunAndPlayerTwosGaugesFillOnlyInATwoPlayerGame) {
  for (uint8_t two : {0, 1}) {
    SCOPED_TRACE(int(two));
    StartMission(1, two);
    for (TPlayerRec* p : {&player1, &player2}) {
      p->shield_time = p->turbulence_time = p->pierce_time = 5;
      p->fire_delay = p->bomb_delay = 90;
    }
    gain_time1 = gain_time2 = 5;
    fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 0;
    RunTicks(1);
    for (TPlayerRec* p : {&player1, &player2}) {
      EXPECT_EQ(p->shield_time, 4);
      EXPECT_EQ(p->turbulence_time, 4);
      EXPECT_EQ(p->pierce_time, 4);
    }
    EXPECT_EQ(gain_time1, 4);
    EXPECT_EQ(gain_time2, 4);
    EXPECT_EQ(fire_count1, 2);
    EXPECT_EQ(bomb_count1, 2);
    EXPECT_EQ(fire_count2, two ? 2 : 0);
    EXPECT_EQ(bomb_count2, two ? 2 : 0);
  }
}

// The game ends on quit or when no player in the game has energy left. A player already out counts
// as empty whatever its energy, as the row with 240 and out1 set against an empty player 2 shows,
// and player 2's record does not matter in a one-player game.
TEST_F(Loop, GameOverByQuitOrByEnergy) {
  struct Case {
    const char* what;
    uint8_t two;
    int32_t e1;
    uint8_t out1;
    int32_t e2;
    uint8_t out2;
    bool quit, over;
    int explosions;  // of ships in this tick, by their own step or the game over
  };
  const Case cases[] = {
      {"one player out of energy", 0, 0, 0, 240, 0, false, true, 1},
      {"one player with energy left", 0, 1, 0, 0, 0, false, false, 0},
      {"one player quits", 0, 240, 0, 240, 0, true, true, 1},
      {"two players, one empty", 1, 0, 0, 10, 0, false, false, 1},
      {"two players, both empty", 1, 0, 0, 0, 0, false, true, 2},
      {"player 1 out, player 2 empty", 1, 240, 1, 0, 0, false, true, 1},
      {"player 1 out, player 2 flying", 1, 240, 1, 10, 0, false, false, 0},
      {"two players quit", 1, 240, 0, 240, 0, true, true, 2},
      {"quit with player 2 out", 1, 240, 0, 240, 1, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    two_players = c.two;
    form().Game_Start();
    player1.dead = c.out1;
    player2.dead = c.out2;
    in_space = 1;
    space_area = 1;
    form().level_start();
    game_state = state_level;
    intro_timer = 0;
    // Written after level_start, which would refill it; the dead marks go in before, as they
    // decide which ships exist.
    player1.energy = c.e1;
    player2.energy = c.e2;
    player1.fly_out = player2.fly_out = 1;
    wanted_track = 0;
    host.keys.ReleaseAll();
    if (c.quit) host.Key(kEscape, true);
    const auto ships = All<tship>();
    RunTicks(1);
    EXPECT_EQ(All<texplosion>().size(), size_t(c.explosions)) << "no ship of a player already out";
    if (!c.over) {
      EXPECT_EQ(game_state, state_level);
      EXPECT_EQ(player1.fly_out, 1);
      continue;
    }
    EXPECT_EQ(game_state, state_game_over);
    EXPECT_EQ(screen_timer, 5000);
    EXPECT_FALSE(Has(input_button2));
    EXPECT_EQ(wanted_track, track_game_over);
    EXPECT_EQ(player1.fly_out, 0);
    EXPECT_EQ(player2.fly_out, c.two ? 0 : 1);
    EXPECT_EQ(player1.dead, 1);
    EXPECT_EQ(player2.dead, c.two ? 1 : 0);
    for (tship* s : ships) EXPECT_TRUE(s->IsDead());
  }
}

// The pause comes after the tick's scroll step, so scroll_pos is already 2 lower in it.
// wanted_track is cleared first to show that resuming asks for the level's music again.
TEST_F(Loop, PauseWaitsForAFreshPressOfThePauseKey) {
  StartMission(1);
  RunTicks(1);
  wanted_track = 0;
  test::PauseScript pause(host, form(), kPause, [] { return scroll_pos; });
  const int frames = host.frames_presented;
  const int scroll = scroll_pos;
  host.Key(kPause, true);
  RunTicks(1);
  EXPECT_EQ(pause.paused_pumps, 6) << "the held key does not end the pause; the new press does";
  EXPECT_EQ(pause.sampled, scroll - 2);
  EXPECT_EQ(scroll_pos, scroll - 2);
  EXPECT_EQ(host.frames_presented, frames + 2) << "the frame and the one with the word";
  EXPECT_TRUE(form().DXTimer.Enabled);
  EXPECT_TRUE(Menu().States().none());
  EXPECT_EQ(wanted_track, track_space_odd);
  // The key still held from the second press does not pause again.
  RunTicks(3);
  EXPECT_EQ(pause.paused_pumps, 6);
  EXPECT_EQ(scroll_pos, scroll - 8);
}

TEST_F(Loop, QuitAndPauseOnOneTickEnterTheGameOverThenPause) {
  StartMission(1);
  RunTicks(1);
  int state_in_pause = -1;
  int paused_pumps = 0;
  // Pumps with the timer running are not part of the pause. The keys are let go on the second
  // paused pump and the pause key is pressed anew on the third, since a key held from before does
  // not end the wait.
  host.on_pump = [&] {
    if (form().DXTimer.Enabled) return;
    state_in_pause = game_state;
    if (++paused_pumps == 2) host.keys.ReleaseAll();
    if (paused_pumps == 3) host.Key(kPause, true);
  };
  host.Key(kEscape, true);
  host.Key(kPause, true);
  RunTicks(1);
  EXPECT_EQ(state_in_pause, state_game_over);
  EXPECT_EQ(game_state, state_game_over);
  EXPECT_EQ(screen_timer, 5000);
  EXPECT_TRUE(form().DXTimer.Enabled);
}

// Closing the window also ends the wait, and the tick stops there. screen_timer at 41 would reach
// 40 and start the exit flight later in this tick, so fly_out at 0 proves that those steps were
// left out.
TEST_F(Loop, ClosingTheWindowWhilePausedEndsTheTickAndTheProgram) {
  StartMission(1);
  RunTicks(1);
  int paused_pumps = 0;
  host.on_pump = [&] {
    if (!form().DXTimer.Enabled && ++paused_pumps == 2) host.close_requested = true;
  };
  screen_timer = 41;  // this tick would start the exit flight
  host.Key(kPause, true);
  RunTicks(1);
  EXPECT_TRUE(platform::Application.Terminated());
  EXPECT_EQ(paused_pumps, 2);
  EXPECT_EQ(player1.fly_out, 0) << "the rest of the tick does not run";
  const int ticks = tick_count;
  RunTicks(2);
  EXPECT_EQ(tick_count, ticks);
  host.on_pump = nullptr;
  CloseGame();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_FALSE(host.display_open);
}
