#include "platform/pixel_rows.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DRAVOST_X86_KERNELS 1
#if !defined(__clang__)
// The row templates hold AVX2 vectors before they are flattened into the AVX2 kernels; nothing
// passes a vector across a call that stays, so the note on the ABI of such calls does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
// clang refuses those templates outright (it checks the vector ABI before flattening), so its
// builds (the fuzz targets) draw with the SSE2 kernels.
#define DRAVOST_AVX2_KERNELS 1
#endif
#endif

namespace platform {

namespace {

// --- the rules, pixel by pixel --------------------------------------------------------------

void DrawCellPlain(const TCellDraw& c) {
  for (int y = 0; y < c.y_hi - c.y_lo; ++y) {
    const uint16_t* s = c.src + y * c.src_pitch;
    uint16_t* d = c.dst + y * c.dst_pitch;
    for (int i = 0; i < c.x_hi - c.x_lo; ++i)
      if (!c.transparent || s[i] != c.key) d[i] = s[i];
  }
}

void FillPlain(uint16_t* d, size_t n, uint16_t colour) {
  for (size_t i = 0; i < n; ++i) d[i] = colour;
}

constexpr TPixelKernels kPlain{"plain", DrawCellPlain, FillPlain};

#if DRAVOST_X86_KERNELS

// Rows below one SSE2 vector.
inline void CopyShort(uint16_t* d, const uint16_t* s, int n) {
  // Two moves of the widest size that fits, overlapping in the middle.
  if (n >= 4) {
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 4, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 4, &b, 8);
  } else if (n >= 2) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 2, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 2, &b, 4);
  } else if (n == 1) {
    d[0] = s[0];
  }
}

