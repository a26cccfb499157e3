/* The row exports. On x86-64 each one is resolved once, when the library is loaded: the AVX2
 * variant where the CPU has AVX2, the portable loop elsewhere; both give the same bits. A build
 * with TINTMILL_ROWS_PORTABLE or TINTMILL_ROWS_AVX2 always takes that variant: the tests load
 * such builds to check every variant the machine can run. */
#include "row_loops.h"
#include "tintmill.h"

#if defined(TINTMILL_AVX2)
#include "rows_variants.h"

/* The resolvers run while the library is being relocated, before any sanitizer runtime is
 * ready; "used" because some compilers do not count the ifunc reference as a use. */
#define TM_RESOLVER __attribute__((used, no_sanitize("address", "undefined")))

TM_RESOLVER static int use_avx2(void) {
#if defined(TINTMILL_ROWS_PORTABLE)
  return 0;
#elif defined(TINTMILL_ROWS_AVX2)
  return 1;
#else
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#endif
}

typedef void (*row_fn)(const void *, void *, int32_t);
typedef void (*alpha_row_fn)(const void *, const void *, void *, int32_t);

#define TM_EXPORT_ROW(fn, loop)                                                           \
  static void portable_##fn(const void *src, void *dst, int32_t n) { loop(src, dst, n); } \
  TM_RESOLVER static row_fn resolve_##fn(void) {                                          \
    return use_avx2() ? avx2_##fn : portable_##fn;                                        \
  }                                                                                       \
  TM_API void TM_CALL tm_##fn(const void *src, void *dst, int32_t n)                      \
      __attribute__((ifunc("resolve_" #fn)));

#define TM_EXPORT_ALPHA_ROW(fn, loop)                                                           \
  static void portable_##fn(const void *src, const void *alpha, void *dst, int32_t n) {         \
    loop(src, alpha, dst, n);                                                                   \
  }                                                                                             \
  TM_RESOLVER static alpha_row_fn resolve_##fn(void) {                                          \
    return use_avx2() ? avx2_##fn : portable_##fn;                                              \
  }                                                                                             \
  TM_API void TM_CALL tm_##fn(const void *src, const void *alpha, void *dst, int32_t n)         \
      __attribute__((ifunc("resolve_" #fn)));

#else /* one variant: the exports are the portable loops */

#define TM_EXPORT_ROW(fn, loop) \
  TM_API void TM_CALL tm_##fn(const void *src, void *dst, int32_t n) { loop(src, dst, n); }

#define TM_EXPORT_ALPHA_ROW(fn, loop)                                                   \
  TM_API void TM_CALL tm_##fn(const void *src, const void *alpha, void *dst, int32_t n) { \
    loop(src, alpha, dst, n);                                                           \
  }

#endif

TM_EXPORT_ROW(Line15to24, loop_15to24)
TM_EXPORT_ROW(Line24to15, loop_24to15)
TM_EXPORT_ROW(Line16to24, loop_16to24)
TM_EXPORT_ROW(Line24to16, loop_24to16)
TM_EXPORT_ROW(Line12to24, loop_12to24)
TM_EXPORT_ROW(Line24to12, loop_24to12)
TM_EXPORT_ROW(Line8to24, loop_8to24)
TM_EXPORT_ROW(Line24to8, loop_24to8)
TM_EXPORT_ROW(Line24to24, loop_24to24)

TM_EXPORT_ALPHA_ROW(LineAlpha24to15, loop_alpha24to15)
TM_EXPORT_ALPHA_ROW(LineAlpha24to12, loop_alpha24to12)
TM_EXPORT_ALPHA_ROW(LineAlpha24to8, loop_alpha24to8)
TM_EXPORT_ALPHA_ROW(LineAlpha24to24, loop_alpha24to24)
