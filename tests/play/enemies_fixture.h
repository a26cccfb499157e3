// The game started headless for the enemy tests, with helpers to make enemies and bosses, find
// sprites by class and replay the random generator.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "platform/random.h"
#include "play/boss.h"
#include "play/monster.h"

namespace enemies_test {

// The next number the game's generator would give from `seed`, advancing `seed` the same way.
inline int32_t Draw(uint32_t& seed, int32_t n) {
  const uint32_t keep = platform::RandSeed;
  platform::RandSeed = seed;
  const int32_t v = platform::RandomBelow(n);
  seed = platform::RandSeed;
  platform::RandSeed = keep;
  return v;
}

// The seed from which the generator's next state is `next`: so a test can ask for a draw at the
// very edge of a value (the state advances as seed x 134775813 + 1).
inline uint32_t SeedBefore(uint32_t next) {
  uint32_t inv = 134775813u;  // Newton's iteration for the inverse of an odd number mod 2^32
  for (int i = 0; i < 5; ++i) inv *= 2u - 134775813u * inv;
  return (next - 1u) * inv;
}

// The seed whose next draw below n is the smallest state giving `value`.
inline uint32_t SeedForLowest(int32_t n, int32_t value) {
  const uint64_t next = ((uint64_t(value) << 32) + uint64_t(n) - 1) / uint64_t(n);
  return SeedBefore(uint32_t(next));
}

// The first seed from `from` on whose next draws satisfy `fits` (searching a bounded stretch).
template <class F>
uint32_t FindSeed(F fits, uint32_t from = 1) {
  for (uint32_t s = from; s != from + (1u << 24); ++s) {
    uint32_t r = s;
    if (fits(r)) return s;
  }
  ADD_FAILURE() << "no seed found";
  return from;
}

class EnemyFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    game_state = state_level;
    level_no = 1;
    difficulty = 0;
    two_players = 0;
    scroll_pos = 1002;  // a multiple of no divider but 2, nor of the thief's periods
    player1 = TPlayerRec{};
    player2 = TPlayerRec{};
  }

  static std::shared_ptr<tmonster> Spawn(int kind, long double x = 300, long double y = 200, int wave = 0) {
    spawn_kind = kind;
    spawn_wave = wave;
    spawn_x = x;
    spawn_y = y;
    return platform::NewSprite<tmonster>(RootSprite);
  }

  // The sprites of class T under the root, in creation order.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(s);
    return out;
  }
};

}  // namespace enemies_test
