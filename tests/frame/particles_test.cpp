#include <gtest/gtest.h>

#include "frame/particles.h"
#include "platform/random.h"

using platform::RandSeed;
using platform::RandomBelow;

namespace {

// Emits one particle and returns it; the generator is set so the draws can be followed.
TParticle* EmitOne(TParticleEngine& e, uint8_t kind, long double x, long double y, long double vx, long double vy) {
  e.emit(kind, x, y, vx, vy);
  return e.head;
}

}  // namespace

TEST(Particles, EmitDrawsAnAgeForEveryKindAndSparksStartAtZero) {
  TParticleEngine e;
  RandSeed = 2;
  const uint32_t before = RandSeed;
  TParticle* smoke = EmitOne(e, 0, 1, 2, 3, 4);
  RandSeed = before;
  const int expected_age = RandomBelow(5);
  EXPECT_EQ(smoke->age, expected_age);
  TParticle* spark = EmitOne(e, 39, 0, 0, 0, 0);
  EXPECT_EQ(spark->age, 0);
  EXPECT_NE(RandSeed, before) << "the spark drew its number too";
  EXPECT_EQ(e.head, spark);
  EXPECT_EQ(spark->next, smoke);
}

TEST(Particles, ExpireAllEmptiesTheListOnTheNextUpdate) {
  TParticleEngine e;
  for (uint8_t k : {0, 5, 12, 27, 36, 39, 45}) e.emit(k, 100, 100, 1, 1);
  e.expire_all();
  e.update_all();
  EXPECT_EQ(e.head, nullptr);
}

TEST(Particles, UpdateStepFollowsTheDrawOrderOfEachKind) {
  // Replays the generator by hand: x moves on the first draw, smoke's y on the second, and
  // kinds 0..38 age by the third.
  for (uint8_t kind : {0, 20, 40}) {
    TParticleEngine e;
    RandSeed = 77;
    TParticle* p = EmitOne(e, kind, 10, 20, 1, kind == 40 ? -8 : 0.5L);
    const long double x0 = p->x, y0 = p->y, vy0 = p->vy;
    const int age0 = p->age;
    const uint32_t seed = RandSeed;
    e.update_all();
    RandSeed = seed;
    const int rx = RandomBelow(2);
    long double want_x = x0 + rx * 2 * 1.0L, want_y = y0;
    int want_age = age0;
    if (kind <= 11) {
      const int ry = RandomBelow(2);
      want_y = y0 + ry * 2 * vy0 + age0 / 30;
    } else {
      want_y = y0 + vy0 + 2;
    }
    if (kind >= 39) want_age = age0 + 1;
    if (kind <= 38) want_age = age0 + RandomBelow(2);
    EXPECT_EQ(p->x, want_x) << int(kind);
    EXPECT_EQ(p->y, want_y) << int(kind);
    EXPECT_EQ(p->age, want_age) << int(kind);
    EXPECT_EQ(RandSeed, platform::RandSeed) << int(kind);
  }
}

TEST(Particles, ASparkRisesSixPixelsFirstAndItsLiftDecays) {
  TParticleEngine e;
  TParticle* p = EmitOne(e, 41, 0, 100, 0, -8);
  e.update_all();
  EXPECT_EQ(p->y, 94);
  EXPECT_EQ(p->vy, -7.6L);
  for (int i = 0; i < 19; ++i) e.update_all();
  EXPECT_GE(p->vy, 0) << "no longer negative after 20 steps";
  EXPECT_EQ(p->age, 20);
  for (int i = 0; i < 11; ++i) e.update_all();
  ASSERT_NE(e.head, nullptr) << "alive at age 31";
  e.update_all();
  EXPECT_EQ(e.head, nullptr) << "gone once its age reaches 32";
}

TEST(Particles, StillSmokeSinksOnlyOnItsLastStep) {
  TParticleEngine e;
  TParticle* p = EmitOne(e, 0, 50, 50, 0, 0);
  int steps = 0;
  while (e.head) {
    const bool last = p->age >= 30;
    const long double y = p->y;
    e.update_all();
    ++steps;
    if (last) {
      EXPECT_EQ(e.head, nullptr);
    } else {
      ASSERT_EQ(p->y, y) << "step " << steps;
    }
    ASSERT_LT(steps, 1000);
  }
}

TEST(Particles, ACloudAtTheBottomGetsOneMoreStep) {
  TParticleEngine e;
  TParticle* p = EmitOne(e, 12, 0, 599, 0, 3);
  e.update_all();
  ASSERT_EQ(e.head, p);
  EXPECT_EQ(p->y, 604);
  e.update_all();
  EXPECT_EQ(e.head, nullptr);
}
