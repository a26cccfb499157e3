#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "frame/effects.h"
#include "frame/particles.h"
#include "frame/state_reset.h"
#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/display.h"
#include "platform/headless_host.h"
#include "platform/power_graph.h"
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
  // Going back to the saved seed repeats the draw made by emit, which gives an age from 0 to 4.
  RandSeed = before;
  const int expected_age = RandomBelow(5);
  EXPECT_EQ(smoke->age, expected_age);
  const uint32_t before_spark = RandSeed;
  TParticle* spark = EmitOne(e, 39, 0, 0, 0, 0);
  EXPECT_EQ(spark->age, 0);
  // The right side is one step of the generator, wrapping at 32 bits. A spark thus uses up a
  // number even though its age is fixed at 0, and skipping that draw would shift all later random
  // results.
  EXPECT_EQ(RandSeed, before_spark * 134775813u + 1u) << "the spark drew its number too";
  EXPECT_EQ(e.head, spark);
  EXPECT_EQ(spark->next, smoke);
}

TEST(Particles, ExpireAllEmptiesTheListOnTheNextUpdate) {
  TParticleEngine e;
  // The kinds are spread over smoke, clouds and sparks, so no group may outlive the update.
  for (uint8_t k : {0, 5, 12, 27, 36, 39, 45}) e.emit(k, 100, 100, 1, 1);
  e.expire_all();
  e.update_all();
  EXPECT_EQ(e.head, nullptr);
}

// One emit and one update step of the kinds on each side of every boundary (smoke and glows up to
// 11, clouds to shields up to 38, sparks from 39), from a seed whose draws are written out: seed 24
// draws 3 (the age), then 1, 0, 1; seed 20 draws 3, then 1, 1. The x move takes the first draw of
// the step, smoke's y the second, and kinds up to 38 age by the last.
TEST(Particles, EmitAndOneUpdateStepOfEachKind) {
  struct Case {
    uint8_t kind;
    uint32_t seed;
    long double vy;
    int32_t emitted_age;
    long double x, y, vx, want_vy;
    int32_t age;
    uint32_t seed_after;  // one draw for the emit, then one per draw of the step
  };
  const Case cases[] = {
      {0, 24, 0.5L, 3, 12, 20, 1 - 0.01L, 0.5L - 0.1L, 4, 0xE4081334u},
      {11, 24, 0.5L, 3, 12, 20, 1 - 0.01L, 0.5L - 0.1L, 4, 0xE4081334u},
      {12, 20, 0.5L, 3, 12, 22.5L, 1 - 0.01L, 0.5L, 4, 0xB11325E3u},
      {38, 20, 0.5L, 3, 12, 22.5L, 1 - 0.01L, 0.5L, 4, 0xB11325E3u},
      {39, 20, -8, 0, 12, 14, 1 - 0.2L, -8 + 0.4L, 1, 0x9FEFA5FAu},
      {45, 20, -8, 0, 12, 14, 1 - 0.2L, -8 + 0.4L, 1, 0x9FEFA5FAu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind));
    TParticleEngine e;
    RandSeed = c.seed;
    TParticle* p = EmitOne(e, c.kind, 10, 20, 1, c.vy);
    EXPECT_EQ(p->age, c.emitted_age);
    e.update_all();
    ASSERT_EQ(e.head, p) << "alive after one step";
    EXPECT_EQ(p->x, c.x);
    EXPECT_EQ(p->y, c.y);
    EXPECT_EQ(p->vx, c.vx);
    EXPECT_EQ(p->vy, c.want_vy);
    EXPECT_EQ(p->age, c.age);
    EXPECT_EQ(RandSeed, c.seed_after);
  }
}

TEST(Particles, ASparkRisesSixPixelsFirstAndItsLiftDecays) {
  TParticleEngine e;
  TParticle* p = EmitOne(e, 41, 0, 100, 0, -8);
  e.update_all();
  // 100 - 8 + 2 = 94: the speed in force before the step moves the spark, and only then does it
  // ease by 0.4 to -7.6.
  EXPECT_EQ(p->y, 94);
  EXPECT_EQ(p->vy, -7.6L);
  for (int i = 0; i < 19; ++i) e.update_all();
  // Twenty steps of 0.4 use up the 8, but rounding may leave the sum slightly off zero, so no
  // exact value is asked for.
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
    // Age and height are read before the update because the particle may be gone afterwards. With
    // no speed of its own, only age / 30 can move it, and that first becomes 1 at age 30, in the
    // step that removes it.
    const bool last = p->age >= 30;
    const long double y = p->y;
    e.update_all();
    ++steps;
    if (last) {
      EXPECT_EQ(e.head, nullptr);
    } else {
      ASSERT_EQ(p->y, y) << "step " << steps;
    }
    // Smoke ages on a random draw, so the number of steps varies; the bound keeps a particle that
    // never expires from hanging the test.
    ASSERT_LT(steps, 1000);
  }
}

