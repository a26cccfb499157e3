/* The row exports: one loop shape, stamped out per conversion. A count of zero or less
 * leaves the loop before any pointer is used. */
#include "pixel_access.h"
#include "pixel_rules.h"
#include "tintmill.h"

#define TM_ROW(name, src_bits, dst_bits, rule)                      \
  TM_API void TM_CALL name(const void *src, void *dst, int32_t n) { \
    const unsigned char *s = src;                                   \
    unsigned char *d = dst;                                         \
    for (int32_t i = 0; i < n; ++i) {                               \
      store##dst_bits(d, rule(load##src_bits(s)));                  \
      s += (src_bits) / 8;                                          \
      d += (dst_bits) / 8;                                          \
    }                                                               \
  }

/* The alpha value of each pixel is the gray of the alpha picture's pixel. */
#define TM_ALPHA_ROW(name, dst_bits, rule)                                             \
  TM_API void TM_CALL name(const void *src, const void *alpha, void *dst, int32_t n) { \
    const unsigned char *s = src;                                                      \
    const unsigned char *a = alpha;                                                    \
    unsigned char *d = dst;                                                            \
    for (int32_t i = 0; i < n; ++i) {                                                  \
      store##dst_bits(d, rule(load32(s), rule_24toGray(load32(a))));                   \
      s += 4;                                                                          \
      a += 4;                                                                          \
      d += (dst_bits) / 8;                                                             \
    }                                                                                  \
  }

TM_ROW(tm_Line15to24, 16, 32, rule_15to24)
TM_ROW(tm_Line24to15, 32, 16, rule_24to15)
TM_ROW(tm_Line16to24, 16, 32, rule_16to24)
TM_ROW(tm_Line24to16, 32, 16, rule_24to16)
TM_ROW(tm_Line12to24, 16, 32, rule_12to24)
TM_ROW(tm_Line24to12, 32, 16, rule_24to12)
TM_ROW(tm_Line8to24, 8, 32, rule_8to24)
TM_ROW(tm_Line24to8, 32, 8, rule_24to8)
TM_ROW(tm_Line24to24, 32, 32, rule_24to24)

TM_ALPHA_ROW(tm_LineAlpha24to15, 16, rule_alpha24to15)
TM_ALPHA_ROW(tm_LineAlpha24to12, 16, rule_alpha24to12)
TM_ALPHA_ROW(tm_LineAlpha24to8, 16, rule_alpha24to8)
TM_ALPHA_ROW(tm_LineAlpha24to24, 32, rule_alpha24to24)
