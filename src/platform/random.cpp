/*
 * Keeps one shared seed, stepped by each draw with 32-bit wraparound and scaled into range by its
 * high bits.
 */
#include "platform/random.h"

#include "platform/host.h"

namespace platform {

uint32_t RandSeed = 0;

int32_t RandomBelow(int32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  // Widening to 64 bits keeps the whole product, whose high word is below n: seed 0x80000000 with
  // n = 10 gives 5.
  return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n)) >> 32);
}

void Randomize() { RandSeed = CurrentHost().ClockSeed(); }

}  // namespace platform
