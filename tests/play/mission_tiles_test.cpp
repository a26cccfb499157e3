#include <gtest/gtest.h>

#include "mission_fixture.h"
#include "play/monster.h"

using namespace mission_test;

namespace {

constexpr uint16_t kBack = 0x1000, kBack2 = 0x2000, kFront = 0x3000;
constexpr int kNone = -1000;

// Tile pictures of one solid colour each, base + item number, so a pixel names the item drawn.
void SolidItems(platform::TDXImageList* list, int count, uint16_t base) {
  list->Items.Clear();
  for (int i = 0; i < count; ++i) {
    list->Items.Add(std::make_unique<platform::TPictureCollectionItem>(
        80, 80, 80, 80, false, 0, std::vector<uint16_t>(80 * 80, uint16_t(base + i))));
  }
}

class Tiles : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    SolidItems(back_list, 30, kBack);
    SolidItems(back2_list, 10, kBack2);
    SolidItems(front_list, 16, kFront);
    back_map.cells.fill(0);
    front_map.cells.fill(0);
    Clear();
  }
  void Clear() { form().DXDraw.BackBuffer().FillSurface(0); }
  uint16_t At(int x, int y) { return form().DXDraw.BackBuffer().At(x, y); }

  // The top edge of the 80-pixel tile of `colour` in the column through x, kNone when none shows.
  int TopOf(int x, uint16_t colour) {
    int first = -1, last = -1;
    for (int y = 0; y < 600; ++y) {
      if (At(x, y) != colour) continue;
      if (first < 0) first = y;
      last = y;
    }
    if (first < 0) return kNone;
    return first > 0 ? first : last + 1 - 80;
  }

  void DrawFront(int32_t scroll) { form().draw_tiles2(0, -static_cast<long double>(scroll) * 1.2L); }
};

}  // namespace

TEST_F(Tiles, BackLayerRowsFollowTheScrollAndStopAtRowOne) {
  struct Case {
    int32_t scroll;
    int row;
    int top;
  };
  const Case cases[] = {
      {19200, 240, 0},   {19200, 247, 560}, {19160, 239, -40}, {19158, 239, -38},
      {80, 1, 0},        {40, 1, 0},        {0, 1, 0},         {-600, 1, 0},
      {40, 2, 80},       {19920, 249, 0},
  };
  for (const Case& c : cases) {
    back_map.cells.fill(0);
    back_map.at(2, c.row) = 1;
    Clear();
    form().draw_tiles(0, -c.scroll);
    EXPECT_EQ(TopOf(200, kBack), c.top) << "scroll " << c.scroll << " row " << c.row;
  }
  // Past row 249 nothing follows, not the next column's first rows.
  back_map.cells.fill(0);
  back_map.at(1, 0) = back_map.at(1, 1) = 2;
  Clear();
  form().draw_tiles(0, -19920);
  EXPECT_EQ(TopOf(40, kBack + 1), kNone);
}

TEST_F(Tiles, FrontLayerStartsAt16332AndNeverShowsRowZero) {
  for (int r = 240; r <= 249; ++r) front_map.at(0, r) = 1;
  DrawFront(16334);  // -19600.8: not yet
  EXPECT_EQ(TopOf(40, kFront), kNone);
  front_map.at(0, 249) = 2;
  DrawFront(16332);  // -19598.4: rows 243 to 249, row 244 at -78.4 and row 249 at 321.6
  EXPECT_EQ(At(40, 0), kFront);
  EXPECT_EQ(TopOf(40, kFront + 1), 322);
  EXPECT_EQ(At(40, 402), 0) << "rows below 249 are empty";

  // At scroll 0 row 1 lies at 80 and row 0 above it is not drawn; in the boss fight the rows
  // move on downwards.
  front_map.cells.fill(0);
  front_map.at(0, 0) = 1;
  front_map.at(0, 1) = 2;
  Clear();
  DrawFront(0);
  EXPECT_EQ(TopOf(40, kFront), kNone);
  EXPECT_EQ(TopOf(40, kFront + 1), 80);
  Clear();
  DrawFront(-100);
  EXPECT_EQ(TopOf(40, kFront + 1), 200);
  EXPECT_EQ(TopOf(40, kFront), kNone);

  // Positions round half to even: 200.5 gives 200 and 0.5 gives 0.
  front_map.at(0, 240) = 3;
  Clear();
  form().draw_tiles2(0.5L, 200.5L - 19200);
  EXPECT_EQ(TopOf(40, kFront + 2), 200);
  EXPECT_EQ(At(0, 250), kFront + 2);
}

