#include <gtest/gtest.h>

#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "menu_intro_fixture.h"
#include "platform/random.h"

using namespace menu_test;
using platform::RandomBelow;

namespace {

class IntroWeather : public MenuIntroFixture {
  std::string Settings() override { return "Use3d=1\nDetail=1\n"; }  // a try succeeds 1 in 80
};

std::vector<TParticle> Particles() {
  std::vector<TParticle> out;
  for (TParticle* p = particles->head; p; p = p->next) out.push_back(*p);
  return out;
}

struct Falling {
  int32_t x, vy, kind;
};

// Replays the draws of one try from the generator's current state: chance, x, speed, kind, then
// the particle's own age. Returns whether the try emits.
bool Try(int first_kind, Falling& f) {
  if (RandomBelow(80) != 0) return false;
  f.x = RandomBelow(700);
  f.vy = 2 + RandomBelow(2);
  f.kind = first_kind + RandomBelow(7);
  RandomBelow(5);
  return true;
}

// The first seed from which every try of `kinds` emits.
uint32_t SeedWhereAllEmit(std::initializer_list<int> kinds, std::vector<Falling>& out) {
  for (uint32_t seed = 0;; ++seed) {
    platform::RandSeed = seed;
    out.clear();
    bool all = true;
    for (int k : kinds) {
      Falling f{};
      all = all && Try(k, f);
      out.push_back(f);
    }
    if (all) return seed;
  }
}

TEST_F(IntroWeather, CloudsOnEarthLavaThenSpaceInSpace) {
  ASSERT_TRUE(use3d);
  struct Case {
    uint8_t space;
    std::initializer_list<int> kinds;
  };
  const Case cases[] = {{0, {particle_cloud}}, {1, {particle_lava, particle_space}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.space));
    in_space = c.space;
    game_state = state_options;
    intro_timer = 10;
    particles->expire_all();
    particles->update_all();
    std::vector<Falling> want;
    platform::RandSeed = SeedWhereAllEmit(c.kinds, want);
    RunTicks(1);
    const std::vector<TParticle> got = Particles();  // newest first, moved once by the frame
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      const TParticle& p = got[got.size() - 1 - i];
      EXPECT_EQ(p.kind, want[i].kind);
      EXPECT_EQ(p.x, want[i].x);
      EXPECT_EQ(p.vx, 0);
      EXPECT_EQ(p.vy, want[i].vy);
      EXPECT_EQ(p.y, -100 + want[i].vy + 2);
    }
  }
}

TEST_F(IntroWeather, ALostFirstTryStillLetsTheSecondOneEmit) {
  // In space the second try draws its own chance after a first try that emitted nothing.
  for (uint32_t seed = 0;; ++seed) {
    platform::RandSeed = seed;
    if (RandomBelow(80) == 0) continue;
    Falling f{};
    if (!Try(particle_space, f)) continue;
    in_space = 1;
    game_state = state_options;
    intro_timer = 10;
    particles->expire_all();
    particles->update_all();
    platform::RandSeed = seed;
    RunTicks(1);
    const std::vector<TParticle> got = Particles();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, f.kind);
    EXPECT_EQ(got[0].x, f.x);
    break;
  }
}

}  // namespace
