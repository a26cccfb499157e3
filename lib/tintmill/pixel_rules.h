/* The conversion rules, shared by the single-pixel exports and the row loops so that a row
 * inlines them instead of calling through the library's own exported (interposable) symbols. */
#ifndef TINTMILL_PIXEL_RULES_H
#define TINTMILL_PIXEL_RULES_H

#include <stdint.h>

static inline uint32_t red_of(uint32_t p) { return (p >> 16) & 0xFFu; }
static inline uint32_t green_of(uint32_t p) { return (p >> 8) & 0xFFu; }
static inline uint32_t blue_of(uint32_t p) { return p & 0xFFu; }

/* Up to 32 bits: each field moves to the top of its byte; no bit replication, alpha 0. */
static inline uint32_t rule_15to24(uint32_t p) {
  return ((p >> 10 & 0x1Fu) << 19) | ((p >> 5 & 0x1Fu) << 11) | ((p & 0x1Fu) << 3);
}

static inline uint32_t rule_16to24(uint32_t p) {
  return ((p >> 11 & 0x1Fu) << 19) | ((p >> 5 & 0x3Fu) << 10) | ((p & 0x1Fu) << 3);
}

static inline uint32_t rule_12to24(uint32_t p) {
  return ((p >> 8 & 0xFu) << 20) | ((p >> 4 & 0xFu) << 12) | ((p & 0xFu) << 4);
}

static inline uint32_t rule_8to24(uint32_t p) {
  return ((p >> 5 & 0x7u) << 21) | ((p >> 2 & 0x7u) << 13) | ((p & 0x3u) << 6);
}

/* Down from 32 bits: each channel keeps its top bits. The plain conversions are the alpha
 * ones with an opaque alpha of 255. */
static inline uint32_t rule_alpha24to15(uint32_t p, uint32_t a) {
  return ((a & 0xFFu) >> 7) << 15 | (red_of(p) >> 3) << 10 | (green_of(p) >> 3) << 5 |
         blue_of(p) >> 3;
}

static inline uint32_t rule_alpha24to12(uint32_t p, uint32_t a) {
  return ((a & 0xFFu) >> 4) << 12 | (red_of(p) >> 4) << 8 | (green_of(p) >> 4) << 4 |
         blue_of(p) >> 4;
}

static inline uint32_t rule_24to8(uint32_t p) {
  return (red_of(p) >> 5) << 5 | (green_of(p) >> 5) << 2 | blue_of(p) >> 6;
}

static inline uint32_t rule_alpha24to8(uint32_t p, uint32_t a) {
  return (a & 0xFFu) << 8 | rule_24to8(p);
}

static inline uint32_t rule_alpha24to24(uint32_t p, uint32_t a) {
  return (a & 0xFFu) << 24 | (p & 0xFFFFFFu);
}

static inline uint32_t rule_24to16(uint32_t p) {
  return (red_of(p) >> 3) << 11 | (green_of(p) >> 2) << 5 | blue_of(p) >> 3;
}

static inline uint32_t rule_24to15(uint32_t p) { return rule_alpha24to15(p, 0xFFu); }
static inline uint32_t rule_24to12(uint32_t p) { return rule_alpha24to12(p, 0xFFu); }
static inline uint32_t rule_24to24(uint32_t p) { return rule_alpha24to24(p, 0xFFu); }

static inline uint32_t rule_24toGray(uint32_t p) {
  return (5u * blue_of(p) + 11u * green_of(p)) >> 4;
}

#endif
