/* tintmill: stateless conversions of pixels and pixel rows between 32-bit colour words
 * and 16-bit, 12-bit and 8-bit layouts, with and without alpha.
 *
 * Layouts (bit 0 least significant; 16- and 32-bit pixels are little-endian words in memory):
 *   24    32 bits  A8R8G8B8: blue 0..7, green 8..15, red 16..23, alpha 24..31
 *   15    16 bits  A1R5G5B5: blue 0..4, green 5..9, red 10..14, alpha 15
 *   16    16 bits  R5G6B5:   blue 0..4, green 5..10, red 11..15
 *   12    16 bits  A4R4G4B4: blue 0..3, green 4..7, red 8..11, alpha 12..15
 *   8      8 bits  R3G3B2:   blue 0..1, green 2..4, red 5..7
 *                  (A8R3G3B2 with alpha: a 16-bit pixel with the alpha byte in bits 8..15)
 *   gray   8 bits  (5 * blue + 11 * green) / 16; red does not count
 *
 * Down conversions keep each channel's top bits; up conversions put each field at the top of
 * its byte with zero low bits and alpha 0. Pixel and alpha arguments ignore their unused high
 * bits; results are widened with zero bits. Row functions convert n pixels from src to dst
 * (and alpha) in ascending order, each pointer advancing by its own pixel width, with no
 * alignment assumed; for n <= 0 they touch no memory.
 *
 * Every function is safe to call from any thread on buffers that do not overlap.
 * The number after each declaration is the function's export ordinal in the Windows build of
 * the library; ELF has no ordinals, so they are kept here only for reference.
 */
#ifndef TINTMILL_H
#define TINTMILL_H

#include <stdint.h>

#if defined(TINTMILL_BUILD)
#define TM_API __attribute__((visibility("default")))
#else
#define TM_API
#endif

/* A 32-bit x86 build uses stdcall (the callee removes the arguments from the stack); elsewhere
 * the platform's only C convention applies. */
#if defined(__i386__)
#define TM_CALL __attribute__((stdcall))
#else
#define TM_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Single pixels. */
TM_API uint32_t TM_CALL tm_Conv15to24(uint32_t pixel);                  /* 27 */
TM_API uint32_t TM_CALL tm_Conv16to24(uint32_t pixel);                  /* 25 */
TM_API uint32_t TM_CALL tm_Conv24to15(uint32_t pixel);                  /* 26: alpha bit 1 */
TM_API uint32_t TM_CALL tm_Conv24to16(uint32_t pixel);                  /* 24 */
TM_API uint32_t TM_CALL tm_Conv12to24(uint32_t pixel);                  /* 23 */
TM_API uint32_t TM_CALL tm_Conv24to12(uint32_t pixel);                  /* 22: alpha 15 */
TM_API uint32_t TM_CALL tm_Conv8to24(uint32_t pixel);                   /* 21 */
TM_API uint32_t TM_CALL tm_Conv24to8(uint32_t pixel);                   /* 20 */
TM_API uint32_t TM_CALL tm_Conv24to24(uint32_t pixel);                  /* 19: alpha 255 */
TM_API uint32_t TM_CALL tm_Conv24toGray(uint32_t pixel);                /* 18 */
TM_API uint32_t TM_CALL tm_Alpha24to15(uint32_t pixel, uint32_t alpha); /* 17: alpha / 128 */
TM_API uint32_t TM_CALL tm_Alpha24to12(uint32_t pixel, uint32_t alpha); /* 16: alpha / 16 */
TM_API uint32_t TM_CALL tm_Alpha24to8(uint32_t pixel, uint32_t alpha);  /* 15: A8R3G3B2 */
TM_API uint32_t TM_CALL tm_Alpha24to24(uint32_t pixel, uint32_t alpha); /* 14 */

/* Rows: src pixel i to dst pixel i with the single-pixel function of the same name. */
TM_API void TM_CALL tm_Line15to24(const void *src, void *dst, int32_t n); /* 13: 16 -> 32 bit */
TM_API void TM_CALL tm_Line24to15(const void *src, void *dst, int32_t n); /* 12: 32 -> 16 bit */
TM_API void TM_CALL tm_Line16to24(const void *src, void *dst, int32_t n); /* 11: 16 -> 32 bit */
TM_API void TM_CALL tm_Line24to16(const void *src, void *dst, int32_t n); /* 10: 32 -> 16 bit */
TM_API void TM_CALL tm_Line12to24(const void *src, void *dst, int32_t n); /*  9: 16 -> 32 bit */
TM_API void TM_CALL tm_Line24to12(const void *src, void *dst, int32_t n); /*  6: 32 -> 16 bit */
TM_API void TM_CALL tm_Line8to24(const void *src, void *dst, int32_t n);  /*  7:  8 -> 32 bit */
TM_API void TM_CALL tm_Line24to8(const void *src, void *dst, int32_t n);  /*  8: 32 ->  8 bit */
TM_API void TM_CALL tm_Line24to24(const void *src, void *dst, int32_t n); /*  5: 32 -> 32 bit */

/* Rows with an alpha picture (32-bit pixels): the alpha of pixel i is tm_Conv24toGray of
 * alpha pixel i. */
TM_API void TM_CALL tm_LineAlpha24to15(const void *src, const void *alpha, void *dst,
                                       int32_t n); /*  4: 16-bit dst */
TM_API void TM_CALL tm_LineAlpha24to12(const void *src, const void *alpha, void *dst,
                                       int32_t n); /*  3: 16-bit dst */
TM_API void TM_CALL tm_LineAlpha24to8(const void *src, const void *alpha, void *dst,
                                      int32_t n); /*  2: 16-bit dst */
TM_API void TM_CALL tm_LineAlpha24to24(const void *src, const void *alpha, void *dst,
                                       int32_t n); /*  1: 32-bit dst */

#ifdef __cplusplus
}
#endif

#endif
