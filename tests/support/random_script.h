// Scripting the game's random generator in tests: replaying its draws from a seed, finding the
// seed that makes the next draws come out as a test needs, and stepping it backwards.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace test::rng {

constexpr uint32_t kMultiplier = 134775813u;

// The number the game's generator would give next from `seed`, advancing `seed` the same way;
// the game's own generator is left as it was.
inline int32_t Draw(uint32_t& seed, int32_t n) {
  const uint32_t keep = platform::RandSeed;
  platform::RandSeed = seed;
  const int32_t v = platform::RandomBelow(n);
  seed = platform::RandSeed;
  platform::RandSeed = keep;
  return v;
}

// The seed after `draws` more draws.
inline uint32_t Advance(uint32_t seed, size_t draws) {
  for (size_t i = 0; i < draws; ++i) seed = seed * kMultiplier + 1u;
  return seed;
}

// The seed from which the generator's next state is `next`.
inline uint32_t SeedBefore(uint32_t next) {
  uint32_t inv = kMultiplier;  // Newton's iteration for the inverse of an odd number mod 2^32
  for (int i = 0; i < 5; ++i) inv *= 2u - kMultiplier * inv;
  return (next - 1u) * inv;
}

// The smallest state on which RandomBelow(n) gives `value`.
inline uint32_t FirstStateFor(int32_t n, int32_t value) {
  return static_cast<uint32_t>(((uint64_t(value) << 32) + uint64_t(n) - 1) / uint64_t(n));
}

// The first seed from `from` on whose next draws satisfy fits(seed&), among the next `limit`
// seeds (a search that can never succeed fails the test instead of running on).
template <class F>
uint32_t FindSeed(F fits, uint32_t from = 1, uint64_t limit = uint64_t(1) << 24) {
  uint32_t s = from;
  for (uint64_t i = 0; i < limit; ++i, ++s) {
    uint32_t r = s;
    if (fits(r)) return s;
  }
  ADD_FAILURE() << "no seed found";
  return from;
}

// One draw of a script: RandomBelow(n) is to give value.
struct Step {
  int32_t n, value;
};

// The first seed from which the generator gives the script's values, in order.
inline uint32_t SeedFor(const std::vector<Step>& script) {
  return FindSeed(
      [&](uint32_t& s) {
        for (const Step& d : script)
          if (Draw(s, d.n) != d.value) return false;
        return true;
      },
      0, uint64_t(1) << 32);
}

// Sets the game's generator so that its next draws follow the script; returns the seed it must
// hold once exactly these draws have been made.
inline uint32_t Script(const std::vector<Step>& script) {
  const uint32_t s = SeedFor(script);
  platform::RandSeed = s;
  return Advance(s, script.size());
}

}  // namespace test::rng
