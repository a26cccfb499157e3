/*
 * Plays name entry from the moment a game ends and checks who gets to type, in which order, and
 * what reaches the score table. Start puts the shared globals into the state a finished game
 * leaves, Type and Confirm press keys while ticks run, and the checks read the globals, the table
 * and the presented frame. Turns are separated by a countdown in intro_timer, so it has to run out
 * before a second player's keys are sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score_screens_fixture.h"
#include "screens/name_turn.h"

using namespace scores_test;

namespace {

class NameTurns : public ScoreScreensFixture {
 protected:
  // As game over hands over; the shipped table's last score is 1000.
  void Start(uint8_t players, int32_t p1, int32_t p2) {
    two_players = players;
    active_player = 1;
    cursor_pos = 0;
    last_key = 43;
    player1.name = {};
    player1.score = p1;
    player2.score = p2;
    game_state = state_name_entry;
    intro_timer = 0;
    tick_count = 1000;
  }
  void Type(const std::string& keys) {
    for (char c : keys) {
      // The key stays down until a sound is played, the sign that the letter was taken, and is
      // released before the next one. The limit of 12 ticks ends the wait when no sound comes.
      const size_t before = host.audio.plays.size();
      host.Key(uint8_t(c), true);
      for (int i = 0; i < 12 && host.audio.plays.size() == before; ++i) RunTicks(1);
      host.Key(uint8_t(c), false);
    }
  }
  void Confirm() {
    host.Key(kEnter, true);
    // A countdown that starts is the sign of a confirmed name. It must be 0 on entry: otherwise
    // the loop runs no tick and Enter is released unseen.
    for (int i = 0; i < 12 && intro_timer == 0; ++i) RunTicks(1);
    host.Key(kEnter, false);
  }
  // The frame of the overlay's first tick before the typing screen, from a countdown of `timer`.
  std::vector<uint16_t> OverlayFrame(int32_t timer) {
    intro_timer = timer;
    RunTicks(1);
    return host.frame;
  }
};

TEST_F(NameTurns, WhoTypesNext) {
  struct Case {
    uint8_t players, active;
    int32_t p1, p2;
    uint8_t turn;
  };
  // 1000 equals the last score of the table and still qualifies, 999 does not. With active player
  // 2, player 1's 5000 no longer matters, and active player 3 means both turns are over.
  const Case cases[] = {
      {0, 1, 1000, 0, 1},    {0, 1, 999, 5000, 0},  // player 2 takes no part in a one-player game
      {1, 1, 1000, 5000, 1}, {1, 1, 999, 1000, 2},  // player 1 short: player 2 if qualifying
      {1, 1, 999, 999, 0},   {1, 2, 5000, 1000, 2}, {1, 2, 5000, 999, 0},
      {1, 3, 5000, 5000, 0}, {0, 2, 5000, 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "players " << int(c.players) << " active " << int(c.active) << " scores "
                                    << c.p1 << ", " << c.p2);
    Start(c.players, c.p1, c.p2);
    // Start sets active_player to 1, so the case's own value has to be written after it.
    active_player = c.active;
    EXPECT_EQ(player_with_turn(), c.turn);
    EXPECT_EQ(active_player_has_turn(), c.turn != 0);
  }
}

TEST_F(NameTurns, BothPlayersTakeTurnsWithTheOverlayBetween) {
  Start(1, 90000, 80000);
  Type("ONE");
  EXPECT_EQ(active_player, 1);
  host.Key(kP1Fire, true);  // a held player key: all states go at the hand-over
  Confirm();
  host.Key(kP1Fire, false);
  EXPECT_EQ(game_state, state_name_entry);
  EXPECT_EQ(active_player, 2);
  EXPECT_EQ(intro_timer, 150);
  EXPECT_EQ(cursor_pos, 0);
  EXPECT_EQ(player1.name, Name(""));
  for (platform::TDXInput* in : {&form().DXInput1, &form().DXInput2, &form().DXInput3})
    EXPECT_TRUE(in->States().none());
  // The typed capitals are stored in lower case, and the levels byte is the sum of both area
  // counters.
  EXPECT_EQ(score_table[0], Entry(90000, "one", difficulty, uint8_t(space_area + earth_area)));

  RunTicks(150);
  ASSERT_EQ(intro_timer, 0);
  RunTicks(1);
  SaveFrame("name_entry_player2");
  Type("TWO");
  EXPECT_EQ(player1.name, Name("two")) << "player 2 types into the emptied buffer";
  Confirm();
  EXPECT_EQ(active_player, 3);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(screen_timer, 600);
  EXPECT_EQ(score_table[0].name, Name("one"));
  EXPECT_EQ(score_table[1].score, 80000);
  EXPECT_EQ(score_table[1].name, Name("two"));
}

TEST_F(NameTurns, PlayerTwoBelowTheTableGetsNoTurnAfterPlayerOne) {
  Start(1, 90000, 999);
  Confirm();
  ASSERT_EQ(intro_timer, 150);
  // The countdown reaches 0 on the last of these ticks while the state is still name entry. The
  // tick after it finds nobody left with a turn and moves on to the table.
  RunTicks(150);
  EXPECT_EQ(game_state, state_name_entry);
  RunTicks(1);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(screen_timer, 600);
  EXPECT_EQ(score_table[0].score, 90000);
  EXPECT_EQ(score_table[19].score, 2000) << "only player 1's entry went in";
}

TEST_F(NameTurns, PlayerTwoQualifyingAfterAPlayerOneWhoDidNotTypesAndTheOverlaySaysSo) {
  // The overlay's message: the same as for a qualifying single player, not the one for a miss.
  Start(0, 1000, 0);
  const std::vector<uint16_t> got_one = OverlayFrame(65);
  Start(0, 999, 0);
  const std::vector<uint16_t> missed = OverlayFrame(65);
  // The two messages must differ, or the comparison with got_one below would prove nothing.
  ASSERT_NE(Differing(got_one, missed), 0);
  Start(1, 999, 3000);
  EXPECT_EQ(Differing(OverlayFrame(65), got_one), 0);
  SaveFrame("name_entry_overlay");

  // OverlayFrame has already run a tick on this state, so the turn is set up afresh with no
  // countdown.
  Start(1, 999, 3000);
  RunTicks(1);
  EXPECT_EQ(game_state, state_name_entry);
  EXPECT_EQ(active_player, 2);
  // The expected screen is built by hand on the back buffer, in drawing order: 10 by 9 tiles of 80
  // pixels that cover the whole screen, then the texts, then the picture on top.
  EXPECT_EQ(Differing(host.frame, [&] {
              platform::TDirectDrawSurface& bb = form().DXDraw.BackBuffer();
              bb.FillSurface(0);
              for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 9; ++r) menu_list->Items[3].DrawPattern(bb, 80 * c, 80 * r, 0);
              form().DXPutString3m(50, "your score");
              form().DXPutString3m(100, "3000");
              form().DXPutString3m(250, "player 2");
              form().DXPutString3m(350, "enter your name");
              choose_list->Items[21].DrawPattern(bb, 150, 400, 0);
              return BackBuffer();
            }()),
            0);
  Type("P2");
  Confirm();
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(intro_timer, 100);
  // Above the 3000 of the shipped table; player 1's 999 went nowhere.
  EXPECT_EQ(score_table[17].score, 3000);
  EXPECT_EQ(score_table[17].name, Name("p2"));
  // The shipped 3000 slid from place 17 to 18 and the 2000 from 18 to 19, which pushed the 1000
  // off the end.
  EXPECT_EQ(score_table[18].name, Name("zora"));
  EXPECT_EQ(score_table[19].score, 2000);
}

}  // namespace
