// The smoke a damaged escort trails: one particle a tick at a random point of its first 30 x 30
// pixels.
#pragma once

#include <cmath>

#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"

inline void escort_smoke(const platform::TSprite& s) {
  // Two draws in this order: x first, then y.
  const int32_t dx = platform::RandomBelow(30);
  const int32_t dy = platform::RandomBelow(30);
  particles->emit(particle_smoke, std::nearbyint(static_cast<long double>(s.X) + dx),
                  std::nearbyint(static_cast<long double>(s.Y) + dy), 0, 0);
}
