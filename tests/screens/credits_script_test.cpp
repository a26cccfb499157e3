/*
 * Runs the credits from start to time-out and checks when each line appears, what it says and how
 * it moves. The clock starts at 1500 and falls by 1 a tick, so a line due at clock value T starts
 * on tick 1500 - T. The first test records lines as they appear and compares them with the tables;
 * the second follows one line until it is freed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "closing_fixture.h"
#include "play/text_sprite.h"

using namespace closing_test;

namespace {

class CreditsScript : public ClosingFixture {
 protected:
  void Enter(uint8_t space) {
    form().clear_spriteengine();
    screen_timer = 1500;
    scroll_pos = 9000;
    in_space = space;
    game_state = state_credits;
  }
};

struct Started {
  int32_t timer;
  int tick;
  // Holding the sprite keeps its address from being reused, which would make a later line look
  // already seen.
  std::shared_ptr<TText> line;
};

// The script's times; the lines it names exactly (the others are the team's own wording).
constexpr int32_t kTimes[] = {1459, 1399, 1349, 1299, 1099, 1079, 1029, 1009, 959, 939, 889, 869,
                              749,  729,  709,  689,  669,  649,  629,  609,  409, 389, 309};
const std::map<int32_t, std::string> kFixed = {
    {1459, "dravost"},      {1399, "developed by"},    {1299, "<>"},     {1099, "coding:"},
    {1029, "grafix:"},      {959, "soundtrack:"},      {889, "level design:"}, {749, "thanx to"},
    {649, "forum members of"}, {409, "visit us at"},  {309, "enjoy the game"},
};

TEST_F(CreditsScript, EachLineStartsAtItsTimeAtTheBottomAndTheScreenEndsAtZero) {
  Enter(0);
  std::vector<Started> started;
  std::set<TText*> seen;
  for (int tick = 1; tick <= 1500; ++tick) {
    // Tested before the tick, so the screen must still be running after 1499 ticks and may leave
    // only on the 1500th.
    ASSERT_EQ(game_state, state_credits) << "tick " << tick;
    RunTicks(1);
    if (tick == 760) SaveFrame("credits_earth_lines");
    for (const auto& t : All<TText>()) {
      if (seen.insert(t.get()).second) started.push_back({screen_timer, tick, t});
    }
  }
  EXPECT_EQ(game_state, state_menu) << "the time-out comes on the tick the clock reaches 0";
  EXPECT_EQ(screen_timer, 0);

  // Has to stop the test on a mismatch, since the loop below indexes kTimes by the position in
  // started.
  ASSERT_EQ(started.size(), std::size(kTimes));
  EXPECT_EQ(started.front().tick, 41);
  std::map<int32_t, std::string> text;
  for (size_t i = 0; i < started.size(); ++i) {
    const Started& s = started[i];
    SCOPED_TRACE(s.timer);
    EXPECT_EQ(s.timer, kTimes[i]);
    text[s.timer] = s.line->text;
    const auto fixed = kFixed.find(s.timer);
    if (fixed != kFixed.end()) {
      EXPECT_EQ(s.line->text, fixed->second);
    }
    EXPECT_EQ(s.line->vx, 0);
    EXPECT_EQ(s.line->vy, -2);
    EXPECT_EQ(s.line->X, 1);
  }
  // The makers: the coder also designed the levels, the artist made the soundtrack.
  EXPECT_EQ(text[1079], text[869]);
  EXPECT_EQ(text[1009], text[939]);
  for (const auto& [timer, line] : text) {
    if (line == "<>") continue;
    SCOPED_TRACE(line);
    EXPECT_FALSE(line.empty());
    // Cell n starts at 1 + 40 * n: the 18th covers 721 to 760, and a 19th would reach to 800, one
    // past the last column.
    EXPECT_LE(line.size(), 18u) << "from x 1 the 19th cell would leave the screen";
    for (char c : line) {
      const bool drawable = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == ':';
      EXPECT_TRUE(drawable) << "'" << c << "' has no glyph of its own in the 40-pixel font";
    }
  }
}

TEST_F(CreditsScript, ALineRisesTwoPixelsATickAndGoesOnItsThreeHundredAndFirstMove) {
  Enter(1);
  RunTicks(41);
  const std::vector<std::shared_ptr<TText>> lines = All<TText>();
  ASSERT_EQ(lines.size(), 1u);
  const std::shared_ptr<TText> first = lines[0];
  EXPECT_EQ(first->Y, 590) << "started after this tick's moves";
  RunTicks(1);
  EXPECT_EQ(first->Y, 588);
  // The first letters, left of the front layer's tiles at this scroll position.
  EXPECT_TRUE(ShowsMiddle(1, 588, "dra")) << "drawn from the next frame on";
  RunTicks(299);
  SaveFrame("credits_space");
  // That makes 300 moves of 2 pixels, from 590 down to -10, with the line still alive.
  EXPECT_EQ(first->Y, -10);
  EXPECT_FALSE(first->IsDead());
  EXPECT_EQ(All<TText>().front(), first);
  RunTicks(1);
  // Later lines have started by now, so the list is not empty and its front is the next oldest.
  EXPECT_NE(All<TText>().front(), first) << "marked dead on its 301st move and freed in the same tick";
}

}  // namespace
