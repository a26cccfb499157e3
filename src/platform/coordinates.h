// Converting a position to whole pixels. A position may come from a file (a spawn table's x) and
// so be anything an 80-bit real can hold: NaN, an infinity, 1e30. Such a position is far off the
// screen, and converts to the nearest end of the range +-2^30 (NaN to the low end), so that a
// sprite's box, the far edge of the box and every drawing offset made from it stay exact
// integers; within the range the conversion is the plain one.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

constexpr int32_t kFarCoordinate = int32_t{1} << 30;

// Towards zero, as trunc.
int32_t TruncCoordinate(long double v);
// To the nearest integer, halves to even.
int32_t RoundCoordinate(long double v);

// The same for a double (a sprite's X and Y), inline for the boxes of the collision scan: a
// double rounds and truncates to the same integer as its 80-bit copy does.
inline int32_t TruncCoordinate(double v) {
  if (!(v > -kFarCoordinate)) return -kFarCoordinate;
  if (v >= kFarCoordinate) return kFarCoordinate;
  return static_cast<int32_t>(v);  // truncates
}
inline int32_t RoundCoordinate(double v) {
  if (!(v > -kFarCoordinate)) return -kFarCoordinate;
  if (v >= kFarCoordinate) return kFarCoordinate;
  return static_cast<int32_t>(std::rint(v));  // halves to even in the default rounding mode
}

}  // namespace platform
