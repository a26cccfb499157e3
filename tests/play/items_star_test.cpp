// Background stars: their draws in order, their layer, speed and end below the screen.
#include "items_fixture.h"
#include "play/star.h"

using namespace items_test;

namespace {

class ItemsStar : public ItemsFixture {};

TEST_F(ItemsStar, SmallStarsDrawPictureChanceXAndSpeedInOrder) {
  for (int32_t pic = 0; pic < 5; ++pic) {
    const int w = star_list->Items[pic].CellWidth(), h = star_list->Items[pic].CellHeight();
    ASSERT_LT(w, 30);
    ASSERT_LE(h, 6);
    // The lowest and highest results of the speed draw, whose range is the picture's width w.
    for (int32_t s : {0, w - 1}) {
      SCOPED_TRACE(pic * 100 + s);
      // Each pair is a range and the result its draw must give. The returned seed is the state
      // after those draws, so an extra or missing draw in the constructor shows up below.
      const uint32_t after = Script({{5, pic}, {150, 1}, {799 - w, 17 + pic}, {w, s}});
      auto star = platform::NewSprite<tstar>(RootSprite);
      EXPECT_EQ(platform::RandSeed, after);
      EXPECT_EQ(star->Image, &star_list->Items[pic]);
      EXPECT_EQ(star->Width, w);
      EXPECT_EQ(star->Height, h);
      EXPECT_EQ(star->Z(), 0);
      EXPECT_EQ(star->X, 17 + pic);
      EXPECT_EQ(star->Y, -h);
      EXPECT_EQ(star->speed, static_cast<long double>(s) / 4 + 2);
      // At least 4 pixels per tick, the slowest included.
      star->MoveSelf(24000);
      EXPECT_GE(star->Y, -h + 4);
      // One move covers twice the speed: s = 0 gives speed 2 and 4 pixels, s = 5 would give 3.25
      // and 6.5.
      EXPECT_EQ(star->Y, static_cast<double>(-h + 2 * star->speed));
    }
  }
}

TEST_F(ItemsStar, OneIn150IsALargerObjectAboveTheSmallStars) {
  for (int32_t j : {0, 4, 11}) {
    for (int32_t s : {0, 3}) {
      SCOPED_TRACE(j * 10 + s);
      const auto& pic = star_list->Items[5 + j];
      const int w = pic.CellWidth();
      ASSERT_GE(w, 30);
      ASSERT_GT(pic.CellHeight(), 6);
      // The small picture is still drawn first, here 2, and then dropped for Items[5 + j], so its
      // draw must stay in the script. The X result is the largest its range allows.
      const uint32_t after = Script({{5, 2}, {150, 0}, {12, j}, {799 - w, 799 - w - 1}, {4, s}});
      auto star = platform::NewSprite<tstar>(RootSprite);
      EXPECT_EQ(platform::RandSeed, after);
      EXPECT_EQ(star->Image, &pic);
      EXPECT_EQ(star->Width, w);
      EXPECT_EQ(star->Z(), 1);
      EXPECT_EQ(star->X, 799 - w - 1);
      EXPECT_EQ(star->Y, -pic.CellHeight());
      EXPECT_EQ(star->speed, s / 2.0L);
      star->MarkDead();
    }
  }
}

TEST_F(ItemsStar, ALargeObjectWithoutSpeedStaysAboveTheScreenUndrawn) {
  // Result 2 of the 12 picks Items[7]. The 240 must be that picture's width, or the X range no
  // longer matches the constructor's draw.
  Script({{5, 0}, {150, 0}, {12, 2}, {799 - 240, 300}, {4, 0}});
  auto star = platform::NewSprite<tstar>(RootSprite);
  ASSERT_EQ(star->speed, 0);
  for (int t = 0; t < 500; ++t) {
    RootSprite->MoveSprites(24000);
    RootSprite->FreeDeadSprites();
  }
  EXPECT_FALSE(star->IsDead());
  EXPECT_EQ(star->Y, -240);
  ClearScreen();
  RootSprite->DrawSprites();
  EXPECT_TRUE(Untouched(0, 0, 800, 600));
}

TEST_F(ItemsStar, DiesOnTheFirstTickItsTopIsBelow600) {
  auto star = platform::NewSprite<tstar>(RootSprite);
  // Speed 2 moves 4 pixels a tick: 592, 596, 600. At exactly 600 the star still lives; the third
  // move marks it dead.
  star->speed = 2;
  star->Y = 592;
  star->MoveSelf(24000);
  star->MoveSelf(24000);
  EXPECT_EQ(star->Y, 600);
  EXPECT_FALSE(star->IsDead());
  star->MoveSelf(24000);
  EXPECT_TRUE(star->IsDead());
}

}  // namespace
