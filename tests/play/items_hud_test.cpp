// The head-up display, probed pixel by pixel against the pictures it is made of.
#include <string>

#include "items_fixture.h"

using namespace items_test;

namespace {

// Each test fills the player records, draws the interface over a flat background and then reads
// the back buffer. Because ClearScreen gives the whole screen one known colour, Shows proves that
// a picture's cell stands at a place, and Untouched that nothing was drawn there. Positions and
// item numbers are written out as plain numbers, so moving a part of the display means changing
// them here too.
class ItemsHud : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    // Both halves of the display are drawn only in a two-player game, and the tests probe both.
    two_players = 1;
  }

  // Clearing first keeps pictures of the previous case from satisfying a probe of the next one.
  void Draw() {
    ClearScreen();
    form().draw_interface();
  }

  // A copy, since the next Draw overwrites the surface; pixel (x, y) is at index y * 800 + x.
  std::vector<uint16_t> Frame() { return {Screen().Pixels(), Screen().Pixels() + 800 * 600}; }

  const platform::TPictureCollectionItem& Equipp(int i) { return equipp_list->Items[i]; }
  const platform::TPictureCollectionItem& Icon(int i) { return ship_list->Items[i]; }
};

// Where each player's fill and icons stand.
struct SideGeometry {
  int fill_left;  // 14 columns from here
  // bar_x starts the 80-pixel strip that holds the bar and the icons.
  int bar_x, bar_item, panel_x;
  int bomb_x[4], shield_x[4];  // icon 1..3, and where a fourth would be
};
// Player 1 stands on the left with icons running rightwards, player 2 on the right with icons
// running leftwards, 20 pixels apart on both sides.
const SideGeometry kSides[2] = {{11, 0, 5, 10, {10, 30, 50, 70}, {20, 40, 60, 80}},
                                {775, 720, 6, 750, {770, 750, 730, 710}, {780, 760, 740, 720}}};

TEST_F(ItemsHud, EnergyFillBlacksOutTwoEnergyPerRowFromRow424) {
  player1.letters = player2.letters = {1, 1, 1, 1, 1};
  player1.pills = player2.pills = {1, 1, 1};
  // Energy is still the fixture's full 240 here, so this frame has no black rows and serves as the
  // reference for the unfilled pixels.
  Draw();
  const std::vector<uint16_t> full = Frame();
  for (const SideGeometry& s : kSides)
    for (int y = 424; y < 544; ++y)
      for (int x = s.fill_left; x < s.fill_left + 14; ++x)
        ASSERT_NE(full[y * 800 + x], 0) << "the bar's inside must be coloured for the probe: " << x << "," << y;

  struct Case {
    int32_t energy, rows;
  };
  // The rows follow (240 - energy) div 2: energy 1 gives 239 div 2 = 119, energy 120 gives 60,
  // energy 239 gives 0. Energy above 240 must black out nothing.
  for (const Case& c : {Case{1, 119}, Case{2, 119}, Case{120, 60}, Case{239, 0}, Case{240, 0}, Case{300, 0}}) {
    SCOPED_TRACE(c.energy);
    player1.energy = player2.energy = c.energy;
    Draw();
    // The probe reaches one column past each side and some rows past both ends, so a fill that is
    // too large fails as well.
    for (const SideGeometry& s : kSides)
      for (int y = 400; y < 550; ++y)
        for (int x = s.fill_left - 1; x <= s.fill_left + 14; ++x) {
          const bool filled = x >= s.fill_left && x < s.fill_left + 14 && y >= 424 && y < 424 + c.rows;
          const uint16_t want = filled ? 0 : full[y * 800 + x];
          ASSERT_EQ(Screen().At(x, y), want) << x << "," << y;
        }
  }
}