TEST_F(Tiles, TileValuesNameTheirPictures) {
  struct Case {
    uint8_t v;
    uint16_t back, front;  // the colour drawn, 0 for nothing
  };
  const Case cases[] = {
      {0, 0, 0},
      {1, kBack, kFront},
      {16, kBack + 15, kFront + 15},
      {17, kBack + 16, 0},  // past the end of the front list
      {20, kBack + 19, 0},
      {30, kBack + 29, 0},
      {31, 0, 0},  // past the end of the back list
      {50, 0, 0},
      {51, kBack2, 0},
      {60, kBack2 + 9, 0},
      {61, 0, 0},  // past the end of the second back list
      {100, 0, 0},
      {101, 0, kFront},
      {110, 0, kFront + 9},
      {116, 0, kFront + 15},
      {117, 0, 0},
      {255, 0, 0},
  };
  game_state = state_menu;
  for (const Case& c : cases) {
    back_map.at(4, 240) = c.v;
    front_map.at(4, 240) = c.v;
    Clear();
    form().draw_tiles(0, -19200);
    EXPECT_EQ(At(360, 40), c.back) << "back tile " << int(c.v);
    Clear();
    form().draw_tiles2(0, -19200);  // row 240 at the top
    EXPECT_EQ(At(360, 40), c.front) << "front tile " << int(c.v);
  }
}

TEST_F(Tiles, SpawnersFireOncePerLoadAndOnlyInAMissionOrThePlayDemo) {
  struct Spawner {
    uint8_t tile;
    int kind;  // -1: not a spawner
  };
  const Spawner spawners[] = {{10, 52}, {11, 53}, {12, -1}, {13, 56}, {14, 59}, {15, -1}, {16, 57}, {110, -1}};
  const uint8_t states[] = {state_menu, state_level, state_demo, state_demo2, state_game_over, state_bonus1,
                            state_choose};
  for (uint8_t state : states) {
    for (const Spawner& s : spawners) {
      SCOPED_TRACE(testing::Message() << "state " << int(state) << " tile " << int(s.tile));
      RootSprite->FreeChildren();
      front_map.cells.fill(0);
      front_map.at(3, 249) = s.tile;
      game_state = state;
      spawn_wave = 77;
      const bool fires = s.kind >= 0 && (state == state_level || state == state_demo2);
      DrawFront(16332);
      const auto made = All<tmonster>();
      ASSERT_EQ(made.size(), fires ? 1u : 0u);
      if (fires) {
        EXPECT_EQ(made[0]->kind, s.kind);
        EXPECT_EQ(made[0]->X, 240);
        EXPECT_EQ(made[0]->Y, 322);
        EXPECT_EQ(made[0]->wave, 77) << "a spawner leaves the wave number as it was";
        EXPECT_EQ(front_map.at(3, 249), s.tile + 100);
      } else {
        EXPECT_EQ(front_map.at(3, 249), s.tile);
      }
      // The fired tile shows the same picture and fires no more.
      DrawFront(16330);
      EXPECT_EQ(All<tmonster>().size(), fires ? 1u : 0u);
      EXPECT_EQ(At(280, 330), kFront + (s.tile % 100) - 1);
    }
  }
  // The topmost row drawn fires while out of sight; the row above it waits.
  RootSprite->FreeChildren();
  front_map.cells.fill(0);
  front_map.at(0, 243) = 10;
  front_map.at(1, 242) = 10;
  game_state = state_level;
  DrawFront(16332);
  ASSERT_EQ(All<tmonster>().size(), 1u);
  EXPECT_EQ(All<tmonster>()[0]->Y, -158);
}
