// The 80-bit extended reals of the level files.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "play/level_files.h"

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
// Here the first ten bytes of a long double in memory already have the file's layout, so both
// functions can copy them.
#define DRAVOST_X87_LONG_DOUBLE 1
#endif

// Bytes 0 to 7 are the significand, lowest byte first, with its leading 1 stored; bytes 8 and 9
// hold 15 exponent bits and the sign.
long double DecodeExtended(const uint8_t* b) {
#ifdef DRAVOST_X87_LONG_DOUBLE
  long double v = 0;
  std::memcpy(&v, b, 10);
  return v;
#else
  uint64_t mant = 0;
  for (int i = 7; i >= 0; --i) mant = (mant << 8) | b[i];
  const int se = b[8] | (b[9] << 8);
  const bool negative = (se & 0x8000) != 0;
  const int exp = se & 0x7FFF;
  long double v;
  if (exp == 0 && mant == 0) v = 0;
  else if (exp == 0x7FFF) v = (mant << 1) == 0 ? HUGE_VALL : NAN;
  else v = std::ldexp(static_cast<long double>(mant), (exp == 0 ? 1 : exp) - 16383 - 63);
  return negative ? -v : v;
#endif
}

void EncodeExtended(long double v, uint8_t* b) {
#ifdef DRAVOST_X87_LONG_DOUBLE
  // The value's own bytes: exact for every value, the sign of zero, infinities and NaNs included.
  std::memcpy(b, &v, 10);
#else
  std::memset(b, 0, 10);
  const bool negative = std::signbit(v);
  if (negative) v = -v;
  uint64_t mant = 0;
  int exp = 0;
  if (std::isnan(v)) {
    mant = 0xC000000000000000ull;
    exp = 0x7FFF;
  } else if (std::isinf(v)) {
    mant = 0x8000000000000000ull;
    exp = 0x7FFF;
  } else if (v != 0) {
    int e = 0;
    const long double frac = std::frexp(v, &e);  // v = frac * 2^e, frac in [0.5, 1)
    // frexp splits 1.0 into 0.5 * 2^1, while the format counts its significand from 1 up, hence e
    // - 1: the field becomes 16383.
    exp = e - 1 + 16383;
    if (exp > 0) {
      mant = static_cast<uint64_t>(std::ldexp(frac, 64));
    } else {
      // Below the normal range: exponent field 0, significand scaled by 2^(16382 + 63).
      mant = static_cast<uint64_t>(std::ldexp(v, 16382 + 63));
      exp = 0;
    }
  }
  for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(mant >> (8 * i));
  const int se = exp | (negative ? 0x8000 : 0);
  b[8] = static_cast<uint8_t>(se);
  b[9] = static_cast<uint8_t>(se >> 8);
#endif
}

// The buffer must hold 300 entries; in each, two ten-byte reals come before the kind and the wave
// number.
void DecodeSpawnTable(const uint8_t* bytes, std::array<TSpawnEntry, 300>& table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const uint8_t* e = bytes + i * kSpawnEntrySize;
    table[i].x = DecodeExtended(e);
    table[i].trigger = DecodeExtended(e + 10);
    table[i].kind = e[20];
    table[i].wave_no = e[21];
  }
}
