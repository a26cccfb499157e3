// A started game with the ships and sprites the escort and tracer tests build on, and a way to
// script the next random draw.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"
#include "play/explosion.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"

namespace test {

// Sets the generator so that its next state is `next`: RandomBelow(n) then returns
// (next * n) >> 32.
inline void ScriptNextState(uint32_t next) { platform::RandSeed = rng::SeedBefore(next); }

// The generator's state on which RandomBelow(n) first returns 1 instead of 0.
inline uint32_t FirstStateAboveZero(uint32_t n) { return rng::FirstStateFor(static_cast<int32_t>(n), 1); }

class EscortsTest : public GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ship1 = MakeShip(0, 300, 200);
  }

  static std::shared_ptr<tship> MakeShip(uint8_t player, double x, double y) {
    auto s = platform::NewSprite<tship>(RootSprite);
    s->player = player;
    s->X = x;
    s->Y = y;
    return s;
  }

  static std::shared_ptr<tmonster> MakeMonster(uint8_t kind, long double x, long double y, int32_t energy = 100) {
    spawn_kind = kind;
    spawn_wave = 0;
    spawn_x = x;
    spawn_y = y;
    auto m = platform::NewSprite<tmonster>(RootSprite);
    m->energy = energy;
    return m;
  }

  // Puts b so that the centres of the two boxes meet.
  static void CentreOn(platform::TSprite& b, const platform::TSprite& a) {
    b.X = a.X + (a.Width - b.Width) / 2;
    b.Y = a.Y + (a.Height - b.Height) / 2;
  }

  template <class T>
  static int Count() {
    int n = 0;
    for (int i = 0; i < RootSprite->ChildCount(); ++i) n += dynamic_cast<T*>(RootSprite->ChildAt(i)) != nullptr;
    return n;
  }
  template <class T>
  static T* Last() {
    for (int i = RootSprite->ChildCount() - 1; i >= 0; --i)
      if (auto* t = dynamic_cast<T*>(RootSprite->ChildAt(i))) return t;
    return nullptr;
  }

  // The debris an explosion of `kind` throws tells the kinds apart.
  static int DebrisOf(int32_t kind) { return 3 * detail + kind + 1; }
};

}  // namespace test
