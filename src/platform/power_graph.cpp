/*
 * Loads a texture into planar 8-bit channels and adds its patterns onto an RGB565 surface. Loading
 * also records the span of columns in each row that are not black; drawing clips that span to the
 * surface and passes what is left to a row blender through kAddRow. The SIMD blenders give the
 * same pixels as the scalar AddPixel, which also finishes what does not fill a block. Row lookup
 * needs a loaded texture, so drawing tests for an empty one first.
 */
#include "platform/power_graph.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/display.h"

namespace platform {

int TAGFImage::LoadAgf(const std::string& file_name) {
  // Cleared before anything can fail, so each early return leaves Empty() true, even when an
  // earlier load had succeeded.
  size_ = pattern_count_ = 0;
  planes_.clear();
  spans_.clear();
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadWholeFile(file_name);
  } catch (const EFOpenError&) {
    return -1;  // missing, or no regular file
  } catch (const EFormatError&) {
    return -2;  // larger than any texture can be
  }
  agf::TextureData tex;
  try {
    tex = agf::Decode(bytes, file_name);
  } catch (const EFormatError&) {
    return -2;
  }
  const int size = static_cast<int>(tex.pattern_size);
  const int count = static_cast<int>(tex.pattern_count);
  // Patterns are stacked vertically, so one row number covers them all: with size 64, row 1 of
  // pattern 2 is row 129, and its red bytes start at 129 * 192 = 24768.
  planes_.resize(size_t(count) * size * size * 3);
  spans_.resize(size_t(count) * size * 2);
  for (int row = 0; row < count * size; ++row) {
    const uint8_t* src = tex.rgb.data() + size_t(row) * size * 3;
    uint8_t* r = planes_.data() + size_t(row) * size * 3;
    uint8_t* g = r + size;
    uint8_t* b = g + size;
    // These starting values mark a row with no lit pixel, since first stays above last. Lit pixels
    // at 5 and 9 give first 5 and last 10.
    int first = size, last = 0;
    for (int x = 0; x < size; ++x) {
      r[x] = src[3 * x];
      g[x] = src[3 * x + 1];
      b[x] = src[3 * x + 2];
      if (r[x] | g[x] | b[x]) {
        first = std::min(first, x);
        last = x + 1;
      }
    }
    // A black row is stored as 0, 0, which RenderAdditive skips.
    spans_[size_t(row) * 2] = static_cast<uint16_t>(first < last ? first : 0);
    spans_[size_t(row) * 2 + 1] = static_cast<uint16_t>(last);
  }
  // Set last, so an allocation that throws above also leaves the texture empty.
  size_ = size;
  pattern_count_ = count;
  return 0;
}

TAGFImage::Row TAGFImage::PatternRow(int n, int y) const {
  // Needs at least one pattern, or the upper bound falls below the lower. y is not clamped: the
  // caller keeps it within 0..size_ - 1.
  n = std::clamp(n, 0, pattern_count_ - 1);
  const size_t row = size_t(n) * size_ + y;
  const uint8_t* r = planes_.data() + row * size_ * 3;
  // The pointers lead into planes_ and hold only until the next load or the end of the image.
  return {spans_[row * 2], spans_[row * 2 + 1], r, r + size_, r + 2 * size_};
}

// The pointer is kept but not owned, so the display must outlive this object.
TPowerGraph::TPowerGraph(TDXDraw* draw) : draw_(draw) {}

