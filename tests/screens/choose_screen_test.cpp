/*
 * Checks the mission choice screen by its pictures, its key handling and the state a tick leaves
 * behind. Enter writes the counters, offer and column straight into the globals, Tick or Tap runs
 * the choose handler once, and the tests then compare parts of host.frame with item pictures or
 * read the globals. Values such as anim_frame, level_no or the random seed are set after Enter and
 * just before the tick that uses them. The last test goes through RunTicks instead, to follow the
 * way from the room into the mission's overlay.
 */
#include <gtest/gtest.h>

#include <string>

#include "choose_tally_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "picture_probe.h"
#include "platform/random.h"
#include "play/level_frame.h"

using namespace screens_test;

namespace {

class ChooseScreen : public ChooseFixture {
 protected:
  bool ShowsChoose(int item, int x, int y, int pattern = 0) {
    // The selection marks and the counters are drawn over the columns.
    const int m = 224 * choice_pos;
    // The first two rectangles leave out the 60 by 60 marks, which move 224 pixels per column:
    // with choice_pos 2 they start at x 483 and 694. The last two stay over the space and earth
    // counters. choice_pos is read at the call, so check the picture before the choice moves
    // again.
    return Shows(host.frame, choose_list->Items[item], x, y, pattern,
                 {{35 + m, 370, 95 + m, 430}, {246 + m, 370, 306 + m, 430}, {220, 536, 250, 600}, {445, 536, 475, 600}});
  }
  // Whether the small font shows `text` from (x, y), as DXPutString draws it.
  bool ShowsSmall(int x, int y, const std::string& text) {
    // The first digit is looked for 10 pixels right of x and the next another 10 on, so text at
    // 210 starts at 220. The item index is the character minus '0', so the text must be digits.
    for (size_t i = 0; i < text.size(); ++i)
      if (!Shows(host.frame, sprtext_list->Items[text[i] - '0'], x + 10 * int(i + 1), y)) return false;
    return true;
  }
};

class ChooseWeather : public ChooseFixture {
  std::string Settings() override { return "Use3d=1\nDetail=1\n"; }
};

// Copies the particles from the head of the list, so the result does not change with later
// updates.
std::vector<TParticle> Particles() {
  std::vector<TParticle> out;
  for (TParticle* p = particles->head; p; p = p->next) out.push_back(*p);
  return out;
}

}  // namespace

