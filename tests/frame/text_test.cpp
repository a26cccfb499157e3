/*
 * Draws text with the four string routines of the form and reads the pixels back to see which
 * glyph landed where. SetUp builds three fonts in which the colour tells the glyph, and Row turns
 * one line of the screen into pairs of x and glyph number. No game is started: the form is made
 * directly, after the state reset and once the host is set. Tests draw on separate rows, so one
 * result does not disturb another.
 */
#include <gtest/gtest.h>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/state_reset.h"
#include "platform/headless_host.h"

using namespace platform;

namespace {

// Fonts whose glyph g is a solid 2 x 2 square of colour g + 1, so every drawn glyph can be found.
class Text : public ::testing::Test {
 protected:
  THeadlessHost host;
  std::unique_ptr<TForm1> form;
  TDXImageList small{"s"}, big{"b"}, middle{"m"};
  void SetUp() override {
    ResetGameState();
    SetCurrentHost(&host);
    form = std::make_unique<TForm1>();
    // Colour 0 is the empty background, hence g + 1: glyph 0 must be visible too.
    for (TDXImageList* l : {&small, &big, &middle})
      for (int g = 0; g < 43; ++g)
        l->Items.Add(std::make_unique<TPictureCollectionItem>(2, 2, 2, 2, true, 0,
                                                              std::vector<uint16_t>(4, static_cast<uint16_t>(g + 1))));
    sprtext_list = &small;
    sprtext2_list = &big;
    sprtext3_list = &middle;
    Screen().FillSurface(0);
  }
  // The global lists point at members of this fixture, so they are cleared before those go away.
  // The form is freed while its host is still set.
  void TearDown() override {
    sprtext_list = sprtext2_list = sprtext3_list = nullptr;
    form.reset();
    SetCurrentHost(nullptr);
  }
  TDirectDrawSurface& Screen() { return form->DXDraw.Surface(); }
  // The glyphs drawn on row y, left to right, as (x, glyph).
  std::vector<std::pair<int, int>> Row(int y) {
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < 800; ++x) {
      const uint16_t c = Screen().At(x, y);
      // A glyph is counted where its colour begins. Equal neighbours still count separately
      // because the routines step at least 10 pixels and a glyph is only 2 wide.
      if (c != 0 && (x == 0 || Screen().At(x - 1, y) != c)) out.emplace_back(x, c - 1);
    }
    return out;
  }
  using Glyphs = std::vector<std::pair<int, int>>;
};

}  // namespace

TEST_F(Text, PositionsOfTheFourRoutines) {
  form->DXPutString(100, 10, "ab");
  form->DXPutString2m(20, "ab");
  form->DXPutString3(100, 30, "ab");
  form->DXPutString3m(40, "ab");
  // DXPutString puts character i at x + 10 * (i + 1), so 110 and 120. The routines ending in m
  // centre the line on 400: two characters of 80 start at 320, and the big font adds 10, giving
  // 330 and 410.
  EXPECT_EQ(Row(10), (Glyphs{{110, 10}, {120, 11}}));
  EXPECT_EQ(Row(20), (Glyphs{{330, 10}, {410, 11}}));
  EXPECT_EQ(Row(30), (Glyphs{{140, 10}, {180, 11}}));
  EXPECT_EQ(Row(40), (Glyphs{{360, 10}, {400, 11}}));
}

TEST_F(Text, GlyphTablesOfTheThreeFonts) {
  const std::string s = "09az.:()/$,-A!";
  // Starting one step left of the edge puts the first glyph at x 0. Characters without a glyph,
  // such as 'A' and '!', come out as glyph 0.
  form->DXPutString(-10, 0, s);
  form->DXPutString3(-40, 10, s);
  form->DXPutString3m(20, s);
  form->DXPutString2m(30, s);
  auto glyphs = [](const Glyphs& row) {
    std::vector<int> g;
    for (auto& p : row) g.push_back(p.second);
    return g;
  };
  EXPECT_EQ(glyphs(Row(0)), (std::vector<int>{0, 9, 10, 35, 36, 37, 38, 39, 40, 41, 42, 0, 0, 0}));
  // DXPutString3 leaves a gap for '-'; DXPutString3m draws its glyph.
  EXPECT_EQ(glyphs(Row(10)), (std::vector<int>{0, 9, 10, 35, 36, 37, 38, 39, 0, 40, 0, 0, 0}));
  EXPECT_EQ(glyphs(Row(20)), (std::vector<int>{0, 9, 10, 35, 36, 37, 38, 39, 0, 40, 0, 41, 0, 0}));
  // The big font's line is 1120 px wide: its first two and last two glyphs lie off the screen.
  EXPECT_EQ(glyphs(Row(30)), (std::vector<int>{10, 35, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Text, SpacesAdvanceAndEmptyStringsDrawNothing) {
  form->DXPutString3(0, 0, "a b");
  EXPECT_EQ(Row(0), (Glyphs{{40, 10}, {120, 11}}));
  form->DXPutString3(0, 50, "a-b");
  EXPECT_EQ(Row(50), (Glyphs{{40, 10}, {120, 11}}));
  form->DXPutString(0, 100, "");
  form->DXPutString2m(100, "");
  form->DXPutString3m(100, "");
  EXPECT_TRUE(Row(100).empty());
}

TEST_F(Text, LongLinesAreClippedNotCut) {
  const std::string s(30, 'z');
  form->DXPutString3m(0, s);  // spans 400 - 600 .. 400 + 600
  const Glyphs row = Row(0);
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(row.front().first, 0);
  // Glyph i lies at -200 + 40 * i: number 5 is at 0, number 24 at 760, and number 25 at 800 is
  // already outside.
  EXPECT_EQ(row.back().first, 760);
}
