#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/coordinates.h"
#include "platform/display.h"
#include "platform/headless_host.h"
#include "platform/sprite_engine.h"

using namespace platform;

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr int32_t kFar = kFarCoordinate;

// Within +-2^30 a position converts as trunc and nearbyint do; beyond, and for NaN, it stays at
// the nearest end (NaN at the low one).
TEST(Coordinates, ConvertExactlyInRangeAndSaturateBeyond) {
  struct Case {
    long double v;
    int32_t trunc, round;
  };
  const Case cases[] = {
      {0.0L, 0, 0},
      {2.5L, 2, 2},
      {3.5L, 3, 4},
      {-2.5L, -2, -2},
      {-2.7L, -2, -3},
      {799.9L, 799, 800},
      {kFar - 0.5L, kFar - 1, kFar},
      {-kFar + 0.5L, -kFar + 1, -kFar},
      {kFar, kFar, kFar},
      {-kFar, -kFar, -kFar},
      {3e9L, kFar, kFar},
      {-1e30L, -kFar, -kFar},
      {1e4000L, kFar, kFar},
      {kInf, kFar, kFar},
      {-kInf, -kFar, -kFar},
      {kNaN, -kFar, -kFar},
      {-kNaN, -kFar, -kFar},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncCoordinate(c.v), c.trunc) << static_cast<double>(c.v);
    EXPECT_EQ(RoundCoordinate(c.v), c.round) << static_cast<double>(c.v);
    // A double (a sprite's X and Y) converts the same; every value here but 1e4000 fits in one.
    const double d = static_cast<double>(c.v);
    EXPECT_EQ(TruncCoordinate(d), c.trunc) << d;
    EXPECT_EQ(RoundCoordinate(d), c.round) << d;
  }
}

// A sprite at a position no screen has keeps a box far off it, and the engine draws and tests
// it without ever computing past the integers.
TEST(Coordinates, SpritesFarOffTheScreenKeepTheirBoxThere) {
  THeadlessHost host;
  SetCurrentHost(&host);
  TDXDraw draw;
  draw.InitializeDisplay();
  TSpriteEngine engine(&draw);
  const TPictureCollectionItem picture(4, 4, 0, 0, false, 0, std::vector<uint16_t>(16, 0xFFFF));
  struct Case {
    double x, y;
    TRect box;
  };
  const Case cases[] = {
      {std::nan(""), 10, {-kFar, 10, -kFar + 4, 14}},
      {-1e30, -1e300, {-kFar, -kFar, -kFar + 4, -kFar + 4}},
      {1e30, std::numeric_limits<double>::infinity(), {kFar, kFar, kFar + 4, kFar + 4}},
  };
  for (const Case& c : cases) {
    auto s = NewSprite<TImageSprite>(&engine);
    auto other = NewSprite<TImageSprite>(&engine);
    for (TImageSprite* p : {s.get(), other.get()}) {
      p->Image = &picture;
      p->Width = p->Height = 4;
      p->PixelTest = true;
    }
    other->X = other->Y = 100;
    s->X = c.x;
    s->Y = c.y;
    const TRect b = s->BoundingBox();
    EXPECT_EQ(b.Left, c.box.Left);
    EXPECT_EQ(b.Top, c.box.Top);
    EXPECT_EQ(b.Right, c.box.Right);
    EXPECT_EQ(b.Bottom, c.box.Bottom);
    s->CheckCollisions();
    draw.Surface().FillSurface(0);
    engine.DrawSprites();
    s->DrawSelf();  // drawn directly too: its cell lies off the screen
    const uint16_t* px = draw.Surface().Pixels();
    EXPECT_EQ(std::count(px, px + 800 * 600, 0xFFFF), 16) << "only the other sprite's cell is drawn";
    engine.FreeChildren();
  }
  SetCurrentHost(nullptr);
}

}  // namespace