inline void KeyedShort(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
  for (int i = 0; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

// The vector operations of one instruction set, for the row templates below.
struct Sse2 {
  using Reg = __m128i;
  static constexpr int kLanes = 8;
  static Reg Load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(uint16_t* p, Reg v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static void StoreAligned(uint16_t* p, Reg v) { _mm_store_si128(reinterpret_cast<__m128i*>(p), v); }
  static Reg Splat(uint16_t c) { return _mm_set1_epi16(static_cast<short>(c)); }
  // The source pixels, or the destination's where the source has the key colour.
  static Reg Blend(const uint16_t* d, const uint16_t* s, Reg key) {
    const Reg sv = Load(s), m = _mm_cmpeq_epi16(sv, key);
    return _mm_or_si128(_mm_and_si128(m, Load(d)), _mm_andnot_si128(m, sv));
  }
  static void CopyShortRow(uint16_t* d, const uint16_t* s, int n) { CopyShort(d, s, n); }
  static void KeyedShortRow(uint16_t* d, const uint16_t* s, int n, uint16_t key) { KeyedShort(d, s, n, key); }
  static void FillShortRow(uint16_t* d, size_t n, uint16_t c) { FillPlain(d, n, c); }
};

template <class W>
void CopyRow(uint16_t* d, const uint16_t* s, int n);
template <class W>
void KeyedRow(uint16_t* d, const uint16_t* s, int n, uint16_t key);
template <class W>
void FillRow(uint16_t* d, size_t n, uint16_t colour);

#if DRAVOST_AVX2_KERNELS
#define DRAVOST_AVX2 __attribute__((target("avx2")))

struct Avx2 {
  using Reg = __m256i;
  static constexpr int kLanes = 16;
  DRAVOST_AVX2 static Reg Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  DRAVOST_AVX2 static void Store(uint16_t* p, Reg v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  DRAVOST_AVX2 static void StoreAligned(uint16_t* p, Reg v) { _mm256_store_si256(reinterpret_cast<__m256i*>(p), v); }
  DRAVOST_AVX2 static Reg Splat(uint16_t c) { return _mm256_set1_epi16(static_cast<short>(c)); }
  DRAVOST_AVX2 static Reg Blend(const uint16_t* d, const uint16_t* s, Reg key) {
    const Reg sv = Load(s);
    return _mm256_blendv_epi8(sv, Load(d), _mm256_cmpeq_epi16(sv, key));
  }
  static void CopyShortRow(uint16_t* d, const uint16_t* s, int n) { CopyRow<Sse2>(d, s, n); }
  static void KeyedShortRow(uint16_t* d, const uint16_t* s, int n, uint16_t key) { KeyedRow<Sse2>(d, s, n, key); }
  static void FillShortRow(uint16_t* d, size_t n, uint16_t c) { FillRow<Sse2>(d, n, c); }
};
#endif

// V vectors of a row of n pixels, (V - 1) x lanes < n <= V x lanes: every load comes before the
// first store, and the last vector ends at the row's end, overlapping the one before it where n
// is not a whole number of vectors. Done twice, a copy or a blend by key gives the same pixels,
// and no load waits on a store it partly overlaps.
template <class W, int V>
inline void CopyBlock(uint16_t* d, const uint16_t* s, int n) {
  typename W::Reg v[V];
  for (int i = 0; i < V - 1; ++i) v[i] = W::Load(s + W::kLanes * i);
  v[V - 1] = W::Load(s + n - W::kLanes);
  for (int i = 0; i < V - 1; ++i) W::Store(d + W::kLanes * i, v[i]);
  W::Store(d + n - W::kLanes, v[V - 1]);
}

template <class W, int V>
inline void KeyedBlock(uint16_t* d, const uint16_t* s, int n, typename W::Reg key) {
  typename W::Reg v[V];
  for (int i = 0; i < V - 1; ++i) v[i] = W::Blend(d + W::kLanes * i, s + W::kLanes * i, key);
  v[V - 1] = W::Blend(d + n - W::kLanes, s + n - W::kLanes, key);
  for (int i = 0; i < V - 1; ++i) W::Store(d + W::kLanes * i, v[i]);
  W::Store(d + n - W::kLanes, v[V - 1]);
}

// Calls f with std::integral_constant<int, v> for v = 1 .. 8 (8 for anything larger).
template <class F>
inline void WithVectors(int v, F&& f) {
  switch (v) {
    case 1: return f(std::integral_constant<int, 1>{});
    case 2: return f(std::integral_constant<int, 2>{});
    case 3: return f(std::integral_constant<int, 3>{});
    case 4: return f(std::integral_constant<int, 4>{});
    case 5: return f(std::integral_constant<int, 5>{});
    case 6: return f(std::integral_constant<int, 6>{});
    case 7: return f(std::integral_constant<int, 7>{});
    default: return f(std::integral_constant<int, 8>{});
  }
}

// A row of at least one vector in blocks of up to eight vectors. After a whole block the rest may
// be shorter than a vector: its vector then reaches back into the block just done.
template <class W, class Block>
inline void ByBlocks(int n, Block&& block) {
  constexpr int kBlock = 8 * W::kLanes;
  int at = 0;
  for (; n - at > kBlock; at += kBlock) block(at, kBlock, std::integral_constant<int, 8>{});
  const int rest = n - at;
  WithVectors((rest + W::kLanes - 1) / W::kLanes, [&](auto v) { block(at, rest, v); });
}

template <class W>
inline void CopyRow(uint16_t* d, const uint16_t* s, int n) {
  if (n < W::kLanes) return W::CopyShortRow(d, s, n);
  ByBlocks<W>(n, [&](int at, int len, auto v) { CopyBlock<W, decltype(v)::value>(d + at, s + at, len); });
}

template <class W>
inline void KeyedRow(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
  if (n < W::kLanes) return W::KeyedShortRow(d, s, n, key);
  const typename W::Reg k = W::Splat(key);
  ByBlocks<W>(n, [&](int at, int len, auto v) { KeyedBlock<W, decltype(v)::value>(d + at, s + at, len, k); });
}

// A head vector up to the first aligned address, aligned stores from there (four at a time for
// long rows) and a tail vector that ends at the row's end.
template <class W>
inline void FillRow(uint16_t* d, size_t n, uint16_t colour) {
  constexpr size_t kLanes = W::kLanes, kBytes = kLanes * sizeof(uint16_t);
  if (n < kLanes) return W::FillShortRow(d, n, colour);
  const typename W::Reg v = W::Splat(colour);
  W::Store(d, v);
  size_t i = ((kBytes - reinterpret_cast<uintptr_t>(d) % kBytes) % kBytes) / sizeof(uint16_t);
  for (; i + 4 * kLanes <= n; i += 4 * kLanes) {
    W::StoreAligned(d + i, v);
    W::StoreAligned(d + i + kLanes, v);
    W::StoreAligned(d + i + 2 * kLanes, v);
    W::StoreAligned(d + i + 3 * kLanes, v);
  }
  for (; i + kLanes <= n; i += kLanes) W::StoreAligned(d + i, v);
  if (i < n) W::Store(d + n - kLanes, v);
}

// Draws the box of the cell's shape row by row: a full row is copied, a mixed one blended by its
// key, an empty one skipped. Every row has the same columns, so no address waits on a load of a
// row's kind, and a box of up to eight vectors' width is done with one block size chosen for
// the whole cell.
template <class W>
inline void DrawCellSimd(const TCellDraw& c) {
  const int x0 = std::max<int>(c.x_lo, c.shape.x0), x1 = std::min<int>(c.x_hi, c.shape.x1);
  const int y0 = std::max<int>(c.y_lo, c.shape.y0), y1 = std::min<int>(c.y_hi, c.shape.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const ptrdiff_t src_pitch = c.src_pitch, dst_pitch = c.dst_pitch;
  const uint16_t* const src = c.src + (y0 - c.y_lo) * src_pitch + (x0 - c.x_lo);
  uint16_t* const dst = c.dst + (y0 - c.y_lo) * dst_pitch + (x0 - c.x_lo);
  const TRowKind* const kinds = c.kinds;
  const int n = x1 - x0;
  const uint16_t key = c.key;
  auto rows = [&](auto&& copy, auto&& keyed) {
    const uint16_t* s = src;
    uint16_t* d = dst;
    for (int y = y0; y < y1; ++y, s += src_pitch, d += dst_pitch) {
      const TRowKind kind = kinds[y];
      if (kind == kRowFull) copy(d, s);
      else if (kind == kRowMixed) keyed(d, s);
    }
  };
  if (n < W::kLanes || n > 8 * W::kLanes) {
    return rows([&](uint16_t* d, const uint16_t* s) { CopyRow<W>(d, s, n); },
                [&](uint16_t* d, const uint16_t* s) { KeyedRow<W>(d, s, n, key); });
  }
  const typename W::Reg k = W::Splat(key);
  WithVectors((n + W::kLanes - 1) / W::kLanes, [&](auto v) {
    rows([&](uint16_t* d, const uint16_t* s) { CopyBlock<W, decltype(v)::value>(d, s, n); },
         [&](uint16_t* d, const uint16_t* s) { KeyedBlock<W, decltype(v)::value>(d, s, n, k); });
  });
}

// flatten: the templates and the vector operations all become code for the caller's processor.
__attribute__((flatten)) void DrawCellSse2(const TCellDraw& c) { DrawCellSimd<Sse2>(c); }
__attribute__((flatten)) void FillSse2(uint16_t* d, size_t n, uint16_t colour) { FillRow<Sse2>(d, n, colour); }

constexpr TPixelKernels kSse2{"sse2", DrawCellSse2, FillSse2};

#if DRAVOST_AVX2_KERNELS
DRAVOST_AVX2 __attribute__((flatten)) void DrawCellAvx2(const TCellDraw& c) { DrawCellSimd<Avx2>(c); }
DRAVOST_AVX2 __attribute__((flatten)) void FillAvx2(uint16_t* d, size_t n, uint16_t colour) {
  FillRow<Avx2>(d, n, colour);
}

constexpr TPixelKernels kAvx2{"avx2", DrawCellAvx2, FillAvx2};

bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

const TPixelKernels* Fastest() { return HasAvx2() ? &kAvx2 : &kSse2; }
#else
const TPixelKernels* Fastest() { return &kSse2; }
#endif

#else

const TPixelKernels* Fastest() { return &kPlain; }

#endif

const TPixelKernels* kernels_in_use = Fastest();

}  // namespace

const TPixelKernels& ActiveKernels() { return *kernels_in_use; }

std::vector<const TPixelKernels*> RunnableKernels() {
  std::vector<const TPixelKernels*> all{&kPlain};
#if DRAVOST_X86_KERNELS
  all.push_back(&kSse2);
#if DRAVOST_AVX2_KERNELS
  if (HasAvx2()) all.push_back(&kAvx2);
#endif
#endif
  return all;
}

void UseKernels(const TPixelKernels& k) { kernels_in_use = &k; }

}  // namespace platform
