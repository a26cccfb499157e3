/*
 * Checks the particles that one store tick adds by predicting the random numbers behind them. The
 * test looks for a seed whose draws give the wanted weather, hands it to the game, runs a tick,
 * then replays the same draws to work out the kind and place of each particle. This holds only
 * while the replay matches the game's draws in number, order and range. A second fixture checks
 * that nothing appears with use3d off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/random.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

// The next number the game's generator would give from `seed`, advancing `seed` the same way.
int32_t Draw(uint32_t& seed, int32_t n) {
  // The global seed is put back afterwards, so looking ahead does not disturb the game's own
  // sequence.
  const uint32_t keep = platform::RandSeed;
  platform::RandSeed = seed;
  const int32_t v = platform::RandomBelow(n);
  seed = platform::RandSeed;
  platform::RandSeed = keep;
  return v;
}

std::vector<TParticle> Particles() {
  std::vector<TParticle> out;
  for (TParticle* p = particles->head; p; p = p->next) out.push_back(*p);
  return out;
}

void NoParticles() {
  particles->expire_all();
  particles->update_all();
}

class StoreEffects : public StoreFixture {
  std::string Ini() override { return "[DRAVOST]\nUse3d=1\n"; }
};

class StorePlain : public StoreFixture {};

}  // namespace

TEST_F(StoreEffects, ASmokePuffOnTheSelectedRowThenTheWeather) {
  ASSERT_TRUE(use3d);
  detail = 1;
  const int chance = 80;
  struct Case {
    const char* what;
    int32_t cursor, scroll;  // scroll_pos before the tick
    bool puff, lava, space;
  };
  const Case cases[] = {
      {"a puff, no weather", 4, 10000, true, false, false},
      {"a puff on row 0, lava and space", 0, 10000, true, true, true},
      {"the leave row has no puff", 13, 10000, false, false, true},
      {"an odd scroll_pos has none either", 6, 10001, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A seed whose draws give this case's weather: puff x, y and age, then per try chance,
    // x, speed, kind and age.
    const auto fits = [&](uint32_t s) {
      // s is a copy, so a trial leaves seed at its start. A missed chance uses one draw and a hit
      // five; a wrong count here would shift every draw after it.
      if (c.puff) {
        for (int n : {130, 10, 5}) Draw(s, n);
      }
      for (bool hit : {c.lava, c.space}) {
        if ((Draw(s, chance) == 0) != hit) return false;
        if (hit) {
          for (int n : {700, 2, 7, 5}) Draw(s, n);
        }
      }
      return true;
    };
    uint32_t seed = 1;
    while (!fits(seed)) ++seed;
    NoParticles();
    cursor_pos = c.cursor;
    scroll_pos = c.scroll;
    platform::RandSeed = seed;
    RunTicks(1);

    struct Want {
      int kind;
      int32_t x, y;
    };
    std::vector<Want> want;  // newest first
    if (c.puff) {
      // For row 4 this gives x from 310 to 439 and y from 230 to 239. The age is not compared, but
      // its draw still has to be taken.
      const int32_t x = 310 + Draw(seed, 130);
      const int32_t y = 110 + Draw(seed, 10) + 30 * c.cursor;
      Draw(seed, 5);
      want.insert(want.begin(), {particle_smoke, x, y});  // a still puff does not move in its first step
    }
    for (const auto& [hit, first] : {std::pair{c.lava, particle_lava}, std::pair{c.space, particle_space}}) {
      // Drawn before hit is looked at, since a miss uses up this number too.
      Draw(seed, chance);
      if (!hit) continue;
      const int32_t x = Draw(seed, 700), vy = 2 + Draw(seed, 2), kind = first + Draw(seed, 7);
      Draw(seed, 5);
      want.insert(want.begin(), {kind, x, -100 + vy + 2});  // after its first fall
    }
    const auto got = Particles();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i].kind) << i;
      EXPECT_EQ(got[i].x, want[i].x) << i;
      EXPECT_EQ(got[i].y, want[i].y) << i;
      EXPECT_EQ(got[i].vx, 0) << i;
    }
  }
}

TEST_F(StorePlain, WithoutEffectsNoParticles) {
  ASSERT_FALSE(use3d);
  // Emptied first, so that the count sees only what these 20 ticks add.
  NoParticles();
  RunTicks(20);
  EXPECT_EQ(particles->Count(), 0);
}
