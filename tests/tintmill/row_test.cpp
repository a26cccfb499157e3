/*
 * Tests the row functions of several builds of the library against the single-pixel functions of
 * the build at TINTMILL_PATH. kRows describes each row function, kVariants each build, and every
 * test in the fixture runs for each pair of them. Separate rows are checked pixel by pixel with
 * converted(); overlapping ones are compared with a copy of the buffer that convert_in_order has
 * worked through. Guard bytes and guarded pages reveal accesses outside the row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "guarded_page.h"
#include "hex.h"
#include "library.h"

namespace {

// One row function with its pixel widths (bytes) and the single-pixel function it must agree
// with; `alpha` is ignored by the rows without an alpha picture.
struct Row {
  const char* name;
  int src_width;
  int dst_width;
  bool has_alpha;
  void (*run)(const Tintmill&, const void* src, const void* alpha, void* dst, std::int32_t n);
  // For rows with an alpha picture, `alpha` is that picture's whole 32-bit pixel, not yet a level.
  std::uint32_t (*pixel)(const Tintmill&, std::uint32_t src, std::uint32_t alpha);
};

#define PLAIN_ROW(fmt, sw, dw)                                                           \
  Row {                                                                                  \
    "Line" #fmt, sw, dw, false,                                                          \
        [](const Tintmill& l, const void* s, const void*, void* d, std::int32_t n) {     \
          l.Line##fmt(s, d, n);                                                          \
        },                                                                               \
        [](const Tintmill& l, std::uint32_t p, std::uint32_t) { return l.Conv##fmt(p); } \
  }
// The alpha picture is itself a 24-bit picture whose gray level becomes the alpha: a pixel
// 0x00FF00 there gives level 175.
#define ALPHA_ROW(fmt, dw)                                                             \
  Row {                                                                                \
    "LineAlpha" #fmt, 4, dw, true,                                                     \
        [](const Tintmill& l, const void* s, const void* a, void* d, std::int32_t n) { \
          l.LineAlpha##fmt(s, a, d, n);                                                \
        },                                                                             \
        [](const Tintmill& l, std::uint32_t p, std::uint32_t a) {                      \
          return l.Alpha##fmt(p, l.Conv24toGray(a));                                   \
        }                                                                              \
  }

// Widths must match the functions, since buffer sizes and pixel positions are computed from them.
// LineAlpha24to8 writes two bytes a pixel, the alpha above the 8-bit colour.
const Row kRows[] = {
    PLAIN_ROW(15to24, 2, 4), PLAIN_ROW(24to15, 4, 2), PLAIN_ROW(16to24, 2, 4),
    PLAIN_ROW(24to16, 4, 2), PLAIN_ROW(12to24, 2, 4), PLAIN_ROW(24to12, 4, 2),
    PLAIN_ROW(8to24, 1, 4),  PLAIN_ROW(24to8, 4, 1),  PLAIN_ROW(24to24, 4, 4),
    ALPHA_ROW(24to15, 2),    ALPHA_ROW(24to12, 2),    ALPHA_ROW(24to8, 2),
    ALPHA_ROW(24to24, 4),
};
#undef PLAIN_ROW
#undef ALPHA_ROW

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// A build of the library whose rows are tested: the shipped one, which picks its variant for
// this CPU when it is loaded, and one build fixed to each variant.
struct Variant {
  const char* name;
  const char* path;
  // Asked before the build is opened or any of its rows run.
  bool (*runnable)();
};

void PrintTo(const Variant& variant, std::ostream* os) { *os << variant.name; }

bool always() { return true; }

const Variant kVariants[] = {
    {"Shipped", TINTMILL_PATH, always},
    {"Portable", TINTMILL_PORTABLE_PATH, always},
#ifdef TINTMILL_AVX2_PATH
    {"Avx2", TINTMILL_AVX2_PATH, [] { return __builtin_cpu_supports("avx2") != 0; }},
#endif
};

// Reads the lowest byte first, whatever the alignment: bytes 0x08 0xC4 at width 2 give 0xC408.
// Narrow pixels are widened with zeros.
std::uint32_t load(const std::uint8_t* p, int width) {
  std::uint32_t v = 0;
  for (int b = width - 1; b >= 0; --b) v = v << 8 | p[b];
  return v;
}

// The inverse of load; bits of v above the width are dropped.
void store(std::uint8_t* p, int width, std::uint32_t v) {
  for (int b = 0; b < width; ++b) p[b] = static_cast<std::uint8_t>(v >> 8 * b);
}

void fill_random(std::uint8_t* p, std::size_t bytes, std::mt19937& random) {
  for (std::size_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(random());
}

// The rule itself on one buffer, pixel after pixel, so pixel i reads what pixels before it wrote.
void convert_in_order(const Row& row, std::vector<std::uint8_t>& buffer, std::size_t src,
                      std::size_t alpha, std::size_t dst, int n) {
  // Both inputs of a pixel are read before its result is stored, so a destination lying over its
  // own source pixel still converts the old value.
  for (int i = 0; i < n; ++i) {
    const std::uint32_t a = row.has_alpha ? load(&buffer[alpha + 4 * i], 4) : 0;
    const std::uint32_t p = load(&buffer[src + i * row.src_width], row.src_width);
    store(&buffer[dst + i * row.dst_width], row.dst_width, row.pixel(tintmill(), p, a));
  }
}

::testing::AssertionResult same_bytes(const std::vector<std::uint8_t>& got,
                                      const std::vector<std::uint8_t>& want) {
  // Takes `want` to be at least as long as `got`; the caller passes two copies of one buffer.
  const auto diff = std::mismatch(got.begin(), got.end(), want.begin());
  if (diff.first == got.end()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "byte " << diff.first - got.begin() << " is " << hex(*diff.first) << ", expected "
         << hex(*diff.second);
}

// Checks dst pixel i against the single-pixel function of src pixel i (and alpha pixel i).
::testing::AssertionResult converted(const Row& row, const std::uint8_t* src,
                                     const std::uint8_t* alpha, const std::uint8_t* dst, int n) {
  // Reads the inputs after the row has run, so it only suits destinations that do not overlap
  // them.
  for (int i = 0; i < n; ++i) {
    const std::uint32_t a = row.has_alpha ? load(alpha + 4 * i, 4) : 0;
    const std::uint32_t want =
        row.pixel(tintmill(), load(src + i * row.src_width, row.src_width), a);
    const std::uint32_t got = load(dst + i * row.dst_width, row.dst_width);
    if (got != want)
      return ::testing::AssertionFailure()
             << "pixel " << i << " of " << n << " is " << hex(got) << ", expected " << hex(want);
  }
  return ::testing::AssertionSuccess();
}

class TintmillRow : public ::testing::TestWithParam<std::tuple<Variant, Row>> {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so lib() never opens a build this CPU
    // cannot run.
    if (!variant().runnable()) GTEST_SKIP() << "this CPU cannot run " << variant().name;
  }
  const Variant& variant() const { return std::get<0>(GetParam()); }
  const Tintmill& lib() const { return tintmill_at(variant().path); }
};

// Random rows at every misalignment of each pointer; the destination is filled with two
// different patterns in turn, so a stray write shows in the guard bytes whatever it writes.
TEST_P(TintmillRow, EqualsItsPixelFunctionAndWritesExactlyNPixels) {
  const Row& row = std::get<1>(GetParam());
  constexpr int kGuard = 16;
  std::mt19937 random(7);
  // 801 is odd, so a function that works in blocks of any even size has pixels left over at the
  // end.
  for (int n : {1, 2, 3, 5, 64, 801}) {
    for (int offset = 0; offset < 4; ++offset) {
      SCOPED_TRACE("n " + std::to_string(n) + ", offset " + std::to_string(offset));
      std::vector<std::uint8_t> src(n * row.src_width + 8), alpha(n * 4 + 8);
      fill_random(src.data(), src.size(), random);
      fill_random(alpha.data(), alpha.size(), random);
      const std::vector<std::uint8_t> src_before = src, alpha_before = alpha;
      const std::uint8_t* s = src.data() + offset;
      // The three pointers are shifted by different amounts in each round: 0, 1 and 2 bytes at
      // offset 0, then 3, 0 and 1 at offset 3.
      const std::uint8_t* a = alpha.data() + (offset + 1) % 4;
      for (std::uint8_t fill : {0xA5, 0x5A}) {
        // The 4 extra bytes make room for the shift of up to 3, leaving at least 16 guard bytes
        // before the row and 17 after it.
        std::vector<std::uint8_t> dst(kGuard + n * row.dst_width + kGuard + 4, fill);
        std::uint8_t* d = dst.data() + kGuard + (offset + 2) % 4;
        row.run(lib(), s, a, d, n);
        ASSERT_TRUE(converted(row, s, a, d, n));
        for (std::uint8_t* p = dst.data(); p < d; ++p) ASSERT_EQ(*p, fill) << "before the row";
        for (std::uint8_t* p = d + n * row.dst_width; p < dst.data() + dst.size(); ++p)
          ASSERT_EQ(*p, fill) << "after the row";
      }
      EXPECT_EQ(src, src_before);
      EXPECT_EQ(alpha, alpha_before);
    }
  }
}

// Rows placed flush against inaccessible pages: reading or writing one pixel too many, or
// one before the first, faults.
TEST_P(TintmillRow, TouchesOnlyItsNPixels) {
  const Row& row = std::get<1>(GetParam());
  const GuardedPage src_page, alpha_page, dst_page;
  std::mt19937 random(11);
  fill_random(src_page.begin(), src_page.size(), random);
  fill_random(alpha_page.begin(), alpha_page.size(), random);
  // The last count fills a page exactly with 4-byte pixels, the widest here; with a 4096-byte page
  // it is 1024.
  for (int n : {1, 37, static_cast<int>(dst_page.size()) / 4}) {
    SCOPED_TRACE("n " + std::to_string(n));
    // First against the front edge, where an access before the first pixel faults. A fault ends
    // the whole test program instead of failing one check, so the trace above is not printed then.
    row.run(lib(), src_page.begin(), alpha_page.begin(), dst_page.begin(), n);
    EXPECT_TRUE(converted(row, src_page.begin(), alpha_page.begin(), dst_page.begin(), n));
    // Then against the back edge: 37 pixels of 2 bytes start 74 bytes before the end, and one more
    // would lie in the inaccessible page.
    const std::uint8_t* s = src_page.end() - n * row.src_width;
    const std::uint8_t* a = alpha_page.end() - n * 4;
    std::uint8_t* d = dst_page.end() - n * row.dst_width;
    row.run(lib(), s, a, d, n);
    EXPECT_TRUE(converted(row, s, a, d, n));
  }
}

TEST_P(TintmillRow, NonPositiveCountTouchesNothing) {
  const Row& row = std::get<1>(GetParam());
  const GuardedPage page;
  std::vector<std::uint8_t> dst(64, 0xA5);
  // The smallest 32-bit value has no positive counterpart, so code that negates the count or
  // multiplies it by a width would overflow.
  for (std::int32_t n : {0, -1, -800, std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE("n " + std::to_string(n));
    row.run(lib(), nullptr, nullptr, nullptr, n);
    row.run(lib(), page.inaccessible(), page.inaccessible(), page.inaccessible(), n);
    // Here the destination is writable, so a write that does not fault still shows as a changed
    // byte.
    row.run(lib(), page.inaccessible(), page.inaccessible(), dst.data(), n);
    EXPECT_EQ(dst, std::vector<std::uint8_t>(64, 0xA5));
  }
}

// The source (or the alpha picture) and the destination in one buffer, the destination at every
// byte offset from a row before the input to a row after it.
TEST_P(TintmillRow, OverlappingRowsConvertPixelAfterPixel) {
  const Row& row = std::get<1>(GetParam());
  std::mt19937 random(13);
  for (int n : {33, 70}) {
    for (bool through_alpha : {false, true}) {
      if (through_alpha && !row.has_alpha) continue;
      SCOPED_TRACE("n " + std::to_string(n) + (through_alpha ? ", alpha overlapped" : ""));
      const int in_width = through_alpha ? 4 : row.src_width;
      // One row of the wider pixel plus 8 bytes. For Line16to24 with n 33 that is 33 * 4 + 8 =
      // 140, so the input starts at 140 and the other input at 420.
      const std::size_t span = n * std::max(in_width, row.dst_width) + 8;
      const std::size_t input = span, other = 3 * span;  // the other input lies apart
      std::vector<std::uint8_t> start(other + n * 4 + 8);
      fill_random(start.data(), start.size(), random);
      const std::size_t src = through_alpha ? other : input;
      const std::size_t alpha = through_alpha ? input : other;
      // Goes 4 bytes past merely touching on both sides. In the same example the destination
      // starts at 4 to 210 and ends by 210 + 132 = 342, short of the other input at 420.
      const std::size_t first = input - n * row.dst_width - 4, last = input + n * in_width + 4;
      for (std::size_t dst = first; dst <= last; ++dst) {
        std::vector<std::uint8_t> want = start, got = start;
        // With Line16to24 and the destination at the input, pixel 0 writes 4 bytes over source
        // pixels 0 and 1, so pixel 1 must convert what was just written. A row function that reads
        // ahead in blocks has to give the same bytes.
        convert_in_order(row, want, src, alpha, dst, n);
        row.run(lib(), got.data() + src, got.data() + alpha, got.data() + dst, n);
        // Compares the whole buffer, so stray writes count too. The unsigned difference wraps when
        // the destination lies before the input; the cast turns it back, so 4 - 140 prints as
        // -136.
        ASSERT_TRUE(same_bytes(got, want)) << "destination at input " << std::showpos
                                           << static_cast<long>(dst - input);
      }
    }
  }
}

// Joins build and row into names such as Portable_Line15to24, which must be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(
    AllRows, TintmillRow,
    ::testing::Combine(::testing::ValuesIn(kVariants), ::testing::ValuesIn(kRows)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