TEST_F(ChooseScreen, ColumnPicturesByState) {
  struct Case {
    const char* what;
    uint8_t s, e, offer, space;
    int space_items[3], earth_items[3], bonus_items[3];  // at y 240, 330 and 500
  };
  // An open area column ends in item 1, a waiting one in 2 and a finished one in 0. The last bonus
  // picture is 20 without an offer, else 17 plus the level number mod 3: with earth last chosen
  // and E = 5 that is 17 + 2 = 19.
  const Case cases[] = {
      {"a new game", 0, 0, 0, 1, {3, 9, 1}, {6, 12, 2}, {8, 14, 20}},
      {"both open, bonus kind 0 in space", 3, 1, 1, 1, {3, 9, 1}, {5, 11, 1}, {7, 13, 17}},
      {"space waits, bonus kind 1 on earth", 8, 1, 1, 0, {4, 10, 2}, {5, 11, 1}, {7, 13, 18}},
      {"space finished, bonus kind 2 on earth", 10, 5, 1, 0, {4, 10, 0}, {5, 11, 1}, {7, 13, 19}},
      {"earth finished", 9, 10, 0, 1, {3, 9, 1}, {6, 12, 0}, {8, 14, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.s, c.e, c.offer, 1, c.space);
    Tick();
    const int ys[3] = {240, 330, 500};
    for (int row = 0; row < 3; ++row) {
      EXPECT_TRUE(ShowsChoose(c.space_items[row], 100, ys[row])) << "space, row " << row;
      EXPECT_TRUE(ShowsChoose(c.earth_items[row], 325, ys[row])) << "earth, row " << row;
      EXPECT_TRUE(ShowsChoose(c.bonus_items[row], 550, ys[row])) << "bonus, row " << row;
    }
    SaveFrame("choose_columns_" + std::to_string(&c - cases));
  }
}

// Under an unfinished area stand its counter and, below it, what is left of 10: S = 3 gives 3 and
// 7. Column 2 moves both marks by 2 x 224 = 448.
TEST_F(ChooseScreen, TitleMarksAndCounters) {
  Enter(3, 10, 0, 2, 1);
  anim_frame = 5;
  Tick();
  EXPECT_TRUE(Shows(host.frame, menu_list->Items[2], 220, 10));
  EXPECT_TRUE(Shows(host.frame, choose_list->Items[15], 35 + 448, 370, 5));
  EXPECT_TRUE(Shows(host.frame, choose_list->Items[16], 246 + 448, 370, 5));
  EXPECT_TRUE(ShowsSmall(210, 536, "3"));
  EXPECT_TRUE(ShowsSmall(210, 552, "7"));
  EXPECT_FALSE(ShowsSmall(435, 536, "10")) << "no counters under a finished area";
  EXPECT_FALSE(ShowsSmall(435, 552, "0"));
  SaveFrame("choose_bonus_selected");

  Enter(0, 9, 0, 0, 1);
  anim_frame = 2;
  Tick();
  EXPECT_TRUE(ShowsSmall(210, 536, "0"));
  EXPECT_TRUE(ShowsSmall(210, 552, "10"));
  EXPECT_TRUE(ShowsSmall(435, 536, "9"));
  EXPECT_TRUE(ShowsSmall(435, 552, "1"));
  EXPECT_TRUE(Shows(host.frame, choose_list->Items[15], 35, 370, 2));
  EXPECT_FALSE(Shows(host.frame, choose_list->Items[15], 35, 370, 5));
}

TEST_F(ChooseScreen, MovingWrapsAroundTheThreeColumns) {
  struct Case {
    int32_t from;
    uint8_t key;
    int32_t to;
  };
  const Case cases[] = {
      {0, kRight, 1}, {1, kRight, 2}, {2, kRight, 0}, {0, kLeft, 2}, {2, kLeft, 1}, {1, kLeft, 0},
      {0, kP1Right, 1}, {0, kP2Right, 1}, {0, kP1Left, 2}, {0, kP2Left, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << int(c.key));
    Enter(1, 0, 0, c.from);
    const int moves = Plays(wav_menu_move);
    Tap(c.key);
    EXPECT_EQ(choice_pos, c.to);
    EXPECT_EQ(Plays(wav_menu_move), moves + 1);
    EXPECT_EQ(game_state, state_choose);
  }
}

TEST_F(ChooseScreen, AHeldKeyActsOnceOnEveryComponent) {
  Enter(1, 0);
  // Right held on all three components at once: one move, and none while they stay held.
  for (uint8_t key : {kRight, kP1Right, kP2Right}) host.Key(key, true);
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(choice_pos, 1);
  for (uint8_t key : {kRight, kP1Right, kP2Right}) host.Key(key, false);
  // Lets the handler see the keys up, so that the tap after it is a new press.
  Tick();
  Tap(kP2Right);
  EXPECT_EQ(choice_pos, 2);
}

TEST_F(ChooseScreen, TheHeldChooseKeyDoesNotStartAColumnItMovesOnto) {
  // S = 2: space and earth are open; the choice starts on the closed bonus column.
  Enter(2, 0, 0, 2, 1);
  // Enter goes down on the closed column and stays down while the choice wraps from 2 to 0 and
  // goes on to 1. Both of those are open, so a press that still counted would start a mission
  // there.
  host.Key(kEnter, true);
  Tick();
  EXPECT_EQ(game_state, state_choose);
  Tap(kRight);
  EXPECT_EQ(choice_pos, 0);
  Tap(kRight);
  EXPECT_EQ(choice_pos, 1);
  Tick();
  EXPECT_EQ(game_state, state_choose) << "the choose state was removed and must be pressed again";
  host.Key(kEnter, false);
  Tick();
  Tap(kEnter);
  EXPECT_EQ(game_state, state_level);
  EXPECT_EQ(earth_area, 1);
}

TEST_F(ChooseScreen, LevelNumberFollowsTheAreaOfInSpaceAtTheEndOfEveryTick) {
  struct Case {
    uint8_t s, e, space, level;
  };
  for (const Case& c : {Case{4, 2, 1, 4}, Case{4, 2, 0, 2}, Case{10, 0, 1, 10}, Case{0, 0, 0, 0}}) {
    Enter(c.s, c.e, 0, 0, c.space);
    // Enter has already set the right number, so it is spoiled here to make the tick work it out
    // again.
    level_no = 99;
    Tick();
    EXPECT_EQ(level_no, c.level) << int(c.s) << " " << int(c.e) << " " << int(c.space);
  }
}

TEST_F(ChooseScreen, AClosedAreaChosenDecidesTheBonusKind) {
  // On earth with E = 0 the offer is kind 0; pointing at the closed space column (S = 5)
  // makes level_no 5, kind 2.
  Enter(5, 0, 1, 0, 0);
  Tick();
  EXPECT_TRUE(ShowsChoose(17, 550, 500));
  Tap(kEnter);
  EXPECT_EQ(level_no, 5);
  // The tap's tick sets level_no at its end, so the picture of kind 2 is looked for one tick
  // later. Left then wraps from column 0 to the bonus column, where 5 mod 3 = 2 starts bonus level
  // three.
  Tick();
  EXPECT_TRUE(ShowsChoose(19, 550, 500));
  Tap(kLeft);
  Tap(kEnter);
  EXPECT_EQ(game_state, state_bonus3);
}

TEST_F(ChooseWeather, LavaThenSpaceParticlesFallFromAboveTheScreen) {
  ASSERT_TRUE(use3d);
  // The draws of a try: chance, x, speed, kind, then the particle's own age.
  uint32_t seed = 0;
  // Looks for a seed with which two tries in a row succeed, about one in 80 x 80 = 6400. After a
  // hit, four more draws are used up before the next chance draw. The break skips ++seed, so seed
  // keeps the value that passed.
  for (;; ++seed) {
    platform::RandSeed = seed;
    if (platform::RandomBelow(80) != 0) continue;
    platform::RandomBelow(700);
    platform::RandomBelow(2);
    platform::RandomBelow(7);
    platform::RandomBelow(5);
    if (platform::RandomBelow(80) == 0) break;
  }
  // Replays the same draws in the same order to record them: first lava, kinds 28 to 34, then
  // space, kinds 20 to 26. The draws whose results are dropped must stay, or the later values
  // shift.
  platform::RandSeed = seed;
  platform::RandomBelow(80);
  const int32_t x1 = platform::RandomBelow(700);
  const int32_t vy1 = 2 + platform::RandomBelow(2);
  const int32_t k1 = 28 + platform::RandomBelow(7);
  platform::RandomBelow(5);
  platform::RandomBelow(80);
  const int32_t x2 = platform::RandomBelow(700);
  const int32_t vy2 = 2 + platform::RandomBelow(2);
  const int32_t k2 = 20 + platform::RandomBelow(7);

  // Expired particles leave the list at the next update, so both calls are needed to start from an
  // empty list.
  particles->expire_all();
  particles->update_all();
  platform::RandSeed = seed;
  emit_space_weather(80);
  const std::vector<TParticle> got = Particles();  // newest first
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].kind, k1);
  EXPECT_EQ(got[1].x, x1);
  EXPECT_EQ(got[1].y, -100);
  EXPECT_EQ(got[1].vx, 0);
  EXPECT_EQ(got[1].vy, vy1);
  EXPECT_EQ(got[0].kind, k2);
  EXPECT_EQ(got[0].x, x2);
  EXPECT_EQ(got[0].vy, vy2);

  // The mission room tries at 1 in 100 - 20 x detail, here 80, on earth as in space.
  particles->expire_all();
  particles->update_all();
  Enter(3, 2, 0, 0, 0);
  platform::RandSeed = seed;
  Tick();
  EXPECT_EQ(particles->Count(), 2);
}

TEST_F(ChooseScreen, TheTickRunsTheMissionRoomAndThenTheOverlayOfTheMission) {
  Enter(2, 0, 0, 1, 1);
  RunTicks(1);
  EXPECT_EQ(level_no, 2);
  EXPECT_TRUE(ShowsChoose(5, 325, 240));
  host.Key(kEnter, true);
  host.Key(kEnter, false);
  RunTicks(1);
  ASSERT_EQ(game_state, state_level);
  // The tick that starts the mission leaves the whole 100 on the timer, and the next 100 ticks
  // count it down. scroll_pos is still at its starting value after them.
  EXPECT_EQ(intro_timer, 100);
  RunTicks(100);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(scroll_pos, 19200) << "the level starts after the overlay";
}
