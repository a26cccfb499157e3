/*
 * Looks sines up in one 256-entry table, built on the first call; the cosine reads it a quarter
 * turn further on.
 */
#include "platform/trig.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

const std::array<long double, 256>& SinTable() {
  static const std::array<long double, 256> table = [] {
    std::array<long double, 256> t{};
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int i = 0; i < 256; ++i) t[size_t(i)] = std::sin(2 * pi * i / 256);
    return t;
  }();
  return table;
}

}  // namespace

long double TableSin(int32_t angle) { return SinTable()[static_cast<uint8_t>(angle)]; }
// Unsigned addition wraps where a large int32_t would overflow; 192 + 64 = 256 gives entry 0.
long double TableCos(int32_t angle) { return SinTable()[static_cast<uint8_t>(static_cast<uint32_t>(angle) + 64u)]; }

}  // namespace platform
