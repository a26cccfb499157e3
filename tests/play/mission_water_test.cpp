// The black fill under the earth's water is left out only where the water covers every pixel of
// the back buffer, and a whole earth mission draws the same frames with the fill as without.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "mission_fixture.h"
#include "play/level_frame.h"
#include "replay.h"

using namespace mission_test;

namespace {

constexpr uint16_t kWhite = 0xFFFF, kWater = 0x1234;

class WaterFill : public MissionFixture {
 protected:
  platform::TDirectDrawSurface& Back() { return form().DXDraw.BackBuffer(); }
  // Water of `cells` cells of w x h in one row, all drawn but for one key pixel at (10, 10) of
  // cell `holed` (none when it is -1).
  void UseWater(int cells, int w, int h, int holed) {
    std::vector<uint16_t> px(size_t(cells) * w * h, kWater);
    if (holed >= 0) px[size_t(10) * cells * w + holed * w + 10] = 0;
    gwater_list->Items.Clear();
    gwater_list->Items.Add(
        std::make_unique<platform::TPictureCollectionItem>(cells * w, h, w, h, true, 0, std::move(px)));
  }
  // The back buffer after a frame's fill and water, drawn over a white one.
  uint16_t PixelAfterWater(int x, int y) {
    Back().FillSurface(kWhite);
    clear_under_background(form());
    draw_water(form());
    return Back().At(x, y);
  }
};

}  // namespace

TEST_F(WaterFill, TheGeneratedWaterCoversTheBackBufferAtEveryPhase) {
  in_space = 0;
  for (int32_t t : {0, 1, 7, 8, 63, 79, 80, 1000003}) {
    tick_count = t;
    EXPECT_TRUE(water_covers_back_buffer(form())) << t;
    // The fill is left out: what was there stays until the water covers it.
    Back().FillSurface(kWhite);
    clear_under_background(form());
    EXPECT_EQ(Back().At(400, 300), kWhite) << t;
  }
  in_space = 1;  // no water in space: the fill is done
  Back().FillSurface(kWhite);
  clear_under_background(form());
  EXPECT_EQ(Back().At(400, 300), 0);
}

TEST_F(WaterFill, WaterThatLeavesAnyPixelOpenIsFilledUnder) {
  in_space = 0;
  struct Case {
    int cells, w, h, holed;
    int32_t tick;
    bool covers;
  };
  const Case cases[] = {
      {8, 80, 80, 3, 0, true},    // columns show cells 0 and 1: the holed cell 3 is not drawn
      {8, 80, 80, 3, 24, false},  // now columns 0 to 7 show cell 3
      {8, 80, 80, 3, 16, false},  // columns 8 to 10 show cell 3
      {8, 79, 80, -1, 0, false},  // one pixel short of the next column
      {8, 80, 79, -1, 0, false},  // one pixel short of the next row
      {4, 80, 80, -1, 0, true},
      {4, 80, 80, -1, 32, false},  // cell 4 is past the last: those columns draw nothing
  };
  for (const Case& c : cases) {
    UseWater(c.cells, c.w, c.h, c.holed);
    tick_count = c.tick;
    EXPECT_EQ(water_covers_back_buffer(form()), c.covers) << c.cells << " " << c.w << "x" << c.h << " " << c.tick;
  }
  // Where the water has a hole the fill shows through it, not the frame before.
  UseWater(8, 80, 80, 3);
  tick_count = 24;
  EXPECT_EQ(PixelAfterWater(10, 10 + 24), 0);
  EXPECT_EQ(PixelAfterWater(11, 10 + 24), kWater);
}

// An empty water list fails at the water, after the moves, the black fill and the dead pass of
// the tick, with the list-index error naming the list's file.
TEST_F(WaterFill, AnEmptyWaterListFailsAtTheWaterAfterTheFillAndTheDeadPass) {
  StartMission(0);
  RunTicks(1);
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  gwater_list->Items.Clear();
  auto doomed = platform::NewSprite<platform::TImageSprite>(RootSprite);
  doomed->AnimLength = 8;
  doomed->AnimRate = 1.0 / 24000;
  doomed->MarkDead();
  const int others = RootSprite->ChildCount() - 1;
  Back().FillSurface(kWhite);
  RunTicks(1);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("List index out of bounds (0)"), std::string::npos) << host.errors[0];
  EXPECT_NE(host.errors[0].find("gwater.dxg"), std::string::npos) << host.errors[0];
  EXPECT_EQ(doomed->AnimPhase, 1) << "moved";
  EXPECT_EQ(RootSprite->ChildCount(), others) << "freed by the dead pass";
  int lit = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) lit += Back().At(x, y) != 0;
  EXPECT_EQ(lit, 0) << "filled black, and nothing drawn after the water";
}

namespace {

class WaterFrames : public test::GameFixture {};

}  // namespace

TEST_F(WaterFrames, AnEarthMissionDrawsTheSameFramesWithTheFillAsWithout) {
  // Two players with effects over an earth mission of the generated data, flown by the recorded
  // input: every frame of it, hashed.
  const test::Replay r = test::LoadReplay(std::string(DRAVOST_SOURCE_DIR) + "tests/replays/earth2.replay");
  PrepareData(r.ini);
  StartGame();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  auto frames = [&](bool fill) {
    fill_under_water = fill;
    anim_frame = shot_frame = 0;
    prev_state = 0;
    particles->expire_all();  // an expired particle still draws numbers in its last update
    particles->update_all();
    host.keys.ReleaseAll();
    for (platform::TDXInput* in : {&form().DXInput1, &form().DXInput2, &form().DXInput3}) in->ClearStates();
    std::vector<uint64_t> hashes;
    int skipped = 0;
    test::PlayReplay(host, r, [&] {
      hashes.push_back(test::FrameHash(host.frame));
      skipped += game_state == state_level && water_covers_back_buffer(form());
    });
    fill_under_water = false;
    return std::make_pair(hashes, skipped);
  };
  const auto [without, skipped] = frames(false);
  const auto [with, unused] = frames(true);
  EXPECT_GT(skipped, r.ticks / 2) << "the mission's frames must mostly leave the fill out";
  ASSERT_EQ(without.size(), with.size());
  for (size_t t = 0; t < with.size(); ++t) ASSERT_EQ(without[t], with[t]) << "tick " << t + 1;
}
