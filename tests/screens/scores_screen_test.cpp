#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "random_script.h"
#include "score_screens_fixture.h"
#include "screens/backgrounds.h"

using namespace scores_test;

namespace {

class ScoreScreen : public ScoreScreensFixture {
 protected:
  void Enter(int32_t timer) {
    game_state = state_scores;
    screen_timer = timer;
    intro_timer = 0;
    in_space = 1;
    prev_state = state_menu;
    scroll_pos = 5000;
  }
};

struct Row {
  const char *name, *score, *level, *label;
};

TEST_F(ScoreScreen, TwentyRowsOfNameScoreLevelsAndDifficultyOverTheEarth) {
  // Entries 0 to 3 are hand-made; the rest follow a pattern.
  score_table[0] = Entry(90210, "abcdefghijklmnopqrst", 2, 20);
  score_table[1] = Entry(5000, "", 1, 0);
  score_table[2] = Entry(4000, "r2 d2", 0, 7);
  score_table[3] = Entry(-40, "nobody", 3, 255);  // a difficulty from a foreign file: no label
  std::vector<Row> rows = {{"abcdefghijklmnopqrst", "90210", "level20", "hard"},
                           {"", "5000", "level0", "medium"},
                           {"r2 d2", "4000", "level7", "easy"},
                           {"nobody", "-40", "level255", ""}};
  std::vector<std::string> keep;  // the pattern rows' texts
  keep.reserve(16 * 3);
  for (int i = 4; i < 20; ++i) {
    std::string name = "p";  // appended: GCC 12 warns (falsely) on "p" + a string
    name += std::to_string(i);
    score_table[size_t(i)] = Entry(100 * (20 - i), name, uint8_t(i % 3), uint8_t(i));
    keep.push_back(name);
    keep.push_back(std::to_string(100 * (20 - i)));
    keep.push_back("level" + std::to_string(i));
  }
  const char* labels[3] = {"easy", "medium", "hard"};
  for (int i = 4; i < 20; ++i) {
    const size_t k = size_t(i - 4) * 3;
    rows.push_back({keep[k].c_str(), keep[k + 1].c_str(), keep[k + 2].c_str(), labels[i % 3]});
  }
  rebuild_score_names();
  Enter(1000);
  RunTicks(1);
  EXPECT_EQ(screen_timer, 999);
  EXPECT_EQ(scroll_pos, 4998);
  ASSERT_EQ(game_state, state_scores);

  form().DXDraw.BackBuffer().FillSurface(0);
  draw_earth_backdrop(form());
  form().DXPutString2m(10, "hiscore");
  for (size_t i = 0; i < rows.size(); ++i) {
    const int y = 150 + 20 * int(i);
    form().DXPutString(150, y, rows[i].name);
    form().DXPutString(400, y, rows[i].score);
    form().DXPutString(500, y, rows[i].level);
    form().DXPutString(600, y, rows[i].label);
  }
  EXPECT_EQ(Differing(host.frame, BackBuffer()), 0);

  // The shipped table, for a person to look at.
  form().Lade_scores();
  RunTicks(1);
  SaveFrame("scores_table");
}

TEST_F(ScoreScreen, LeavesToTheMenuOnFireEscapeOrTimeOutWithTheOverlay) {
  struct Case {
    const char* what;
    uint8_t key;  // 0: none
    int32_t timer, scroll;
    int32_t scroll_after;
  };
  const Case cases[] = {
      {"player 1 fires", kP1Fire, 900, 5000, 4998},
      {"player 2 fires", kP2Fire, 900, 5000, 4998},
      {"escape", kEscape, 900, 1, 19200},  // scroll_pos below 0 starts again
      {"the time runs out", 0, 1, 0, 19200},
      {"scroll_pos reaching 0 is kept", 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.timer);
    scroll_pos = c.scroll;
    // Up as well, a state the screen does not act on, to see that all states are cleared.
    if (c.key) host.Key(c.key, true);
    host.Key(kUp, true);
    RunTicks(1);
    if (c.key) host.Key(c.key, false);
    host.Key(kUp, false);
    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(intro_timer, 50);
    EXPECT_EQ(prev_state, state_scores);
    EXPECT_EQ(in_space, 0);
    EXPECT_EQ(screen_timer, 0);
    EXPECT_EQ(scroll_pos, c.scroll_after);
    for (platform::TDXInput* in : {&form().DXInput1, &form().DXInput2, &form().DXInput3})
      EXPECT_TRUE(in->States().none());
  }
  // The overlay runs its 50 ticks over the earth, then the menu.
  const int32_t idle = menu_idle;
  RunTicks(50);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(menu_idle, idle);
  RunTicks(1);
  EXPECT_EQ(menu_idle, idle + 1);
}

TEST_F(ScoreScreen, StaysWithoutAKeyAndWithoutADisplay) {
  Enter(3);
  host.Key(kEnter, true);  // select is no way out here
  RunTicks(2);
  host.Key(kEnter, false);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(screen_timer, 1);
  // Without a display (which stops the timer: the handler is called directly) the time runs on,
  // but nothing is drawn and nobody leaves.
  form().DXDraw.FinalizeDisplay();
  const int frames = host.frames_presented;
  for (int i = 0; i < 3; ++i) form().Game_score();
  EXPECT_EQ(screen_timer, -2);
  EXPECT_EQ(scroll_pos, 5000 - 10);
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(host.frames_presented, frames);
}

class ScoreScreenEffects : public ScoreScreen {
  std::string Ini() override { return "[DRAVOST]\nUse3d=1\nDetail=1\n"; }  // a cloud 1 in 80
};

TEST_F(ScoreScreenEffects, ACloudFallsInSpaceToo) {
  ASSERT_TRUE(use3d);
  Enter(900);
  particles->expire_all();
  particles->update_all();
  ASSERT_EQ(particles->head, nullptr);
  test::rng::Script({{80, 0}, {700, 321}, {2, 1}, {7, 6}});
  RunTicks(1);
  ASSERT_NE(particles->head, nullptr);
  EXPECT_EQ(particles->head->next, nullptr);
  EXPECT_EQ(particles->head->kind, particle_cloud + 6);
  EXPECT_EQ(particles->head->x, 321);
  EXPECT_EQ(particles->head->vx, 0);
  EXPECT_EQ(particles->head->vy, 3);
  // No cloud when the chance fails.
  particles->expire_all();
  particles->update_all();
  test::rng::Script({{80, 1}});
  RunTicks(1);
  EXPECT_EQ(particles->head, nullptr);
}

}  // namespace
