/*
 * Checks what the overlay between screens shows: a logo that moves up and down, a plain or scenic
 * background, and texts chosen from the game's state. Each case describes that state as a
 * Situation, which Enter copies into the globals before a single tick runs. The presented frame is
 * then compared with one that Expected draws from a list of lines. Expected uses the back buffer,
 * so it may run only after the tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menu_intro_fixture.h"
#include "platform/trig.h"

using namespace menu_test;

namespace {

// Names the text routine as well as the size: the centred fonts need only a height, while left40
// is drawn from x 0.
enum class Font { centred40, centred80, left40 };
struct Line {
  Font font;
  int y;
  std::string text;
};

// The globals the overlay's texts depend on.
struct Situation {
  // The screen about to start has no default, so each case must name it. The other members
  // describe an ordinary one-player game, and a case sets only what matters to it.
  uint8_t coming;
  uint8_t in_space = 1, space_area = 0, earth_area = 0, two_players = 0, p1_dead = 0, p2_dead = 0, active = 1;
  // threshold is the score to reach for the high score table.
  int32_t p1_score = 0, p2_score = 0, threshold = 1000;
  const char* code = "";
  uint8_t prev = state_menu, superbonus = 0, bonus_lost = 0;
  int32_t kills = 0;
  uint8_t spawned = 0;
};

class IntroTexts : public MenuIntroFixture {
 protected:
  // Writes every member, including the defaults, so nothing set by one case can leak into the
  // next.
  void Enter(const Situation& s) {
    game_state = s.coming;
    in_space = s.in_space;
    space_area = s.space_area;
    earth_area = s.earth_area;
    two_players = s.two_players;
    player1.dead = s.p1_dead;
    player2.dead = s.p2_dead;
    active_player = s.active;
    player1.score = s.p1_score;
    player2.score = s.p2_score;
    // The scores are measured against this entry; reaching it is enough, as the case with a tie
    // shows.
    score_table[19].score = s.threshold;
    code_text = s.code;
    prev_state = s.prev;
    superbonus = s.superbonus;
    bonus_lost = s.bonus_lost;
    bonus_kills = s.kills;
    bonus_spawned = s.spawned;
  }

  // Black, the logo at (220, logo_y) and the lines, drawn by the game's own text routines into
  // the back buffer after the overlay's frame has been presented.
  std::vector<uint16_t> Expected(int logo_y, const std::vector<Line>& lines, bool backdrop = false) {
    // Drawing the background takes one from screen_timer. Putting the value back keeps the
    // comparison from changing the state under test.
    const int32_t timer = screen_timer;
    form().draw_hintergrund(backdrop ? 2 : 0);
    screen_timer = timer;
    // The logo goes on before the texts, since a text may overlap it.
    menu_list->Items[2].DrawPattern(form().DXDraw.BackBuffer(), 220, logo_y, 0);
    for (const Line& l : lines) {
      switch (l.font) {
        case Font::centred40: form().DXPutString3m(l.y, l.text); break;
        case Font::centred80: form().DXPutString2m(l.y, l.text); break;
        case Font::left40: form().DXPutString3(0, l.y, l.text); break;
      }
    }
    return BackBuffer();
  }

  // Counts unequal pixels, so a failure reports one number and not two whole frames. Different
  // sizes give -1, which cannot be mistaken for a match.
  static int Differing(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }
};

// Keeps the table below readable, as nearly all its lines use this font.
constexpr Font M = Font::centred40;

// One frame for each state that selects different texts. Many cases differ from a neighbour in a
// single value, such as a score of 999 against 1000, to pin down the condition involved.
TEST_F(IntroTexts, TextsByComingScreenAndSituation) {
  struct Case {
    const char* what;
    Situation s;
    std::vector<Line> lines;
  };
  // Lines are listed in drawing order. After bonus level 2 the bonus is ten for each kill, so 12
  // give 120, and the total shown is bonus_spawned plus one. That result replaces the usual store
  // or mission room text, and a superbonus replaces the mission room text as well.
  const Case cases[] = {
      {"space mission 3", {.coming = state_level, .in_space = 1, .space_area = 3, .earth_area = 5},
       {{M, 150, "space area 3"}, {M, 300, "get ready player 1"}}},
      {"earth mission 7, player 2 out",
       {.coming = state_level, .in_space = 0, .space_area = 9, .earth_area = 7, .two_players = 1, .p2_dead = 1},
       {{M, 150, "earth area 7"}, {M, 300, "get ready player 1"}, {M, 350, "player 2 is dead"}}},
      {"two players ready, player 1 out",
       {.coming = state_level, .space_area = 10, .two_players = 1, .p1_dead = 1},
       {{M, 150, "space area 10"}, {M, 300, "player 1 is dead"}, {M, 350, "get ready player 2"}}},
      {"one player: nothing of player 2", {.coming = state_level, .space_area = 1, .p2_dead = 1},
       {{M, 150, "space area 1"}, {M, 300, "get ready player 1"}}},
      {"bonus level 1", {.coming = state_bonus1},
       {{M, 200, "bonuslevel"}, {M, 300, "collect the items"}, {M, 350, "avoid any damage"}}},
      {"bonus level 2", {.coming = state_bonus2},
       {{M, 200, "bonuslevel"}, {M, 300, "shoot all enemies"}, {M, 350, "in a wave"}}},
      {"bonus level 3", {.coming = state_bonus3},
       {{M, 200, "bonuslevel"}, {M, 300, "use the triggers"}, {M, 350, "to save transport"}}},
      {"store, player 1", {.coming = state_store, .active = 1},
       {{M, 300, "player 1 is"}, {M, 350, "entering the store"}}},
      {"store, player 2", {.coming = state_store, .two_players = 1, .active = 2},
       {{M, 300, "player 2 is"}, {M, 350, "entering the store"}}},
      {"store, player 1 out", {.coming = state_store, .p1_dead = 1, .active = 1}, {{M, 300, "player 1 is dead"}}},
      {"store, player 2 out", {.coming = state_store, .two_players = 1, .p2_dead = 1, .active = 2},
       {{M, 300, "player 2 is dead"}}},
      {"store after bonus level 2: only its result",
       {.coming = state_store, .active = 1, .kills = 3, .spawned = 4},
       {{M, 250, "you shot "}, {M, 300, "3 of 5 enemies"}, {M, 400, "bonus 30"}}},
      {"menu after a rejected code", {.coming = state_menu, .code = "wrong"}, {{M, 300, "wrong code"}}},
      {"menu otherwise", {.coming = state_menu, .code = "abc"}, {}},
      {"a tie reaches the table", {.coming = state_name_entry, .p1_score = 1000, .threshold = 1000},
       {{M, 200, "you got a highscore"}}},
      {"one short of the table", {.coming = state_name_entry, .p1_score = 999, .threshold = 1000},
       {{M, 200, "sorry no highscore"}}},
      {"player 2's turn",
       {.coming = state_name_entry, .two_players = 1, .active = 2, .p1_score = 0, .p2_score = 5000},
       {{M, 200, "you got a highscore"}}},
      {"player 2 without a two-player game",
       {.coming = state_name_entry, .two_players = 0, .active = 2, .p2_score = 5000},
       {{M, 200, "sorry no highscore"}}},
      {"both players have had their turn",
       {.coming = state_name_entry, .two_players = 1, .active = 3, .p1_score = 5000, .p2_score = 5000},
       {{M, 200, "sorry no highscore"}}},
      {"mission room after a lost bonus level 1",
       {.coming = state_choose, .prev = state_bonus1, .bonus_lost = 1},
       {{M, 400, "sorry no superbonus"}, {M, 200, "entering the"}, {M, 250, "mission room"}}},
      {"superbonus after bonus level 3, two players",
       {.coming = state_choose, .two_players = 1, .prev = state_bonus3, .superbonus = 1, .bonus_lost = 1},
       {{Font::centred80, 150, "superbonus"},
        {Font::left40, 450, "player 1 and 2"},
        {Font::left40, 500, "score: 2000"},
        {Font::left40, 550, "credit: 500"}}},
      {"superbonus after bonus level 1, one player",
       {.coming = state_choose, .prev = state_bonus1, .superbonus = 1},
       {{Font::centred80, 150, "superbonus"},
        {Font::left40, 450, "player 1"},
        {Font::left40, 500, "score: 2000"},
        {Font::left40, 550, "credit: 500"}}},
      {"lost flag after the store is not a lost bonus level",
       {.coming = state_choose, .prev = state_store, .bonus_lost = 1},
       {{M, 200, "entering the"}, {M, 250, "mission room"}}},
      {"after bonus level 2: 12 of 20 sent",
       {.coming = state_choose, .prev = state_bonus2, .superbonus = 1, .kills = 12, .spawned = 20},
       {{M, 250, "you shot "}, {M, 300, "12 of 21 enemies"}, {M, 400, "bonus 120"}}},
      {"a screen without texts", {.coming = state_options}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.s);
    intro_timer = 65;  // 64 once counted down: the logo is at its lowest, y 20
    RunTicks(1);
    ASSERT_EQ(intro_timer, 64);
    // Expected draws without presenting, so host.frame still holds the overlay's picture while
    // both are compared.
    EXPECT_EQ(Differing(host.frame, Expected(20, c.lines)), 0);
  }
  // One of them for a person to look at.
  Enter(cases[23].s);
  intro_timer = 65;
  RunTicks(1);
  SaveFrame("intro_bonus2_result");
  // Rows are picked by position: 1 is the earth mission and 23 above is the result of bonus level
  // 2. Inserting a row before them shifts both.
  Enter(cases[1].s);
  intro_timer = 65;
  RunTicks(1);
  SaveFrame("intro_earth_mission");
}

TEST_F(IntroTexts, EarthBackdropOnlyBackToTheMenuFromItsAttractScreens) {
  struct Case {
    uint8_t coming, prev;
    bool backdrop;
  };
  // The backdrop needs both halves of the condition: the menu coming and one of four screens left.
  // The false rows break one half at a time, such as the menu after state_demo2 or the code screen
  // after the scores.
  const Case cases[] = {
      {state_menu, state_demo, true},     {state_menu, state_scores, true}, {state_menu, state_credits, true},
      {state_menu, state_hints, true},    {state_menu, state_demo2, false}, {state_menu, state_options, false},
      {state_menu, state_code, false},    {state_menu, state_menu, false},  {state_code, state_scores, false},
      {state_tally, state_hints, false}, {state_options, state_demo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "coming " << int(c.coming) << " from " << int(c.prev));
    Enter({.coming = c.coming, .prev = c.prev});
    intro_timer = 65;
    RunTicks(1);
    const std::vector<Line> lines;
    EXPECT_EQ(Differing(host.frame, Expected(20, lines, c.backdrop)), 0);
    // The frame must also differ from the other background. If the two looked the same, the check
    // above would prove nothing.
    EXPECT_NE(Differing(host.frame, Expected(20, lines, !c.backdrop)), 0);
  }
  Enter({.coming = state_menu, .prev = state_scores});
  intro_timer = 65;
  RunTicks(1);
  SaveFrame("intro_back_to_menu");
}

// Runs the countdown from the very first tick, before anything else has changed the state, and
// checks all thirty frames.
TEST_F(IntroTexts, StartUpOverlayIsTheLogoOnBlackForThirtyTicks) {
  ASSERT_EQ(intro_timer, 30);
  ASSERT_EQ(game_state, state_menu);
  for (int t = 29; t >= 0; --t) {
    SCOPED_TRACE(t);
    RunTicks(1);
    ASSERT_EQ(intro_timer, t);
    EXPECT_EQ(menu_idle, 0) << "the menu does not run during the overlay";
    // A full turn is 256 steps and the swing is 10 pixels around y 10. At t = 29 the sine is about
    // 0.65, so the logo stands at 17; at t = 0 it is back at 10.
    const int y = 10 + static_cast<int>(std::nearbyint(10 * platform::TableSin(t)));
    EXPECT_EQ(Differing(host.frame, Expected(y, {})), 0);
    // On the last tick the music does start, so silence is required only before it.
    if (t > 0) {
      EXPECT_TRUE(host.audio.music_opened.empty());
    }
  }
  SaveFrame("intro_start_up");
  // The menu's music starts with the overlay's last tick, and the menu runs from the next.
  EXPECT_EQ(LastTrack(), "01_Dravost.mp3");
  EXPECT_TRUE(host.audio.music_playing);
  RunTicks(1);
  EXPECT_EQ(menu_idle, 1);
}

// The height depends on intro_timer only, after it has been counted down: 193 is drawn as 192,
// three quarters of a turn, where the sine is -1 and y is 0.
TEST_F(IntroTexts, LogoHeightFollowsTheCountdownAlone) {
  struct Case {
    int32_t timer;  // before the tick
    int y;
  };
  // Sine of 64 / 256 of a turn is 1, of 32 about 0.707.
  const Case cases[] = {{65, 20}, {193, 0}, {129, 10}, {33, 17}, {225, 3}, {1, 10}};
  // One screen without texts and one with them, to show that the coming screen has no influence.
  for (uint8_t coming : {state_options, state_bonus1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "timer " << c.timer << " coming " << int(coming));
      Enter({.coming = coming});
      intro_timer = c.timer;
      RunTicks(1);
      EXPECT_TRUE(Shows(host.frame, menu_list->Items[2], 220, c.y));
      // The rows directly below and above must not match, which fixes the height to the pixel.
      EXPECT_FALSE(Shows(host.frame, menu_list->Items[2], 220, c.y + 1));
      EXPECT_FALSE(Shows(host.frame, menu_list->Items[2], 220, c.y - 1));
    }
  }
}

}  // namespace
