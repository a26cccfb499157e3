/* The vector variants of the row functions, under internal names (hidden, not exported);
 * rows.c chooses between them and the portable loops when the library is loaded. */
#ifndef TINTMILL_ROWS_VARIANTS_H
#define TINTMILL_ROWS_VARIANTS_H

#include <stdint.h>

/* Pasting the prefix onto each name lets one line declare a whole set of variants. The names after
   the prefix must match those given to TM_EXPORT_ROW and TM_EXPORT_ALPHA_ROW in rows.c, because
   the resolvers there form avx2_##fn from them. The parameters must also fit row_fn and
   alpha_row_fn, the pointer types the resolvers return. */
#define TM_VARIANT_ROWS(prefix)                                                             \
  void prefix##Line15to24(const void *src, void *dst, int32_t n);                           \
  void prefix##Line24to15(const void *src, void *dst, int32_t n);                           \
  void prefix##Line16to24(const void *src, void *dst, int32_t n);                           \
  void prefix##Line24to16(const void *src, void *dst, int32_t n);                           \
  void prefix##Line12to24(const void *src, void *dst, int32_t n);                           \
  void prefix##Line24to12(const void *src, void *dst, int32_t n);                           \
  void prefix##Line8to24(const void *src, void *dst, int32_t n);                            \
  void prefix##Line24to8(const void *src, void *dst, int32_t n);                            \
  void prefix##Line24to24(const void *src, void *dst, int32_t n);                           \
  void prefix##LineAlpha24to15(const void *src, const void *alpha, void *dst, int32_t n);   \
  void prefix##LineAlpha24to12(const void *src, const void *alpha, void *dst, int32_t n);   \
  void prefix##LineAlpha24to8(const void *src, const void *alpha, void *dst, int32_t n);    \
  void prefix##LineAlpha24to24(const void *src, const void *alpha, void *dst, int32_t n);

/* Declares avx2_Line15to24 and the rest, defined in rows_avx2.c. The macro's last prototype
   carries its own semicolon, so none follows here. */
TM_VARIANT_ROWS(avx2_)

#endif
