/* Little-endian pixel loads and stores at any byte address. Byte-wise assembly has no
 * alignment or aliasing requirement and compiles to single moves on little-endian targets. */
#ifndef TINTMILL_PIXEL_ACCESS_H
#define TINTMILL_PIXEL_ACCESS_H

#include <stdint.h>

static inline uint32_t load8(const unsigned char *p) { return p[0]; }

static inline uint32_t load16(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}

static inline uint32_t load32(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static inline void store8(unsigned char *p, uint32_t v) { p[0] = (unsigned char)v; }

static inline void store16(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}

static inline void store32(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)(v >> 16);
    p[3] = (unsigned char)(v >> 24);
}

#endif
