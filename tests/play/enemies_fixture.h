// The game started headless for the enemy tests, with helpers to make enemies and bosses, find
// sprites by class and replay the random generator.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "play/boss.h"
#include "play/level_files.h"
#include "play/monster.h"

namespace enemies_test {

using test::rng::Draw;
using test::rng::FindSeed;
using test::rng::SeedBefore;

// The seed whose next draw below n is the smallest state giving `value`.
inline uint32_t SeedForLowest(int32_t n, int32_t value) { return SeedBefore(test::rng::FirstStateFor(n, value)); }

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
    // What earlier tests of the program left: waves of the spawn table and the kill counts.
    spawn_table = {};
    enemies_shot = waves_cleared = 0;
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