namespace {

// Adds the channels r, g, b to n pixels of d: each channel of d widened to 8 bits, added,
// saturated at 255 and narrowed again.
inline uint16_t AddPixel(uint16_t c, uint8_t r, uint8_t g, uint8_t b) {
  const unsigned r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
  // Repeating the top bits maps 31 to 255 and 0 to 0. Red 16 widens to 132; adding 100 gives 232,
  // which narrows to 29. Adding 0 gives back the old channel exactly, so black texels leave the
  // surface unchanged.
  const unsigned rs = std::min(255u, ((r5 << 3) | (r5 >> 2)) + r);
  const unsigned gs = std::min(255u, ((g6 << 2) | (g6 >> 4)) + g);
  const unsigned bs = std::min(255u, ((b5 << 3) | (b5 >> 2)) + b);
  return static_cast<uint16_t>(((rs >> 3) << 11) | ((gs >> 2) << 5) | (bs >> 3));
}

#if defined(__SSE2__)
// Sixteen pixels at once: the widened channels are packed to bytes, so one saturating byte add
// per channel does the blend.
inline __m128i Widen(__m128i c, int shift, int bits) {
  const __m128i mask = _mm_set1_epi16(static_cast<short>((1 << bits) - 1));
  const __m128i v = _mm_and_si128(_mm_srli_epi16(c, shift), mask);
  // For 5 bits the shifts are 3 and 2, for 6 bits 2 and 4, as in AddPixel.
  return _mm_or_si128(_mm_slli_epi16(v, 8 - bits), _mm_srli_epi16(v, 2 * bits - 8));
}

void AddRow(uint16_t* d, const uint8_t* r, const uint8_t* g, const uint8_t* b, int n) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  // Only whole blocks run here, so nothing past n is read or written: 40 pixels make two blocks
  // and leave 8 to the scalar loop.
  for (; i + 16 <= n; i += 16) {
    const __m128i c0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i c1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 8));
    // Widened values are at most 255, so the pack loses nothing, and the byte add saturates as
    // std::min does in AddPixel.
    const __m128i rs = _mm_adds_epu8(_mm_packus_epi16(Widen(c0, 11, 5), Widen(c1, 11, 5)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i)));
    const __m128i gs = _mm_adds_epu8(_mm_packus_epi16(Widen(c0, 5, 6), Widen(c1, 5, 6)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + i)));
    const __m128i bs = _mm_adds_epu8(_mm_packus_epi16(Widen(c0, 0, 5), Widen(c1, 0, 5)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
    for (int half = 0; half < 2; ++half) {
      const __m128i r16 = half ? _mm_unpackhi_epi8(rs, zero) : _mm_unpacklo_epi8(rs, zero);
      const __m128i g16 = half ? _mm_unpackhi_epi8(gs, zero) : _mm_unpacklo_epi8(gs, zero);
      const __m128i b16 = half ? _mm_unpackhi_epi8(bs, zero) : _mm_unpacklo_epi8(bs, zero);
      // The masks drop the low bits that would spill into the neighbouring field. Blue needs none,
      // as its right shift discards them.
      const __m128i out = _mm_or_si128(
          _mm_or_si128(_mm_slli_epi16(_mm_and_si128(r16, _mm_set1_epi16(0xF8)), 8),
                       _mm_slli_epi16(_mm_and_si128(g16, _mm_set1_epi16(0xFC)), 3)),
          _mm_srli_epi16(b16, 3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8 * half), out);
    }
  }
  for (; i < n; ++i) d[i] = AddPixel(d[i], r[i], g[i], b[i]);
}
#else
void AddRow(uint16_t* d, const uint8_t* r, const uint8_t* g, const uint8_t* b, int n) {
  for (int i = 0; i < n; ++i) d[i] = AddPixel(d[i], r[i], g[i], b[i]);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The same blend 32 pixels at a time, for processors with AVX2 (chosen at run time).
__attribute__((target("avx2"))) inline __m256i Widen256(__m256i c, int shift, int bits) {
  const __m256i mask = _mm256_set1_epi16(static_cast<short>((1 << bits) - 1));
  const __m256i v = _mm256_and_si256(_mm256_srli_epi16(c, shift), mask);
  return _mm256_or_si256(_mm256_slli_epi16(v, 8 - bits), _mm256_srli_epi16(v, 2 * bits - 8));
}

// Packs two rows of 16 widened channels to 32 bytes in pixel order (the pack works per lane).
__attribute__((target("avx2"))) inline __m256i Pack256(__m256i lo, __m256i hi) {
  // The pack leaves the 64-bit quarters as lo, hi, lo, hi; 0xD8 takes them in the order 0, 2, 1,
  // 3, which puts all of lo first.
  return _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
}

// Narrows three channels of 16 pixels (16-bit lanes) back to RGB565.
__attribute__((target("avx2"))) inline __m256i Join256(__m256i r16, __m256i g16, __m256i b16) {
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(r16, _mm256_set1_epi16(0xF8)), 8),
                                         _mm256_slli_epi16(_mm256_and_si256(g16, _mm256_set1_epi16(0xFC)), 3)),
                         _mm256_srli_epi16(b16, 3));
}

