/* Little-endian pixel loads and stores at any byte address. memcpy carries no alignment or
 * aliasing requirement and compiles to single moves; big-endian hosts swap the bytes. */
#ifndef TINTMILL_PIXEL_ACCESS_H
#define TINTMILL_PIXEL_ACCESS_H

#include <stdint.h>
#include <string.h>

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define TM_LE16(v) __builtin_bswap16(v)
#define TM_LE32(v) __builtin_bswap32(v)
#else
#define TM_LE16(v) (v)
#define TM_LE32(v) (v)
#endif

static inline uint32_t load8(const unsigned char *p) { return p[0]; }

static inline uint32_t load16(const unsigned char *p) {
  uint16_t v;
  memcpy(&v, p, sizeof v);
  return TM_LE16(v);
}

static inline uint32_t load32(const unsigned char *p) {
  uint32_t v;
  memcpy(&v, p, sizeof v);
  return TM_LE32(v);
}

static inline void store8(unsigned char *p, uint32_t v) { p[0] = (unsigned char)v; }

static inline void store16(unsigned char *p, uint32_t v) {
  const uint16_t le = TM_LE16((uint16_t)v);
  memcpy(p, &le, sizeof le);
}

static inline void store32(unsigned char *p, uint32_t v) {
  const uint32_t le = TM_LE32(v);
  memcpy(p, &le, sizeof le);
}

#endif