TEST(Particles, ACloudAtTheBottomGetsOneMoreStep) {
  TParticleEngine e;
  TParticle* p = EmitOne(e, 12, 0, 599, 0, 3);
  e.update_all();
  ASSERT_EQ(e.head, p);
  // 599 + 3 + 2 = 604 is already below the screen, yet the particle stays in the list until the
  // next update.
  EXPECT_EQ(p->y, 604);
  e.update_all();
  EXPECT_EQ(e.head, nullptr);
}

TEST(Particles, SpeedsEaseTowardsZeroByKind) {
  struct Case {
    uint8_t kind;
    long double vx, vy, want_vx, want_vy;
  };
  // The wanted speeds are written as long double sums because the comparison is exact; a plain
  // double 0.01 would differ in the last bits. Upward speed eases only for sparks: kind 5 keeps
  // its -2, while kind 39 goes from -8 to -7.6.
  const Case cases[] = {
      {0, 1, 0.5L, 1 - 0.01L, 0.5L - 0.1L},   // smoke: sideways and sinking both ease
      {11, -1, 0.3L, -1 + 0.01L, 0.3L - 0.1L},
      {0, 0.5L, 0.1L, 0.5L - 0.01L, 0.1L},     // sinking eases only above 0.1
      {5, 0, -2, 0, -2},
      {12, 1, 0.5L, 1 - 0.01L, 0.5L},          // clouds and the like keep their fall
      {38, -1, 3, -1 + 0.01L, 3},
      {39, 1, -8, 1 - 0.2L, -8 + 0.4L},        // sparks
      {45, -1, 1, -1 + 0.2L, 1},
  };
  for (const Case& c : cases) {
    TParticleEngine e;
    RandSeed = 5;
    TParticle* p = EmitOne(e, c.kind, 100, 100, c.vx, c.vy);
    p->age = 1;
    e.update_all();
    ASSERT_EQ(e.head, p) << int(c.kind);
    EXPECT_EQ(p->vx, c.want_vx) << int(c.kind);
    EXPECT_EQ(p->vy, c.want_vy) << int(c.kind);
  }
}

// Drawing: each kind's texture with three 1 x 1 patterns that add one, two and three steps of
// every 565 channel, so the pixel tells which pattern was drawn.
class ParticleDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    platform::SetCurrentHost(&host);
    power_graph = new platform::TPowerGraph(&draw);
    platform::agf::TextureData tex;
    tex.pattern_size = 1;
    tex.pattern_count = 3;
    // On black, pattern 0 gives 0x0821, pattern 1 gives 0x1042 and pattern 2 gives 0x1863.
    for (uint8_t i = 1; i <= 3; ++i) tex.rgb.insert(tex.rgb.end(), {uint8_t(8 * i), uint8_t(4 * i), uint8_t(8 * i)});
    // The process id keeps test processes running side by side from overwriting each other's file.
    path = (std::filesystem::temp_directory_path() / ("dravost-particle-draw-" + std::to_string(getpid()) + ".agf"))
               .string();
    platform::WriteWholeFile(path, platform::agf::Encode(tex));
  }
  void TearDown() override {
    std::filesystem::remove(path);
    ResetGameState();
    platform::SetCurrentHost(nullptr);
  }
  platform::THeadlessHost host;
  platform::TDXDraw draw;
  std::string path;
};

TEST_F(ParticleDraw, PatternOfTheAgeForSmokeAndSparksPatternZeroForTheRest) {
  struct Case {
    uint8_t kind;
    int32_t age;
    uint16_t want;  // the pixel at (10, 22)
  };
  const Case cases[] = {
      {0, 2, 0x1863}, {7, 1, 0x1042},                                    // smoke and glows: the age
      {12, 2, 0x0821}, {27, 1, 0x0821}, {36, 2, 0x0821}, {38, 1, 0x0821},  // clouds to shields: 0
      {39, 1, 0x1042}, {45, 2, 0x1863},                                  // sparks: the age
  };
  for (const Case& c : cases) {
    agf_images[c.kind] = std::make_unique<platform::TAGFImage>();
    ASSERT_EQ(agf_images[c.kind]->LoadAgf(path), 0);
    // Blending adds to what is there, so the last case's pixel must be cleared first.
    draw.Surface().FillSurface(0);
    // Halves go to the even neighbour: (10.5, 21.5) draws at (10, 22).
    const TParticle p{10.5L, 21.5L, 0, 0, c.kind, c.age, nullptr};
    p.draw();
    EXPECT_EQ(draw.Surface().At(10, 22), c.want) << "kind " << int(c.kind) << " age " << c.age;
    // Rounding 10.5 up to 11 would light this pixel instead.
    EXPECT_EQ(draw.Surface().At(11, 22), 0) << int(c.kind);
  }
}
