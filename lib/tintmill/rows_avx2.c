/* The row functions for CPUs with AVX2 (this file is compiled with -mavx2 and only called where
 * the CPU has it). Each loop converts a block of 8 to 32 pixels with the rules below, which give
 * the same bits as the single-pixel rules, and leaves the last few pixels to the portable loop.
 * Blocks are used only where they keep the pixel-by-pixel result (row_order.h). */
#include <immintrin.h>

#include "row_loops.h"
#include "row_order.h"
#include "rows_variants.h"

static inline __m256i load256(const unsigned char *p) {
  return _mm256_loadu_si256((const __m256i *)p);
}
static inline __m128i load128(const unsigned char *p) {
  return _mm_loadu_si128((const __m128i *)p);
}
static inline void store256(unsigned char *p, __m256i v) { _mm256_storeu_si256((__m256i *)p, v); }

static inline __m256i k32(uint32_t v) { return _mm256_set1_epi32((int)v); }

/* A field of every 32-bit lane moved by shift (right if positive) and masked. */
static inline __m256i field_down(__m256i p, int shift, uint32_t mask) {
  return _mm256_and_si256(_mm256_srli_epi32(p, shift), k32(mask));
}
static inline __m256i field_up(__m256i p, int shift, uint32_t mask) {
  return _mm256_and_si256(_mm256_slli_epi32(p, shift), k32(mask));
}
static inline __m256i or3(__m256i a, __m256i b, __m256i c) {
  return _mm256_or_si256(_mm256_or_si256(a, b), c);
}

/* 32-bit pixels down, one result per 32-bit lane. */
static inline __m256i v_rgb555(__m256i p) {
  return or3(field_down(p, 9, 0x7C00), field_down(p, 6, 0x03E0), field_down(p, 3, 0x001F));
}
static inline __m256i v_rgb565(__m256i p) {
  return or3(field_down(p, 8, 0xF800), field_down(p, 5, 0x07E0), field_down(p, 3, 0x001F));
}
static inline __m256i v_rgb444(__m256i p) {
  return or3(field_down(p, 12, 0x0F00), field_down(p, 8, 0x00F0), field_down(p, 4, 0x000F));
}
static inline __m256i v_rgb332(__m256i p) {
  return or3(field_down(p, 16, 0xE0), field_down(p, 11, 0x1C), field_down(p, 6, 0x03));
}
static inline __m256i v_24to15(__m256i p) { return _mm256_or_si256(v_rgb555(p), k32(0x8000)); }
static inline __m256i v_24to16(__m256i p) { return v_rgb565(p); }
static inline __m256i v_24to12(__m256i p) { return _mm256_or_si256(v_rgb444(p), k32(0xF000)); }
static inline __m256i v_24to24(__m256i p) { return _mm256_or_si256(p, k32(0xFF000000u)); }

/* (5 * blue + 11 * green) / 16 per lane: the byte pairs blue, green and red, alpha multiplied
 * and summed as 16-bit words (at most 4080, so nothing saturates), red and alpha by 0. */
static inline __m256i v_gray(__m256i a) {
  return _mm256_srli_epi32(_mm256_maddubs_epi16(a, k32(0x00000B05)), 4);
}
static inline __m256i v_alpha24to15(__m256i p, __m256i g) {
  return _mm256_or_si256(v_rgb555(p), field_up(g, 8, 0x8000));
}
static inline __m256i v_alpha24to12(__m256i p, __m256i g) {
  return _mm256_or_si256(v_rgb444(p), field_up(g, 8, 0xF000));
}
static inline __m256i v_alpha24to8(__m256i p, __m256i g) {
  return _mm256_or_si256(v_rgb332(p), _mm256_slli_epi32(g, 8));
}
static inline __m256i v_alpha24to24(__m256i p, __m256i g) {
  return _mm256_or_si256(_mm256_and_si256(p, k32(0x00FFFFFF)), _mm256_slli_epi32(g, 24));
}

/* Up from 16 or 8 bits, the pixel zero-extended into a 32-bit lane. */
static inline __m256i v_15to24(__m256i p) {
  return or3(field_up(p, 9, 0xF80000), field_up(p, 6, 0xF800), field_up(p, 3, 0xF8));
}
static inline __m256i v_16to24(__m256i p) {
  return or3(field_up(p, 8, 0xF80000), field_up(p, 5, 0xFC00), field_up(p, 3, 0xF8));
}
static inline __m256i v_12to24(__m256i p) {
  return or3(field_up(p, 12, 0xF00000), field_up(p, 8, 0xF000), field_up(p, 4, 0xF0));
}
static inline __m256i v_8to24(__m256i p) {
  return or3(field_up(p, 16, 0xE00000), field_up(p, 11, 0xE000), field_up(p, 6, 0xC0));
}

/* Two vectors of 8 lanes (values below 65536) to 16 words in pixel order: the pack works per
 * 128-bit half, the permute puts the halves back in order. */
static inline __m256i pack16(__m256i lo, __m256i hi) {
  return _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8);
}
/* Four vectors of 8 lanes (values below 256) to 32 bytes in pixel order. */
static inline __m256i pack8(__m256i a, __m256i b, __m256i c, __m256i d) {
  const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(a, b), _mm256_packus_epi32(c, d));
  return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

