// The run time's one random-number generator, as the game relies on it: a 32-bit linear
// congruential sequence from seed 0, and RandomBelow(n) = (seed * n) >> 32 on the new seed.
#pragma once

#include <cstdint>

namespace platform {

extern uint32_t RandSeed;

// A uniform integer 0..n-1; 0 when n <= 0. Advances the seed on every call, n <= 0 included.
int32_t RandomBelow(int32_t n);

// Reseeds from the host's clock (tests fix the clock through the headless host).
void Randomize();

}  // namespace platform
