/* The portable row loops: one loop shape, stamped out per conversion. A count of zero or less
 * leaves the loop before any pointer is used. Both the portable variant and the tails of the
 * vector variants are these loops. */
#ifndef TINTMILL_ROW_LOOPS_H
#define TINTMILL_ROW_LOOPS_H

#include "pixel_access.h"
#include "pixel_rules.h"

#define TM_ROW_LOOP(name, src_bits, dst_bits, rule)                       \
  static inline void name(const unsigned char *s, unsigned char *d, int32_t n) { \
    for (int32_t i = 0; i < n; ++i) {                                     \
      store##dst_bits(d, rule(load##src_bits(s)));                        \
      s += (src_bits) / 8;                                                \
      d += (dst_bits) / 8;                                                \
    }                                                                     \
  }

/* The alpha value of each pixel is the gray of the alpha picture's pixel. */
#define TM_ALPHA_ROW_LOOP(name, dst_bits, rule)                                      \
  static inline void name(const unsigned char *s, const unsigned char *a, unsigned char *d, \
                          int32_t n) {                                               \
    for (int32_t i = 0; i < n; ++i) {                                                \
      store##dst_bits(d, rule(load32(s), rule_24toGray(load32(a))));                 \
      s += 4;                                                                        \
      a += 4;                                                                        \
      d += (dst_bits) / 8;                                                           \
    }                                                                                \
  }

TM_ROW_LOOP(loop_15to24, 16, 32, rule_15to24)
TM_ROW_LOOP(loop_24to15, 32, 16, rule_24to15)
TM_ROW_LOOP(loop_16to24, 16, 32, rule_16to24)
TM_ROW_LOOP(loop_24to16, 32, 16, rule_24to16)
TM_ROW_LOOP(loop_12to24, 16, 32, rule_12to24)
TM_ROW_LOOP(loop_24to12, 32, 16, rule_24to12)
TM_ROW_LOOP(loop_8to24, 8, 32, rule_8to24)
TM_ROW_LOOP(loop_24to8, 32, 8, rule_24to8)
TM_ROW_LOOP(loop_24to24, 32, 32, rule_24to24)

TM_ALPHA_ROW_LOOP(loop_alpha24to15, 16, rule_alpha24to15)
TM_ALPHA_ROW_LOOP(loop_alpha24to12, 16, rule_alpha24to12)
TM_ALPHA_ROW_LOOP(loop_alpha24to8, 16, rule_alpha24to8)
TM_ALPHA_ROW_LOOP(loop_alpha24to24, 32, rule_alpha24to24)

#undef TM_ROW_LOOP
#undef TM_ALPHA_ROW_LOOP

#endif