/* 32 -> 16 bits, 16 pixels a block. */
#define TM_AVX2_DOWN16(name, rule, loop)                                  \
  void name(const void *src, void *dst, int32_t n) {                      \
    const unsigned char *s = src;                                         \
    unsigned char *d = dst;                                               \
    if (n <= 0) return;                                                   \
    if (blocks_keep_order(s, 4, d, 2, n))                                 \
      for (; n >= 16; n -= 16, s += 64, d += 32)                          \
        store256(d, pack16(rule(load256(s)), rule(load256(s + 32))));     \
    loop(s, d, n);                                                        \
  }

/* 16 -> 32 bits, 16 pixels a block. */
#define TM_AVX2_UP16(name, rule, loop)                                               \
  void name(const void *src, void *dst, int32_t n) {                                 \
    const unsigned char *s = src;                                                    \
    unsigned char *d = dst;                                                          \
    if (n <= 0) return;                                                              \
    if (blocks_keep_order(s, 2, d, 4, n))                                            \
      for (; n >= 16; n -= 16, s += 32, d += 64) {                                   \
        const __m128i lo = load128(s), hi = load128(s + 16);                         \
        const __m256i a = rule(_mm256_cvtepu16_epi32(lo)), b = rule(_mm256_cvtepu16_epi32(hi)); \
        store256(d, a);                                                              \
        store256(d + 32, b);                                                         \
      }                                                                              \
    loop(s, d, n);                                                                   \
  }

/* 32 -> 16 bits with an alpha picture, 16 pixels a block. */
#define TM_AVX2_ALPHA16(name, rule, loop)                                                   \
  void name(const void *src, const void *alpha, void *dst, int32_t n) {                     \
    const unsigned char *s = src, *a = alpha;                                               \
    unsigned char *d = dst;                                                                 \
    if (n <= 0) return;                                                                     \
    if (blocks_keep_order(s, 4, d, 2, n) && blocks_keep_order(a, 4, d, 2, n))               \
      for (; n >= 16; n -= 16, s += 64, a += 64, d += 32) {                                 \
        const __m256i lo = rule(load256(s), v_gray(load256(a)));                            \
        const __m256i hi = rule(load256(s + 32), v_gray(load256(a + 32)));                  \
        store256(d, pack16(lo, hi));                                                        \
      }                                                                                     \
    loop(s, a, d, n);                                                                       \
  }

TM_AVX2_UP16(avx2_Line15to24, v_15to24, loop_15to24)
TM_AVX2_DOWN16(avx2_Line24to15, v_24to15, loop_24to15)
TM_AVX2_UP16(avx2_Line16to24, v_16to24, loop_16to24)
TM_AVX2_DOWN16(avx2_Line24to16, v_24to16, loop_24to16)
TM_AVX2_UP16(avx2_Line12to24, v_12to24, loop_12to24)
TM_AVX2_DOWN16(avx2_Line24to12, v_24to12, loop_24to12)

TM_AVX2_ALPHA16(avx2_LineAlpha24to15, v_alpha24to15, loop_alpha24to15)
TM_AVX2_ALPHA16(avx2_LineAlpha24to12, v_alpha24to12, loop_alpha24to12)
TM_AVX2_ALPHA16(avx2_LineAlpha24to8, v_alpha24to8, loop_alpha24to8)

/* 8 -> 32 bits, 16 pixels a block. */
void avx2_Line8to24(const void *src, void *dst, int32_t n) {
  const unsigned char *s = src;
  unsigned char *d = dst;
  if (n <= 0) return;
  if (blocks_keep_order(s, 1, d, 4, n))
    for (; n >= 16; n -= 16, s += 16, d += 64) {
      const __m128i bytes = load128(s);
      store256(d, v_8to24(_mm256_cvtepu8_epi32(bytes)));
      store256(d + 32, v_8to24(_mm256_cvtepu8_epi32(_mm_srli_si128(bytes, 8))));
    }
  loop_8to24(s, d, n);
}

/* 32 -> 8 bits, 32 pixels a block. */
void avx2_Line24to8(const void *src, void *dst, int32_t n) {
  const unsigned char *s = src;
  unsigned char *d = dst;
  if (n <= 0) return;
  if (blocks_keep_order(s, 4, d, 1, n))
    for (; n >= 32; n -= 32, s += 128, d += 32)
      store256(d, pack8(v_rgb332(load256(s)), v_rgb332(load256(s + 32)),
                        v_rgb332(load256(s + 64)), v_rgb332(load256(s + 96))));
  loop_24to8(s, d, n);
}

/* 32 -> 32 bits, 16 pixels a block. */
void avx2_Line24to24(const void *src, void *dst, int32_t n) {
  const unsigned char *s = src;
  unsigned char *d = dst;
  if (n <= 0) return;
  if (blocks_keep_order(s, 4, d, 4, n))
    for (; n >= 16; n -= 16, s += 64, d += 64) {
      const __m256i a = v_24to24(load256(s)), b = v_24to24(load256(s + 32));
      store256(d, a);
      store256(d + 32, b);
    }
  loop_24to24(s, d, n);
}

void avx2_LineAlpha24to24(const void *src, const void *alpha, void *dst, int32_t n) {
  const unsigned char *s = src, *a = alpha;
  unsigned char *d = dst;
  if (n <= 0) return;
  if (blocks_keep_order(s, 4, d, 4, n) && blocks_keep_order(a, 4, d, 4, n))
    for (; n >= 16; n -= 16, s += 64, a += 64, d += 64) {
      const __m256i lo = v_alpha24to24(load256(s), v_gray(load256(a)));
      const __m256i hi = v_alpha24to24(load256(s + 32), v_gray(load256(a + 32)));
      store256(d, lo);
      store256(d + 32, hi);
    }
  loop_alpha24to24(s, a, d, n);
}
