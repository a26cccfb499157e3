/*
 * Drives the store through key presses and single ticks, then checks the players' records, the
 * game state, the sounds played and the presented frame. The store has 14 rows, 0 to 13, the last
 * being the way out, and it acts for the player given by active_player. StoreFixture starts every
 * test as a one-player visit on row 0 without credit, so a test sets just what it needs before its
 * tick. Pictures are checked by their number and position, purchases by the level, credit and
 * delay they leave behind.
 */
#include <gtest/gtest.h>

#include "platform/surface.h"
#include "screens/store_table.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

class Store : public StoreFixture {};

}  // namespace

// With player 1 out, the turn passes to player 2 within the tick; with both out, the same tick
// goes on to state_choose. The overlay of 100 ticks starts only when the turn or the state
// changes.
TEST_F(Store, TheTurnCheckSkipsAPlayerOutOfPlay) {
  struct Case {
    const char* what;
    uint8_t two, active, dead1, dead2;
    uint8_t active_after, state_after;
    int32_t intro_after;
  };
  const Case cases[] = {
      {"one player on", 0, 1, 0, 0, 1, state_store, 0},
      {"two players, player 1 on", 1, 1, 0, 1, 1, state_store, 0},
      {"player 1 out: player 2's turn", 1, 1, 1, 0, 2, state_store, 100},
      {"player 2 out on its turn: the mission choice", 1, 2, 0, 1, 2, state_choose, 100},
      {"both out: straight on to the mission choice", 1, 1, 1, 1, 2, state_choose, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    two_players = c.two;
    active_player = c.active;
    player1.dead = c.dead1;
    player2.dead = c.dead2;
    game_state = state_store;
    intro_timer = 0;
    // Set so that the clearing can be seen: it must be 0 after the tick even when nobody is
    // skipped.
    bonus_spawned = 1;
    const int32_t scroll = scroll_pos;
    RunTicks(1);
    EXPECT_EQ(active_player, c.active_after);
    EXPECT_EQ(game_state, c.state_after);
    EXPECT_EQ(intro_timer, c.intro_after);
    EXPECT_EQ(bonus_spawned, 0);
    // The rest of the tick runs all the same: the frame of the player whose turn it is now.
    EXPECT_EQ(scroll_pos, scroll - 2);
    EXPECT_TRUE(Shows(c.active_after == 1 ? 57 : 58, 0, 0));
  }
}

// When player 1 of two leaves, the state stays state_store and only the turn changes: the cursor
// returns to 0 and choice_pos keeps its 2. The leave that ends the store sets choice_pos to 0.
TEST_F(Store, LeavingGoesToPlayer2ThenToTheMissionChoice) {
  two_players = 1;
  cursor_pos = 13;
  Press(kEnter);
  EXPECT_EQ(game_state, state_store);
  EXPECT_EQ(active_player, 2);
  EXPECT_EQ(cursor_pos, 0);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(prev_state, state_store);
  EXPECT_EQ(choice_pos, 2);

  RunTicks(100);  // player 2's overlay
  ASSERT_EQ(intro_timer, 0);
  // The first leave already put state_store here; another value lets the second leave be seen to
  // set it.
  prev_state = state_tally;
  cursor_pos = 13;
  Press(kP2Fire);
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(active_player, 2);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(choice_pos, 0);
  EXPECT_EQ(prev_state, state_store);
}

TEST_F(Store, OnePlayerLeavesToTheMissionChoice) {
  cursor_pos = 13;
  Press(kP1Fire);
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(active_player, 1);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(choice_pos, 0);
  EXPECT_EQ(prev_state, state_store);
}

// Player 1's leave hands over the turn even though player 2 is dead. The turn check does not act
// during the overlay, so the skip comes in the first tick after those 100, and state_choose then
// starts an overlay of its own.
TEST_F(Store, Player2OutOfPlayIsSkippedAfterPlayer1Leaves) {
  two_players = 1;
  player2.dead = 1;
  player2.credit = 5000;
  cursor_pos = 13;
  Press(kEnter);
  ASSERT_EQ(active_player, 2);
  ASSERT_EQ(game_state, state_store);
  RunTicks(100);  // player 2's overlay
  ASSERT_EQ(intro_timer, 0);
  EXPECT_EQ(game_state, state_store);
  RunTicks(1);
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(intro_timer, 100);
  EXPECT_EQ(player2.credit, 5000);
}

TEST_F(Store, TheCursorWrapsAndEveryMoveSounds) {
  struct Case {
    const char* what;
    uint8_t active;
    int32_t from;
    uint8_t key;
    int32_t to;
  };
  const Case cases[] = {
      {"menu up from the top", 1, 0, kUp, 13},
      {"menu down from the bottom", 1, 13, kDown, 0},
      {"menu down", 1, 4, kDown, 5},
      {"player 1 up from the top", 1, 0, kP1Up, 13},
      {"player 1 down from the bottom", 1, 13, kP1Down, 0},
      {"player 2's keys on player 1's turn", 1, 5, kP2Down, 5},
      {"player 2 up from the top on its turn", 2, 0, kP2Up, 13},
      {"player 2 down on its turn", 2, 13, kP2Down, 0},
      {"player 1's keys on player 2's turn", 2, 5, kP1Up, 5},
      {"menu keys on player 2's turn", 2, 7, kUp, 6},
  };
  two_players = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    active_player = c.active;
    cursor_pos = c.from;
    // Counted before the press, since the plays of earlier cases are still in the list.
    const int moves = Plays(wav_menu_move);
    Press(c.key);
    EXPECT_EQ(cursor_pos, c.to);
    EXPECT_EQ(Plays(wav_menu_move) - moves, c.from == c.to ? 0 : 1);
  }
  // A held key moves once.
  active_player = 1;
  cursor_pos = 3;
  // Over three ticks the cursor goes from 3 to 4, not to 6: only the key going down counts.
  host.Key(kDown, true);
  RunTicks(3);
  host.Key(kDown, false);
  EXPECT_EQ(cursor_pos, 4);
}