TEST_F(ItemsHud, BombAndShieldIconsPerCountAndLevel) {
  struct Case {
    uint8_t bombs, charges, level;
  };
  // Counts stop at 3, so slot index 3 must stay background in every case.
  for (const Case& c : {Case{0, 0, 1}, Case{1, 3, 1}, Case{3, 2, 2}, Case{2, 1, 3}}) {
    SCOPED_TRACE(std::to_string(c.bombs) + " " + std::to_string(c.charges) + " " + std::to_string(c.level));
    for (TPlayerRec* r : {&player1, &player2}) {
      r->bombs = c.bombs;
      r->shield_charges = c.charges;
      r->shield_level = c.level;
    }
    Draw();
    for (const SideGeometry& s : kSides)
      for (int i = 0; i < 4; ++i) {
        if (i < c.bombs) EXPECT_TRUE(Shows(Icon(38), 0, s.bomb_x[i], 552)) << i;
        else EXPECT_TRUE(Untouched(s.bomb_x[i], 552, s.bomb_x[i] + 18, 570)) << i;
        // The shield's level selects the picture, items 39 to 41 for levels 1 to 3, while the
        // charges set how many are drawn.
        if (i < c.charges) EXPECT_TRUE(Shows(Icon(38 + c.level), 0, s.shield_x[i], 572)) << i;
        else EXPECT_TRUE(Untouched(s.shield_x[i], 572, s.shield_x[i] + 18, 590)) << i;
      }
  }
}

TEST_F(ItemsHud, CoversHideTheLettersAndPillsNotHeld) {
  struct Case {
    std::array<uint8_t, 5> letters;
    std::array<uint8_t, 3> pills;
  };
  for (const Case& c : {Case{{0, 0, 0, 0, 0}, {0, 0, 0}}, Case{{1, 0, 1, 0, 0}, {1, 0, 0}},
                        Case{{0, 1, 0, 1, 1}, {0, 1, 1}}, Case{{1, 1, 1, 1, 1}, {1, 1, 1}}}) {
    player1.letters = c.letters;
    player1.pills = c.pills;
    // Player 2 holds what player 1 lacks.
    for (size_t k = 0; k < 5; ++k) player2.letters[k] = 1 - c.letters[k];
    // With opposite records on the two sides, a cover drawn from the wrong player's record is
    // noticed.
    for (size_t k = 0; k < 3; ++k) player2.pills[k] = 1 - c.pills[k];
    Draw();
    // Covers 6, 7, 8 belong to the pills of kinds 18, 19, 20, held in pills 2, 1, 0.
    for (int k = 0; k < 5; ++k) {
      // A cover is present exactly when its letter is missing, so the comparison checks both
      // directions.
      EXPECT_EQ(Shows(Equipp(1 + k), 0, 10, 200), c.letters[size_t(k)] == 0) << "letter " << k;
      EXPECT_EQ(Shows(Equipp(1 + k), 0, 750, 200), player2.letters[size_t(k)] == 0) << "letter " << k;
    }
    for (int k = 0; k < 3; ++k) {
      // The index runs backwards: with pills {1, 0, 0} only k = 2, cover 8, is absent.
      EXPECT_EQ(Shows(Equipp(6 + k), 0, 10, 200), c.pills[size_t(2 - k)] == 0) << "pill cover " << 6 + k;
      EXPECT_EQ(Shows(Equipp(6 + k), 0, 750, 200), player2.pills[size_t(2 - k)] == 0) << "pill cover " << 6 + k;
    }
    const bool all_held = c.letters == std::array<uint8_t, 5>{1, 1, 1, 1, 1} && c.pills == std::array<uint8_t, 3>{1, 1, 1};
    // A single cover overwrites part of the panel, so the bare panel matches in full only when
    // both sets are complete.
    EXPECT_EQ(Shows(Equipp(0), 0, 10, 200), all_held);
  }
}

