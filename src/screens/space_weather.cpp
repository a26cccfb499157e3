#include "screens/space_weather.h"

#include <cstdint>

#include "frame/particles.h"
#include "frame/effects.h"
#include "platform/random.h"

using platform::RandomBelow;

namespace {

// One try: the draws come in the order chance, x, speed, kind.
void try_falling(int chance, uint8_t first_kind) {
  if (RandomBelow(chance) != 0) return;
  const int32_t x = RandomBelow(700);
  const int32_t vy = 2 + RandomBelow(2);
  const int32_t kind = first_kind + RandomBelow(7);
  particles->emit(static_cast<uint8_t>(kind), x, -100, 0, vy);
}

}  // namespace

void emit_space_weather(int chance) {
  try_falling(chance, particle_lava);
  try_falling(chance, particle_space);
}
