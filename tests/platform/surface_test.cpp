#include <gtest/gtest.h>

#include "platform/surface.h"

using platform::TDirectDrawSurface;
using platform::TRect;

namespace {

int CountColour(const TDirectDrawSurface& s, uint16_t c) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == c;
  return n;
}

}  // namespace

TEST(Surface, FillRectangleClipsToTheSurface) {
  struct Case {
    TRect rect;
    int pixels;
  };
  const Case cases[] = {
      {{2, 3, 5, 7}, 3 * 4},        // inside; right and bottom exclusive
      {{-4, -4, 2, 2}, 2 * 2},      // over the top-left corner
      {{8, 8, 20, 20}, 2 * 2},      // over the bottom-right corner
      {{-5, 4, 50, 5}, 10},         // a full row
      {{3, 3, 3, 9}, 0},            // empty
      {{6, 6, 2, 2}, 0},            // inverted
      {{10, 0, 12, 10}, 0},         // right of the surface
  };
  for (const Case& c : cases) {
    TDirectDrawSurface s(10, 10);
    s.FillRectangle(c.rect, 0x1234);
    EXPECT_EQ(CountColour(s, 0x1234), c.pixels) << c.rect.Left << "," << c.rect.Top << "," << c.rect.Right << ","
                                               << c.rect.Bottom;
  }
}

TEST(Surface, FillSurfaceFillsEverything) {
  TDirectDrawSurface s(7, 3);
  s.FillSurface(0xBEEF);
  EXPECT_EQ(CountColour(s, 0xBEEF), 21);
}

TEST(Surface, BlitScaledDoublesWithoutColourKey) {
  TDirectDrawSurface src(2, 2);
  src.Pixels()[0] = 0;  // a key-coloured pixel is copied like any other
  src.Pixels()[1] = 1;
  src.Pixels()[2] = 2;
  src.Pixels()[3] = 3;
  TDirectDrawSurface dst(6, 6);
  dst.FillSurface(9);
  dst.BlitScaled({1, 1, 5, 5}, src.View(), {0, 0, 2, 2});
  const uint16_t expected[6][6] = {{9, 9, 9, 9, 9, 9}, {9, 0, 0, 1, 1, 9}, {9, 0, 0, 1, 1, 9},
                                   {9, 2, 2, 3, 3, 9}, {9, 2, 2, 3, 3, 9}, {9, 9, 9, 9, 9, 9}};
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.At(x, y), expected[y][x]) << x << "," << y;
}

TEST(Surface, BlitScaledClipsAndKeepsTheScale) {
  TDirectDrawSurface src(4, 1);
  for (int i = 0; i < 4; ++i) src.Pixels()[i] = static_cast<uint16_t>(10 + i);
  TDirectDrawSurface dst(4, 1);
  // 4 source pixels onto 8 destination pixels starting 4 left of the surface: the visible half
  // shows the source's right half, each pixel twice.
  dst.BlitScaled({-4, 0, 4, 1}, src.View(), {0, 0, 4, 1});
  EXPECT_EQ(dst.At(0, 0), 12);
  EXPECT_EQ(dst.At(1, 0), 12);
  EXPECT_EQ(dst.At(2, 0), 13);
  EXPECT_EQ(dst.At(3, 0), 13);
}

TEST(Surface, BlitScaledOfAnEmptyRectangleDrawsNothing) {
  TDirectDrawSurface src(2, 2);
  src.FillSurface(5);
  TDirectDrawSurface dst(4, 4);
  dst.BlitScaled({0, 0, 0, 4}, src.View(), {0, 0, 2, 2});
  dst.BlitScaled({0, 0, 4, 4}, src.View(), {1, 1, 1, 2});
  EXPECT_EQ(CountColour(dst, 5), 0);
}