TEST_F(ItemsHud, RankInsigniaIsItem9PlusRank) {
  struct Case {
    uint8_t rank1, rank2;
  };
  for (const Case& c : {Case{0, 6}, Case{6, 3}, Case{2, 0}}) {
    player1.rank = c.rank1;
    player2.rank = c.rank2;
    Draw();
    EXPECT_TRUE(Shows(Equipp(9 + c.rank1), 0, 10, 300)) << int(c.rank1);
    EXPECT_TRUE(Shows(Equipp(9 + c.rank2), 0, 750, 300)) << int(c.rank2);
    // The next rank's picture must not match, or the probe could not tell ranks apart; the modulo
    // turns rank 6 into rank 0 and keeps the item within 9 to 15.
    EXPECT_FALSE(Shows(Equipp(9 + (c.rank1 + 1) % 7), 0, 10, 300)) << int(c.rank1);
  }
}

TEST_F(ItemsHud, WithoutEnergyOnlyTheTextsInsigniaAndBarePanelRemain) {
  // Zero and negative energy must look alike.
  for (int32_t energy : {0, -25}) {
    SCOPED_TRACE(energy);
    player1.energy = player2.energy = energy;
    player1.letters = player2.letters = {};
    player1.pills = player2.pills = {};
    gain_time1 = gain_time2 = 3;
    Draw();
    for (const SideGeometry& s : kSides) {
      EXPECT_TRUE(Untouched(s.bar_x, 400, s.bar_x + 80, 600)) << "bar and icons";
      // No letter or pill is held, yet the covers are missing: they depend on energy as well as on
      // the sets.
      EXPECT_TRUE(Shows(Equipp(0), 0, s.panel_x, 200)) << "panel without covers";
      EXPECT_TRUE(Shows(Equipp(9), 0, s.panel_x, 300));
      EXPECT_FALSE(Untouched(s.panel_x - 10, 20, s.panel_x + 30, 70)) << "texts";
    }
  }
}

TEST_F(ItemsHud, TextLinesShowScoreCreditAndTheGainWhileItsTimeRuns) {
  player1.score = 12345;
  player1.credit = 670;
  player2.score = 8;
  player2.credit = 1200;
  gain_amount1 = 150;
  gain_amount2 = -3;
  struct Case {
    uint8_t time1, time2;
  };
  // A time of 1 still shows the gain and 0 hides it; each player's line follows its own time.
  for (const Case& c : {Case{0, 0}, Case{40, 1}, Case{1, 0}}) {
    gain_time1 = c.time1;
    gain_time2 = c.time2;
    // The expected picture is made with the same text routine on the same background, so the test
    // fixes wording and position without depending on the font. It has to be copied before Draw
    // clears the screen.
    ClearScreen();
    form().DXPutString(0, 20, "score  12345");
    form().DXPutString(0, 40, "credit 670");
    if (c.time1) form().DXPutString(0, 60, "$150");
    form().DXPutString(670, 20, "score  8");
    form().DXPutString(670, 40, "credit 1200");
    if (c.time2) form().DXPutString(670, 60, "$-3");
    const std::vector<uint16_t> expected = Frame();
    Draw();
    // The panel starts at row 200, so the rows above it hold text only.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 800; ++x) ASSERT_EQ(Screen().At(x, y), expected[y * 800 + x]) << x << "," << y;
  }
}

TEST_F(ItemsHud, OnePlayerGameDrawsNothingOnTheRight) {
  // Player 2's record and gain are filled with values that would be visible if the right side were
  // drawn.
  two_players = 0;
  player2.score = 99999;
  player2.letters = {};
  player2.bombs = 3;
  gain_time2 = 40;
  gain_amount2 = 600;
  Draw();
  EXPECT_TRUE(Untouched(400, 0, 800, 600));
  EXPECT_TRUE(Shows(menu_list->Items[5], 0, 0, 400));

  // The same records now do show up on the right, with item 6 as the bar instead of the left
  // side's item 5.
  two_players = 1;
  Draw();
  EXPECT_TRUE(Shows(menu_list->Items[6], 0, 720, 400));
  EXPECT_FALSE(Shows(menu_list->Items[5], 0, 720, 400));
}

}  // namespace