// Built with AVX2 instructions whatever the rest of the file is built for, so it must be reached
// only after the processor check at kAddRow.
__attribute__((target("avx2"))) void AddRowAvx2(uint16_t* d, const uint8_t* r, const uint8_t* g, const uint8_t* b,
                                                int n) {
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i + 16));
    const __m256i rs = _mm256_adds_epu8(Pack256(Widen256(c0, 11, 5), Widen256(c1, 11, 5)),
                                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + i)));
    const __m256i gs = _mm256_adds_epu8(Pack256(Widen256(c0, 5, 6), Widen256(c1, 5, 6)),
                                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + i)));
    const __m256i bs = _mm256_adds_epu8(Pack256(Widen256(c0, 0, 5), Widen256(c1, 0, 5)),
                                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i)));
    // Unpacking works per lane too: lo holds pixels 0-7 and 16-23, hi 8-15 and 24-31.
    const __m256i lo = Join256(_mm256_unpacklo_epi8(rs, zero), _mm256_unpacklo_epi8(gs, zero),
                            _mm256_unpacklo_epi8(bs, zero));
    const __m256i hi = Join256(_mm256_unpackhi_epi8(rs, zero), _mm256_unpackhi_epi8(gs, zero),
                            _mm256_unpackhi_epi8(bs, zero));
    // 0x20 joins the low lanes of lo and hi, pixels 0-15; 0x31 joins the high lanes, pixels 16-31.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 16), _mm256_permute2x128_si256(lo, hi, 0x31));
  }
  // Up to 31 pixels remain: of 60, 32 are done above, then AddRow takes one block of 16 and 12
  // singly.
  AddRow(d + i, r + i, g + i, b + i, n - i);
}

using AddRowFn = void (*)(uint16_t*, const uint8_t*, const uint8_t*, const uint8_t*, int);
// Chosen once during static initialization, so no row pays for the check.
const AddRowFn kAddRow = __builtin_cpu_supports("avx2") ? AddRowAvx2 : AddRow;
#else
constexpr auto kAddRow = AddRow;
#endif

}  // namespace

void TPowerGraph::RenderAdditive(const TAGFImage& image, int x, int y, int pattern) {
  if (image.Empty()) return;
  TDirectDrawSurface& dest = draw_->Surface();
  const int size = image.PatternWidth();
  // Clips in pattern rows: with size 64 and y = -10, rows start at 10; at y = 450 on a surface 480
  // high they stop at 30. A square wholly outside gives an empty range.
  const int y0 = std::max(0, -y), y1 = std::min(size, dest.Height() - y);
  for (int ty = y0; ty < y1; ++ty) {
    const TAGFImage::Row row = image.PatternRow(pattern, ty);
    if (row.first >= row.last) continue;
    // Black adds nothing, so the span may grow to whole blocks of 16 for the blender.
    const int first = row.first & ~15, last = std::min(size, (row.last + 15) & ~15);
    // The clip comes after the rounding, so blocks never reach past the surface's edges; a clipped
    // run may end in single pixels.
    const int a = std::max(first, -x), b = std::min(last, dest.Width() - x);
    if (a >= b) continue;
    // Stands for pattern column 0, which lies left of the surface when x is negative. Only columns
    // from a on are touched, and a is at least -x.
    uint16_t* d = dest.Pixels() + size_t(y + ty) * dest.Width() + x;
    kAddRow(d + a, row.r + a, row.g + a, row.b + a, b - a);
  }
}

}  // namespace platform