// A weapon level of 2 afterwards marks a purchase, and the expected credit and fire_delay follow
// from it: 4500 less, and 44 in place of 48. The player whose turn it is not must keep all three.
// Credit 4499 is one short of the price, rank 1 one short of the rank.
TEST_F(Store, EachPlayerBuysWithOwnCreditAndRank) {
  struct Case {
    const char* what;
    uint8_t active, key;
    int32_t credit1, credit2;
    uint8_t rank1, rank2;
    uint8_t weapon1, weapon2;  // after the press, from level 1
  };
  // The second weapon level: 4500 at rank 2 or above.
  const Case cases[] = {
      {"player 1 with the menu key", 1, kEnter, 4500, 0, 2, 0, 2, 1},
      {"player 1 with its fire key", 1, kP1Fire, 4500, 0, 2, 0, 2, 1},
      {"player 2's fire key on player 1's turn", 1, kP2Fire, 4500, 4500, 2, 2, 1, 1},
      {"player 2 poor while player 1 is rich", 2, kEnter, 9999, 4499, 6, 6, 1, 1},
      {"player 2 low while player 1 is high", 2, kP2Fire, 9999, 9999, 6, 1, 1, 1},
      {"player 2 with its own credit", 2, kP2Fire, 0, 4500, 0, 2, 1, 2},
  };
  two_players = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player1 = Player(c.credit1, c.rank1);
    player2 = Player(c.credit2, c.rank2);
    player1.weapon = player2.weapon = 1;
    active_player = c.active;
    cursor_pos = 2;
    Press(c.key);
    EXPECT_EQ(player1.weapon, c.weapon1);
    EXPECT_EQ(player2.weapon, c.weapon2);
    EXPECT_EQ(player1.credit, c.credit1 - (c.weapon1 == 2 ? 4500 : 0));
    EXPECT_EQ(player2.credit, c.credit2 - (c.weapon2 == 2 ? 4500 : 0));
    EXPECT_EQ(player1.fire_delay, c.weapon1 == 2 ? 44 : 48);
    EXPECT_EQ(player2.fire_delay, c.weapon2 == 2 ? 44 : 48);
  }
}

