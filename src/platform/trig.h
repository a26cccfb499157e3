// Sine and cosine over 256 steps per turn, as the platform's tables give them: the angle is
// taken modulo 256 as the low byte of the integer, so negative angles work.
#pragma once

#include <cstdint>

namespace platform {

long double TableSin(int32_t angle);
long double TableCos(int32_t angle);

}  // namespace platform
