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
  // floating-point state around it.
  return static_cast<int32_t>(std::rint(v));
}

}  // namespace platform