TEST_F(Store, AMoveAndAChoiceInOneTickBuyTheNewRow) {
  // Armour (row 1) costs 550; the weapon below it 1700 at level 0.
  player1.credit = 1700;
  // The move has to be handled before the choice. The other way round the armour would be bought,
  // leaving 1150 credit and the weapon at 0.
  cursor_pos = 1;
  Press({kDown, kEnter});
  EXPECT_EQ(cursor_pos, 2);
  EXPECT_EQ(player1.armor, 0);
  EXPECT_EQ(player1.weapon, 1);
  EXPECT_EQ(player1.credit, 0);
  // Up from row 0 onto the leave row, and chosen at once: the store is left.
  cursor_pos = 0;
  Press({kUp, kEnter});
  EXPECT_EQ(cursor_pos, 13);
  EXPECT_EQ(game_state, state_choose);
}

// 499 is one short: the next test shows row 0 as buyable with 500. A refusal still plays the
// select sound once. Credit -20 shows picture 94 even at the cap, where 99999 shows neither
// picture.
TEST_F(Store, RefusedPurchasesChangeNothingButSoundAndShowWhy) {
  struct Case {
    const char* what;
    int32_t row, credit;
    uint8_t rank, level;
    bool poor, low;  // pictures 94 and 106 + minimum rank
    uint8_t min_rank;
  };
  const Case cases[] = {
      {"too poor", 0, 499, 6, 0, true, false, 0},
      {"rank needed", 5, 99999, 1, 1, false, true, 2},
      {"too poor and rank needed", 9, 100, 0, 1, true, true, 4},
      {"at its cap", 7, 99999, 0, 1, false, false, 0},
      {"negative credit at the cap", 10, -20, 0, 3, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player1 = Player(c.credit, c.rank);
    // The table row holds a pointer to the player field it stands for, so one loop can set and
    // check the level of any row used here.
    uint8_t TPlayerRec::*field = store_table[size_t(c.row)].field;
    player1.*field = c.level;
    const TPlayerRec before = player1;
    cursor_pos = c.row;
    const int selects = Plays(wav_menu_select);
    Press(kEnter);
    EXPECT_EQ(Plays(wav_menu_select) - selects, 1);
    EXPECT_EQ(player1.*field, c.level);
    EXPECT_EQ(player1.credit, before.credit);
    EXPECT_EQ(player1.rank, before.rank);
    EXPECT_EQ(game_state, state_store);
    EXPECT_EQ(Shows(94, 400, 520), c.poor);
    // Rank and minimum rank pictures share numbers: 106 is rank 6 at x 0 but minimum rank 0 at x
    // 200, so the position tells them apart. Row 5 at level 1 needs rank 2, hence picture 108.
    EXPECT_EQ(Shows(106 + c.min_rank, 200, 520), c.low);
    EXPECT_TRUE(Shows(100 + c.rank, 0, 520));
    EXPECT_FALSE(Shows(98, 560, 500, anim_frame));
    EXPECT_FALSE(Shows(97, 560, 500, anim_frame));
  }
}

TEST_F(Store, MarksForABuyableRowAndTheLeaveRow) {
  player1 = Player(500, 3);
  RunTicks(1);
  EXPECT_TRUE(Shows(98, 560, 500, anim_frame));
  EXPECT_FALSE(Shows(97, 560, 500, anim_frame));
  EXPECT_FALSE(Shows(94, 400, 520));
  EXPECT_TRUE(Shows(103, 0, 520));
  EXPECT_TRUE(Shows(99, 560, 400));
  cursor_pos = 13;
  RunTicks(1);
  EXPECT_TRUE(Shows(97, 560, 500, anim_frame));
  EXPECT_FALSE(Shows(98, 560, 500, anim_frame));
  EXPECT_TRUE(Shows(96, 320, 497));
  EXPECT_TRUE(Shows(81, 570, 280));
}

TEST_F(Store, RowsShowTheirLevelsAndTheSelectedRowItsNext) {
  player1 = Player(1234, 0);
  player1.engine = 2;
  player1.autofire = 1;
  player1.bombs = 3;
  player1.drones = 1;
  player1.tracers = 3;
  cursor_pos = 0;
  RunTicks(1);
  // The picture of each row's current level, from row 0 down. Row 13 starts at y 497 and the rank
  // pictures at y 520, so their rectangle is left out of the comparison.
  const int current[] = {23, 40, 47, 38, 43, 45, 42, 10, 44, 91, 46, 84, 116, 95};
  const platform::TRect rank_pictures{0, 520, 400, 600};
  for (int row = 0; row < 14; ++row)
    EXPECT_TRUE(screens_test::Shows(host.frame, store_list->Items[current[row]], 70, 107 + 30 * row, 0,
                                    {rank_pictures}))
        << row;
  EXPECT_TRUE(Shows(14, 320, 107));  // engine level 3
  EXPECT_TRUE(Shows(71, 570, 280));
  // The frame shows around the big picture and the label.
  EXPECT_TRUE(screens_test::Shows(host.frame, store_list->Items[54], 540, 60, 0, {{570, 87, 730, 246}, {570, 280, 730, 320}}));
  struct Selected {
    int row, next, label;
  };
  // Rows at their cap, such as autofire at 1 and bombs at 3, share picture 20 and label 79 in
  // place of a next level.
  for (const Selected s : {Selected{7, 20, 79}, Selected{10, 20, 79}, Selected{9, 92, 93}, Selected{12, 20, 79},
                           Selected{11, 19, 82}}) {
    cursor_pos = s.row;
    RunTicks(1);
    EXPECT_TRUE(Shows(s.next, 320, 107 + 30 * s.row)) << s.row;
    EXPECT_TRUE(Shows(s.label, 570, 280)) << s.row;
  }
}

TEST_F(Store, CostAndCreditTexts) {
  struct Case {
    int32_t row;
    uint8_t level;
    std::string cost;
  };
  player1 = Player(1234, 0);
  for (const Case& c : {Case{4, 1, "cost 2200"}, Case{7, 1, "cost 0"}, Case{13, 0, "cost 0"}}) {
    SCOPED_TRACE(c.cost);
    player1.rear_shot = c.row == 4 ? c.level : 0;
    player1.autofire = c.row == 7 ? c.level : 0;
    cursor_pos = c.row;
    RunTicks(1);
    // The expected texts are drawn by the game's own DXPutString on a surface cleared to 0, while
    // host.frame still holds the presented tick. Equality over x 550 to 799 and y 0 to 54 also
    // means that nothing else is drawn there. The lit count guards against comparing two blank
    // areas.
    platform::TDirectDrawSurface& back = form().DXDraw.Surface();
    back.FillSurface(0);
    form().DXPutString(550, 25, c.cost);
    form().DXPutString(550, 5, "credit 1234");
    int wrong = 0, lit = 0;
    for (int y = 0; y < 55; ++y) {
      for (int x = 550; x < 800; ++x) {
        wrong += host.frame[size_t(y) * 800 + x] != back.At(x, y);
        lit += back.At(x, y) != 0;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lit, 0);
  }
}

// The picture is that of the level on sale, not the one owned: engine level 0 shows item 1 of
// ship_list.
TEST_F(Store, TheBigPictureIsItsCellStretchedOpaquely) {
  struct Case {
    const char* what;
    int32_t row;
    uint8_t level;
    const platform::TDXImageList* list;
    int item;
  };
  player1 = Player(0, 0);
  const Case cases[] = {
      {"engine level 1", 0, 0, ship_list, 1},
      {"satellite level 2", 8, 1, satelite_list, 1},
      {"shield level 3", 11, 2, store_list, 62},
      {"autofire sold out", 7, 1, menu_list, 49},
      {"leave", 13, 0, store_list, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fields of the other rows go back to 0, so that no level carries over from an earlier case.
    player1.engine = c.row == 0 ? c.level : 0;
    player1.satellite = c.row == 8 ? c.level : 0;
    player1.shield_level = c.row == 11 ? c.level : 0;
    player1.autofire = c.row == 7 ? c.level : 0;
    cursor_pos = c.row;
    RunTicks(1);
    const platform::TPictureCollectionItem& item = c.list->Items[c.item];
    const platform::TSurfaceView cell = item.PatternSurface(0);
    // The source is the cell without its last column and row, sampled at each target pixel's
    // centre over 160 x 159 pixels: about two target pixels per source pixel.
    const int sw = item.CellWidth() - 1, sh = item.CellHeight() - 1;
    int wrong = 0, black = 0;
    for (int dy = 0; dy < 159; ++dy) {
      for (int dx = 0; dx < 160; ++dx) {
        // Whole-number form of (dx + 0.5) * sw / 160. In a cell 80 wide sw is 79: dx 1 gives 237 /
        // 320 = 0, dx 2 gives 395 / 320 = 1, and dx 159 gives 78.
        const int sx = (2 * dx + 1) * sw / 320, sy = (2 * dy + 1) * sh / 318;
        const uint16_t want = cell.At(sx, sy);
        // Black cell pixels are compared too, so one left out as transparent counts as wrong
        // wherever something else shows through.
        wrong += host.frame[size_t(87 + dy) * 800 + 570 + dx] != want;
        black += want == 0;
      }
    }
    EXPECT_EQ(wrong, 0);
    // Four points worked out by hand check the result without the formula above. They hold only
    // for cells 80 wide.
    if (item.CellWidth() == 80) {
      EXPECT_EQ(host.frame[87 * 800 + 570], cell.At(0, 0));
      EXPECT_EQ(host.frame[87 * 800 + 571], cell.At(0, 0));
      EXPECT_EQ(host.frame[88 * 800 + 572], cell.At(1, 0));
      EXPECT_EQ(host.frame[245 * 800 + 729], cell.At(78, 78));
    }
    EXPECT_LT(black, 160 * 159);
  }
}

TEST_F(Store, AFrameForPeople) {
  two_players = 1;
  active_player = 2;
  player2 = Player(2750, 2);
  player2.engine = 3;
  player2.armor = 1;
  player2.weapon = 2;
  player2.wings = 1;
  player2.autofire = 1;
  player2.satellite = 1;
  player2.drones = 1;
  player2.bombs = 3;
  player2.shield_level = 2;
  player2.tracers = 1;
  cursor_pos = 5;
  RunTicks(1);
  SaveFrame("store_player2");
  player1 = Player(420, 0);
  player1.rear_shot = 2;
  player1.energy_cells = 1;
  active_player = 1;
  cursor_pos = 2;
  RunTicks(1);
  SaveFrame("store_player1_poor");
  EXPECT_TRUE(Shows(57, 0, 0));
  player1.credit = 9000;
  player1.tracers = 2;
  cursor_pos = 12;
  // Player 1 has rank 0 and tracers at 2 need rank 3 for the next level, so picture 106 + 3 = 109
  // must show.
  RunTicks(1);
  SaveFrame("store_player1_rank_needed");
  EXPECT_TRUE(Shows(109, 200, 520));
}
