#include "platform/coordinates.h"

#include <cmath>

namespace platform {

namespace {

// NaN fails both tests and lands at the low end.
bool BelowRange(long double v) { return !(v > -kFarCoordinate); }
bool AboveRange(long double v) { return v >= kFarCoordinate; }

}  // namespace

int32_t TruncCoordinate(long double v) {
  if (BelowRange(v)) return -kFarCoordinate;
  if (AboveRange(v)) return kFarCoordinate;
  return static_cast<int32_t>(std::trunc(v));
}

int32_t RoundCoordinate(long double v) {
  if (BelowRange(v)) return -kFarCoordinate;
  if (AboveRange(v)) return kFarCoordinate;
  // rint rounds as nearbyint does in the default mode, without saving and restoring the
  // floating-point state around it; the whole number it gives is exact as a double, which
  // converts without switching the x87 unit's rounding mode as a direct conversion does.
  return static_cast<int32_t>(static_cast<double>(std::rint(v)));
}

}  // namespace platform
