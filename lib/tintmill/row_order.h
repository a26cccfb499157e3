/* When a vector variant may convert a block of pixels at once. The rule is pixel by pixel in
 * ascending order, so in overlapping buffers a pixel reads what earlier pixels wrote; a block read
 * whole before any of it is written gives the same result only if no destination pixel j is
 * written over a source pixel i > j. */
#ifndef TINTMILL_ROW_ORDER_H
#define TINTMILL_ROW_ORDER_H

#include <stdint.h>

/* src_width and dst_width are pixel widths in bytes; n > 0. */
static inline int blocks_keep_order(const void *src, int src_width, const void *dst,
                                    int dst_width, int32_t n) {
  const uintptr_t s = (uintptr_t)src, d = (uintptr_t)dst;
  const uintptr_t s_end = s + (uintptr_t)n * (uintptr_t)src_width;
  const uintptr_t d_end = d + (uintptr_t)n * (uintptr_t)dst_width;
  if (d_end <= s || d >= s_end) return 1; /* apart */
  if (d > s) return 0; /* nearly always a hazard; the rare safe cases are left to the loop */
  /* Destination starts first: pixel j ends at d + (j + 1) * dst_width and must not pass the
   * start of source pixel j + 1, for every j up to n - 2. */
  if (dst_width <= src_width) return 1;
  return s - d >= (uintptr_t)(dst_width - src_width) * (uintptr_t)(n - 1);
}

#endif
