// Every set of drawing kernels this processor runs must draw and fill exactly as the plain one,
// which tests pixel by pixel: across row widths that take each path of the vector code (short
// rows, whole and partial vectors, rows longer than one block), keys, clipping at every edge,
// and the pixels around what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <random>
#include <vector>

#include "platform/picture_list.h"
#include "platform/pixel_rows.h"
#include "platform/surface.h"

using namespace platform;

namespace {

constexpr uint16_t kKey = 0xF81F;

// Makes k the kernels in use for the life of the object.
class KernelsInUse {
 public:
  explicit KernelsInUse(const TPixelKernels& k) : saved_(ActiveKernels()) { UseKernels(k); }
  ~KernelsInUse() { UseKernels(saved_); }

 private:
  const TPixelKernels& saved_;
};

// A picture of 2 x 2 cells of w x h: cell 0 random with a share of key pixels, cell 1 with whole
// rows of key, whole rows drawn and a key column at each side, cell 2 all drawn, cell 3 all key.
TPictureCollectionItem Sheet(int w, int h, bool transparent, std::mt19937& rng) {
  std::vector<uint16_t> px(size_t(4) * w * h);
  auto at = [&](int cell, int x, int y) -> uint16_t& {
    return px[size_t((cell / 2) * h + y) * (2 * w) + (cell % 2) * w + x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      at(0, x, y) = rng() % 3 == 0 ? kKey : static_cast<uint16_t>(rng());
      const bool key_row = y % 3 == 1, full_row = y % 3 == 2, side = x == 0 || x == w - 1;
      at(1, x, y) = key_row || (side && !full_row) ? kKey : static_cast<uint16_t>(x * 31 + y);
      at(2, x, y) = static_cast<uint16_t>(rng() | 1) == kKey ? 1 : static_cast<uint16_t>(rng() | 1);
      at(3, x, y) = kKey;
    }
  return TPictureCollectionItem(2 * w, 2 * h, w, h, transparent, kKey, std::move(px));
}

TDirectDrawSurface Noise(int w, int h, uint32_t seed) {
  TDirectDrawSurface s(w, h);
  std::mt19937 rng(seed);
  for (int i = 0; i < w * h; ++i) s.Pixels()[i] = static_cast<uint16_t>(rng());
  return s;
}

// Where the first pixel differs, as "x,y", or "" when the surfaces are equal.
std::string FirstDifference(const TDirectDrawSurface& a, const TDirectDrawSurface& b) {
  if (std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels())) return "";
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

}  // namespace

TEST(PixelKernels, ThePlainSetComesFirstAndOneIsInUse) {
  const auto all = RunnableKernels();
  ASSERT_FALSE(all.empty());
  EXPECT_STREQ(all.front()->name, "plain");
  bool found = false;
  for (const TPixelKernels* k : all) found |= k == &ActiveKernels();
  EXPECT_TRUE(found);
}

TEST(PixelKernels, DrawPatternMatchesThePlainRule) {
  const TPixelKernels& plain = *RunnableKernels().front();
  // Widths around the vector sizes of 8 and 16 pixels and the block of 128.
  const int widths[] = {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 24, 31, 33, 64, 72, 80, 127, 128, 129, 135, 200, 260};
  std::mt19937 rng(7);
  for (const TPixelKernels* k : RunnableKernels()) {
    for (int w : widths) {
      const int h = 7;
      for (bool transparent : {true, false}) {
        const TPictureCollectionItem item = Sheet(w, h, transparent, rng);
        // Inside, across each edge and corner, and wholly off the surface.
        const int sw = 300, sh = 16;
        const TDirectDrawSurface before = Noise(sw, sh, 11);
        const int xs[] = {-w - 1, -w + 1, -w / 2, 0, 3, sw - w, sw - w / 2 - 1, sw - 1, sw};
        const int ys[] = {-h, -3, 0, 5, sh - 2, sh};
        for (int cell = 0; cell < 4; ++cell)
          for (int x : xs)
            for (int y : ys) {
              TDirectDrawSurface want = before, got = before;
              {
                KernelsInUse use(plain);
                item.DrawPattern(want, x, y, cell);
              }
              {
                KernelsInUse use(*k);
                item.DrawPattern(got, x, y, cell);
              }
              ASSERT_EQ(FirstDifference(want, got), "") << k->name << ": width " << w << ", cell " << cell << " at "
                                                        << x << "," << y << (transparent ? ", keyed" : ", opaque");
            }
      }
    }
  }
}

TEST(PixelKernels, FillsMatchThePlainRuleAndStayInTheirRows) {
  const TPixelKernels& plain = *RunnableKernels().front();
  for (const TPixelKernels* k : RunnableKernels()) {
    // Every length up to past two blocks of the widest vector, at every alignment of a vector.
    for (int offset = 0; offset < 16; ++offset)
      for (int n = 0; n <= 300; ++n) {
        std::vector<uint16_t> want(340, 0xAAAA), got(340, 0xAAAA);
        plain.fill(want.data() + 8 + offset, size_t(n), 0x1234);
        k->fill(got.data() + 8 + offset, size_t(n), 0x1234);
        ASSERT_EQ(want, got) << k->name << ": " << n << " pixels at offset " << offset;
      }
    // Whole surfaces and rectangles, with a colour of two equal bytes (a byte fill) and without.
    for (uint16_t colour : {uint16_t(0), uint16_t(0x1234), uint16_t(0xFFFF), uint16_t(0x0707)}) {
      TDirectDrawSurface want = Noise(203, 9, 3), got = Noise(203, 9, 3);
      {
        KernelsInUse use(plain);
        want.FillRectangle({-5, 2, 150, 7}, colour);
        want.FillRectangle({17, -1, 18, 4}, static_cast<uint16_t>(~colour));
      }
      {
        KernelsInUse use(*k);
        got.FillRectangle({-5, 2, 150, 7}, colour);
        got.FillRectangle({17, -1, 18, 4}, static_cast<uint16_t>(~colour));
      }
      EXPECT_EQ(FirstDifference(want, got), "") << k->name << ": rectangles in " << colour;
      {
        KernelsInUse use(*k);
        got.FillSurface(colour);
      }
      for (int i = 0; i < got.Width() * got.Height(); ++i) ASSERT_EQ(got.Pixels()[i], colour) << k->name << " " << i;
    }
  }
}
