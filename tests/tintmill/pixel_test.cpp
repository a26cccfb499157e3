/*
 * Tests the single-pixel functions through the table that tintmill() resolves. Fixed cases pin
 * exact values, tables of bit masks drive random checks of ignored arguments and widened results,
 * and exhaustive loops send pixels up and down again. The loops use ASSERT so that the first wrong
 * pixel ends the test instead of printing thousands of failures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "hex.h"
#include "library.h"

namespace {

class TintmillPixel : public ::testing::Test {
 protected:
  const Tintmill& t = tintmill();
};

struct Case {
  const char* call;
  std::uint32_t got;
  std::uint32_t want;
};

TEST_F(TintmillPixel, EdgeCases) {
  // The middle group can be worked by hand. For 0xC08040 at 15 bits, red is 0xC0 >> 3 = 24, green
  // 16 and blue 8, so 24 << 10 | 16 << 5 | 8 = 0x6208, and the fixed alpha bit makes it 0xE208. At
  // 8 bits, red and green keep three bits and blue two: 6 << 5 | 4 << 2 | 1 = 0xD1.
  const Case cases[] = {
      // Up: each field at the top of its byte, low bits and alpha 0, input alpha ignored.
      {"Conv15to24(0x7FFF)", t.Conv15to24(0x7FFF), 0x00F8F8F8},
      {"Conv15to24(0xFFFF)", t.Conv15to24(0xFFFF), 0x00F8F8F8},
      {"Conv16to24(0xFFFF)", t.Conv16to24(0xFFFF), 0x00F8FCF8},
      {"Conv12to24(0xFFFF)", t.Conv12to24(0xFFFF), 0x00F0F0F0},
      {"Conv8to24(0xFF)", t.Conv8to24(0xFF), 0x00E0E0C0},
      // Down: the fixed alpha of 15, 12 and 24.
      {"Conv24to15(black)", t.Conv24to15(0x000000), 0x8000},
      {"Conv24to15(white)", t.Conv24to15(0xFFFFFF), 0xFFFF},
      {"Conv24to12(black)", t.Conv24to12(0x000000), 0xF000},
      {"Conv24to24(0x00ABCDEF)", t.Conv24to24(0x00ABCDEF), 0xFFABCDEF},
      {"Conv24to24(0x12ABCDEF)", t.Conv24to24(0x12ABCDEF), 0xFFABCDEF},
      // Red 0xC0, green 0x80, blue 0x40 down and back up.
      {"Conv24to15(C08040)", t.Conv24to15(0xC08040), 0xE208},
      {"Conv24to16(C08040)", t.Conv24to16(0xC08040), 0xC408},
      {"Conv24to12(C08040)", t.Conv24to12(0xC08040), 0xFC84},
      {"Conv24to8(C08040)", t.Conv24to8(0xC08040), 0xD1},
      {"Conv15to24(0xE208)", t.Conv15to24(0xE208), 0x00C08040},
      {"Conv16to24(0xC408)", t.Conv16to24(0xC408), 0x00C08040},
      {"Conv12to24(0xFC84)", t.Conv12to24(0xFC84), 0x00C08040},
      {"Conv8to24(0xD1)", t.Conv8to24(0xD1), 0x00C08040},
      // Gray weighs blue 5/16 and green 11/16 and ignores red.
      {"Conv24toGray(white)", t.Conv24toGray(0xFFFFFF), 255},
      {"Conv24toGray(red)", t.Conv24toGray(0xFF0000), 0},
      {"Conv24toGray(green)", t.Conv24toGray(0x00FF00), 175},
      {"Conv24toGray(blue)", t.Conv24toGray(0x0000FF), 79},
      {"Conv24toGray(808080)", t.Conv24toGray(0x808080), 128},
      {"Conv24toGray(001010)", t.Conv24toGray(0x001010), 16},
      {"Conv24toGray(000003)", t.Conv24toGray(0x000003), 0},
      // Explicit alpha.
      {"Alpha24to15(white, 127)", t.Alpha24to15(0xFFFFFF, 127), 0x7FFF},
      {"Alpha24to15(white, 128)", t.Alpha24to15(0xFFFFFF, 128), 0xFFFF},
      {"Alpha24to12(102030, 0xAB)", t.Alpha24to12(0x102030, 0xAB), 0xA123},
      {"Alpha24to8(white, 0x40)", t.Alpha24to8(0xFFFFFF, 0x40), 0x40FF},
      {"Alpha24to24(0x11223344, 0x99)", t.Alpha24to24(0x11223344, 0x99), 0x99223344},
      {"Alpha24to24(0xFF223344, 0)", t.Alpha24to24(0xFF223344, 0), 0x00223344},
  };
  for (const Case& c : cases) EXPECT_PRED_FORMAT2(HexEq, c.got, c.want) << c.call;
}

// Per function: which argument bits count, and which result bits may vary (the rest must
// equal `fixed`), so results are widened with zeros and carry their fixed alpha.
struct PixelShape {
  const char* name;
  std::uint32_t (*call)(const Tintmill&, std::uint32_t);
  // Clearing the argument bits outside this mask must not change the result.
  std::uint32_t used_bits;
  // Result bits that depend on the pixel; `fixed` must have no bit in common with them, or the
  // check could not hold.
  std::uint32_t free_bits;
  std::uint32_t fixed;
};

// The lambda captures nothing, so it converts to a plain function pointer and hides the function's
// own integer types behind uint32_t.
#define SHAPE(fn, used, free, fixed) \
  PixelShape { #fn, [](const Tintmill& l, std::uint32_t p) { return l.fn(p); }, used, free, fixed }

const PixelShape kPixelShapes[] = {
    SHAPE(Conv15to24, 0xFFFF, 0xF8F8F8, 0),
    SHAPE(Conv16to24, 0xFFFF, 0xF8FCF8, 0),
    SHAPE(Conv12to24, 0xFFFF, 0xF0F0F0, 0),
    SHAPE(Conv8to24, 0xFF, 0xE0E0C0, 0),
    SHAPE(Conv24to15, 0xFFFFFF, 0x7FFF, 0x8000),
    SHAPE(Conv24to16, 0xFFFFFF, 0xFFFF, 0),
    SHAPE(Conv24to12, 0xFFFFFF, 0x0FFF, 0xF000),
    SHAPE(Conv24to8, 0xFFFFFF, 0xFF, 0),
    SHAPE(Conv24to24, 0xFFFFFF, 0xFFFFFF, 0xFF000000),
    SHAPE(Conv24toGray, 0xFFFF, 0xFF, 0),  // red does not count
};
#undef SHAPE

// Needs no `fixed`, as the alpha comes from the caller, and no used bits, as these functions all
// count 24 bits of colour and 8 of alpha.
struct AlphaShape {
  const char* name;
  std::uint32_t (*call)(const Tintmill&, std::uint32_t, std::uint32_t);
  std::uint32_t free_bits;
};

#define SHAPE(fn, free)                                                                        \
  AlphaShape {                                                                                 \
    #fn, [](const Tintmill& l, std::uint32_t p, std::uint32_t a) { return l.fn(p, a); }, free \
  }

const AlphaShape kAlphaShapes[] = {
    SHAPE(Alpha24to15, 0xFFFF),
    SHAPE(Alpha24to12, 0xFFFF),
    SHAPE(Alpha24to8, 0xFFFF),
    SHAPE(Alpha24to24, 0xFFFFFFFF),
};
#undef SHAPE

TEST_F(TintmillPixel, UnusedArgumentBitsAreIgnoredAndResultsWidenedWithZeros) {
  std::mt19937 random(1);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t p = random();
    const std::uint32_t a = random();
    for (const PixelShape& s : kPixelShapes) {
      const std::uint32_t got = s.call(t, p);
      ASSERT_PRED_FORMAT2(HexEq, got, s.call(t, p & s.used_bits)) << s.name << " of " << hex(p);
      // For Conv24to15, got & 0xFFFF8000 must be 0x8000: the alpha bit set and nothing above it.
      ASSERT_PRED_FORMAT2(HexEq, got & ~s.free_bits, s.fixed) << s.name << " of " << hex(p);
    }
    for (const AlphaShape& s : kAlphaShapes) {
      const std::uint32_t got = s.call(t, p, a);
      ASSERT_PRED_FORMAT2(HexEq, got, s.call(t, p & 0xFFFFFF, a & 0xFF))
          << s.name << " of " << hex(p) << ", " << hex(a);
      ASSERT_PRED_FORMAT2(HexEq, got & ~s.free_bits, 0u)
          << s.name << " of " << hex(p) << ", " << hex(a);
    }
  }
}

TEST_F(TintmillPixel, EverySixteenBitPixelUpAndDownKeepsItsColourBits) {
  // The counter is wider than the pixel; a 16-bit one would wrap at 0xFFFF and never end the loop.
  for (std::uint32_t v = 0; v <= 0xFFFF; ++v) {
    // The way up drops the alpha bit and the way down sets it, hence v | 0x8000: 0x6208 goes to
    // 0xC08040 and returns as 0xE208.
    ASSERT_PRED_FORMAT2(HexEq, t.Conv24to15(t.Conv15to24(v)), v | 0x8000) << "15: " << hex(v);
    ASSERT_PRED_FORMAT2(HexEq, t.Conv24to16(t.Conv16to24(v)), v) << "16: " << hex(v);
    ASSERT_PRED_FORMAT2(HexEq, t.Conv24to12(t.Conv12to24(v)), v | 0xF000) << "12: " << hex(v);
    // Given back as an explicit alpha, the alpha field survives too.
    ASSERT_PRED_FORMAT2(HexEq, t.Alpha24to15(t.Conv15to24(v), (v >> 15) << 7), v)
        << "A15: " << hex(v);
    // The shifts move the alpha nibble to the top of its byte: 0xA123 gives alpha 0xA0 and colour
    // 0x102030, which pack into 0xA123 again.
    ASSERT_PRED_FORMAT2(HexEq, t.Alpha24to12(t.Conv12to24(v), (v >> 12) << 4), v)
        << "A12: " << hex(v);
    // Conv8to24 uses only the low byte of v; the high byte is the alpha and is passed whole.
    ASSERT_PRED_FORMAT2(HexEq, t.Alpha24to8(t.Conv8to24(v), v >> 8), v) << "A8: " << hex(v);
  }
}

TEST_F(TintmillPixel, EveryEightBitPixelUpAndDownIsItself) {
  for (std::uint32_t v = 0; v <= 0xFF; ++v)
    ASSERT_PRED_FORMAT2(HexEq, t.Conv24to8(t.Conv8to24(v)), v) << hex(v);
}

// Down and up again clears exactly the low bits of each channel: truncation, not rounding.
TEST_F(TintmillPixel, DownConversionDropsLowBitsOfEveryColour) {
  // Runs through all 16777216 colours. For example, 0x123456 must come back as 0x103050 from 15
  // bits and as 0x002040 from 8.
  for (std::uint32_t c = 0; c <= 0xFFFFFF; ++c) {
    ASSERT_PRED_FORMAT2(HexEq, t.Conv15to24(t.Conv24to15(c)), c & 0xF8F8F8) << "15: " << hex(c);
    ASSERT_PRED_FORMAT2(HexEq, t.Conv16to24(t.Conv24to16(c)), c & 0xF8FCF8) << "16: " << hex(c);
    ASSERT_PRED_FORMAT2(HexEq, t.Conv12to24(t.Conv24to12(c)), c & 0xF0F0F0) << "12: " << hex(c);
    ASSERT_PRED_FORMAT2(HexEq, t.Conv8to24(t.Conv24to8(c)), c & 0xE0E0C0) << "8: " << hex(c);
  }
}

// The weights add up to 16/16, so equal channels give (5v + 11v) / 16 = v. This holds only if the
// sum is truncated once: cutting each product separately would make white 79 + 175 = 254.
TEST_F(TintmillPixel, GrayOfAGrayPixelIsItsLevel) {
  for (std::uint32_t v = 0; v <= 0xFF; ++v)
    ASSERT_PRED_FORMAT2(HexEq, t.Conv24toGray(v << 16 | v << 8 | v), v);
}

}  // namespace
