#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score_screens_fixture.h"

using namespace scores_test;

namespace {

class NameEntry : public ScoreScreensFixture {
 protected:
  // As game over hands over: one player whose score beats the whole shipped table.
  void SetUp() override {
    ScoreScreensFixture::SetUp();
    Reset();
  }
  void Reset() {
    intro_timer = 0;
    tick_count = 1000;
    two_players = 0;
    active_player = 1;
    cursor_pos = 0;
    last_key = 43;
    player1.name = {};
    player1.score = 60000;
    player2.score = 0;
    game_state = state_name_entry;
  }

  // Holds a key until the screen takes it (it sounds) or 12 ticks have passed.
  void Press(uint8_t vk) {
    const int before = Plays(wav_menu_move);
    host.Key(vk, true);
    for (int i = 0; i < 12 && Plays(wav_menu_move) == before; ++i) RunTicks(1);
    host.Key(vk, false);
  }
  void Type(const std::string& keys) {
    for (char c : keys) Press(uint8_t(c));
  }
  // Holds Enter until the name is confirmed, at most 12 ticks.
  void Confirm() {
    host.Key(kEnter, true);
    for (int i = 0; i < 12 && game_state == state_name_entry && intro_timer == 0; ++i) RunTicks(1);
    host.Key(kEnter, false);
  }
  // The name entry frame as it should look, drawn by the game's own picture and text routines.
  std::vector<uint16_t> Expected(const std::string& score, const std::string& player, const std::string& name) {
    platform::TDirectDrawSurface& bb = form().DXDraw.BackBuffer();
    bb.FillSurface(0);
    for (int c = 0; c < 10; ++c)
      for (int r = 0; r < 9; ++r) menu_list->Items[3].DrawPattern(bb, 80 * c, 80 * r, 0);
    form().DXPutString3m(50, "your score");
    form().DXPutString3m(100, score);
    form().DXPutString3m(250, player);
    form().DXPutString3m(350, "enter your name");
    choose_list->Items[21].DrawPattern(bb, 150, 400, 0);
    form().DXPutString3m(430, name);
    return BackBuffer();
  }
};

TEST_F(NameEntry, TypingRhythmFirstTickAtOnceOtherKeyAfterFiveHeldKeyEverySix) {
  struct Segment {
    uint8_t key;  // 0: none held
    std::vector<int> cursor;  // cursor_pos after each tick of the segment
  };
  const Segment script[] = {
      {'A', {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}},  // held: taken at once, then every 6 ticks
      {'B', {3, 3, 3, 3, 4}},                          // another key: 5 ticks after the last
      {0, std::vector<int>(12, 4)},
      {'B', {4, 5}},  // the same key again: the guard swallows it once
  };
  for (const Segment& s : script) {
    if (s.key) host.Key(s.key, true);
    for (size_t t = 0; t < s.cursor.size(); ++t) {
      RunTicks(1);
      ASSERT_EQ(cursor_pos, s.cursor[t]) << "key " << int(s.key) << " tick " << t;
    }
    if (s.key) host.Key(s.key, false);
  }
  EXPECT_EQ(player1.name, Name("aaabb"));
  EXPECT_EQ(Plays(wav_menu_move), 5);
}

TEST_F(NameEntry, TypedKeysBecomeTheStoredName) {
  struct Case {
    const char* what;
    std::vector<uint8_t> keys;
    std::array<char, 20> stored;
    const char* shown;
    int sounds;
  };
  const std::vector<uint8_t> many(21, 'Q');
  const Case cases[] = {
      {"a b delete c", {'A', 'B', kDelete, 'C'}, Name("ac"), "ac", 4},
      {"a b backspace: the deleted place is a blank", {'A', 'B', kBack}, Name("a "), "a ", 3},
      {"blanks and digits", {kSpace, 'R', '2', kSpace, 'D', '2'}, Name(" r2 d2"), " r2 d2", 6},
      {"delete on an empty name", {kDelete}, Name(""), "", 0},
      {"the 21st character is refused", many, Name(std::string(20, 'q')), "qqqqqqqqqqqqqqqqqqqq", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    host.audio.plays.clear();
    for (uint8_t k : c.keys) Press(k);
    EXPECT_EQ(Plays(wav_menu_move), c.sounds);
    Confirm();
    EXPECT_EQ(game_state, state_scores);
    EXPECT_EQ(score_table[0].score, 60000);
    EXPECT_EQ(score_table[0].name, c.stored);
    EXPECT_EQ(score_names[0], c.shown);
    EXPECT_EQ(player1.name, Name("")) << "the buffer is cleared";
  }
}

TEST_F(NameEntry, EscapeConfirmsTheNameSoFarAndTheTableFollows) {
  Type("AB");
  host.Key('P', true);  // the pause key's state is dropped on confirming
  host.Key(kEscape, true);
  RunTicks(1);
  host.Key(kEscape, false);
  host.Key('P', false);
  EXPECT_EQ(score_table[0].name, Name("ab"));
  EXPECT_EQ(score_table[1].name, Name("vesna kral"));
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(screen_timer, 600);
  EXPECT_EQ(in_space, 0);
  EXPECT_FALSE(form().DXInput3.Has(platform::TDXInputState(input_button3)));
  // The table's 100-tick overlay, then the table itself with 500 ticks left.
  RunTicks(100);
  EXPECT_EQ(screen_timer, 500);
  RunTicks(1);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(screen_timer, 499);
}

TEST_F(NameEntry, EnterWithNothingTypedStoresAnEmptyName) {
  player1.score = 1000;  // a tie with the last entry reaches the table
  Confirm();
  EXPECT_EQ(score_table[19].score, 1000);
  EXPECT_EQ(score_table[19].name, Name(""));
  EXPECT_EQ(score_names[19], "");
  EXPECT_EQ(score_table[18].score, 2000) << "the former last entry has dropped out";
}

TEST_F(NameEntry, BelowTheTableThereIsNoTypingScreen) {
  player1.score = 999;
  const int frames = host.frames_presented;
  RunTicks(1);
  EXPECT_EQ(host.frames_presented, frames);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(screen_timer, 600);
  EXPECT_EQ(score_table[19].score, 1000);
  // Even without a display the screen ends at once.
  form().DXDraw.FinalizeDisplay();
  game_state = state_name_entry;
  form().edit_name();
  EXPECT_EQ(game_state, state_scores);
}

TEST_F(NameEntry, TheScreenShowsScorePlayerAndNameSoFar) {
  Type("R2 D");
  RunTicks(1);
  EXPECT_EQ(Differing(host.frame, Expected("60000", "player 1", "r2 d")), 0);
  RunTicks(1);
  SaveFrame("name_entry");
}

TEST_F(NameEntry, APlayerKeyTypedIntoTheNameDoesNotLeaveTheTable) {
  // Player 1 fires with J here; typing J must not reach the table as a fresh press.
  Type("JAJ");
  Confirm();
  ASSERT_EQ(game_state, state_scores);
  RunTicks(100 + 5);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(intro_timer, 0);
}

}  // namespace
