#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "closing_fixture.h"
#include "random_script.h"
#include "screens/finish.h"

using namespace closing_test;
using test::rng::Draw;

namespace {

class FinishFireworks : public ClosingEffects {
 protected:
  void SetUp() override {
    ClosingEffects::SetUp();
    ASSERT_TRUE(use3d);
    game_state = state_finish;
  }
  // One tick of the screen with the generator at `seed`, on an even (fountain) or odd (burst) tick.
  void TickFrom(uint32_t seed, bool even) {
    tick_count = even ? 40 : 41;
    platform::RandSeed = seed;
    form().game_finish();
  }
};

// A spark as the screen emits it, before the frame's particle step.
struct Spark {
  int32_t x, y, vx, vy;
};

// The one step a spark gets in the frame that emits it: sideways on a draw of 1, down by vy + 2;
// vx eases toward 0 by 0.2 and a rising vy by 0.4.
void ExpectStepped(const TParticle& p, const Spark& s, int32_t r, uint8_t kind) {
  EXPECT_EQ(p.kind, kind);
  EXPECT_EQ(p.x, s.x + r * 2 * s.vx);
  EXPECT_EQ(p.y, s.y + s.vy + 2);
  EXPECT_NEAR(double(p.vx), s.vx > 0 ? s.vx - 0.2 : s.vx < 0 ? s.vx + 0.2 : 0.0, 1e-12);
  EXPECT_NEAR(double(p.vy), s.vy < 0 ? s.vy + 0.4 : s.vy, 1e-12);
  EXPECT_EQ(p.age, 1) << "a spark starts at age 0";
}

TEST_F(FinishFireworks, AnEvenTickRaisesOneSparkFromTheFountain) {
  struct Case {
    bool new_kind, moves;
    int32_t from, to;
  };
  const Case cases[] = {
      {false, false, 300, 300}, {true, false, 300, 300}, {false, true, 300, 310},
      {true, true, 680, 690},   {false, true, 690, 0},  // past 690 it starts again at the left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.new_kind << c.moves << " " << c.from);
    // Draws: the kind's chance (and the kind), the move's chance, x, vx, vy, the particle's age,
    // then the frame's step of the new spark.
    int32_t kind_draw = 0, dx = 0, dvx = 0, dvy = 0, r = 0;
    uint32_t after = 0;
    const uint32_t seed = test::rng::FindSeed([&](uint32_t& s) {
      if ((Draw(s, 100) == 0) != c.new_kind) return false;
      if (c.new_kind) kind_draw = Draw(s, 7);
      if ((Draw(s, 5) == 0) != c.moves) return false;
      dx = Draw(s, 10);
      dvx = Draw(s, 9);
      dvy = Draw(s, 15);
      Draw(s, 5);
      r = Draw(s, 2);
      after = s;
      return true;
    });
    particles->expire_all();
    particles->update_all();
    firework_kind = 44;
    fountain_x = c.from;
    TickFrom(seed, true);
    const uint8_t kind = c.new_kind ? uint8_t(39 + kind_draw) : 44;
    EXPECT_EQ(firework_kind, kind);
    EXPECT_EQ(fountain_x, c.to);
    const std::vector<TParticle> got = Particles();
    ASSERT_EQ(got.size(), 1u);
    ExpectStepped(got[0], {c.to + dx, 598, dvx - 4, -10 - dvy}, r, kind);
    EXPECT_EQ(platform::RandSeed, after) << "no other draws";
  }
}

TEST_F(FinishFireworks, AnOddTickBurstsElevenSparksAndOneMoreForEachDetailLevel) {
  for (uint8_t d : {0, 1, 2}) {
    SCOPED_TRACE(int(d));
    detail = d;
    particles->expire_all();
    particles->update_all();
    firework_kind = 40;
    burst_x = 300;
    burst_y = 200;
    // A seed on which the burst point stays.
    const uint32_t seed = test::rng::FindSeed([&](uint32_t& s) {
      s = test::rng::Advance(s, 5u * (11 + d));
      return Draw(s, 15) != 0;
    });
    uint32_t s = seed;
    std::vector<Spark> want;
    for (int i = 0; i < 11 + d; ++i) {
      const int32_t dx = Draw(s, 10), dy = Draw(s, 10), vx = Draw(s, 15), vy = Draw(s, 18);
      Draw(s, 5);
      want.push_back({300 + dx, 200 + dy, vx - 7, vy - 8});
    }
    Draw(s, 15);
    std::vector<int32_t> steps(want.size());  // the frame steps the newest first
    for (size_t i = want.size(); i-- > 0;) steps[i] = Draw(s, 2);

    TickFrom(seed, false);
    const std::vector<TParticle> got = Particles();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) ExpectStepped(got[i], want[i], steps[i], 40);
    EXPECT_EQ(burst_x, 300);
    EXPECT_EQ(burst_y, 200);
    EXPECT_EQ(platform::RandSeed, s);
  }
}

TEST_F(FinishFireworks, WithAChanceOfOneInFifteenTheBurstPointJumpsAfterTheBurst) {
  detail = 0;
  int32_t jx = 0, jy = 0;
  const uint32_t seed = test::rng::FindSeed([&](uint32_t& s) {
    s = test::rng::Advance(s, 5u * 11);
    if (Draw(s, 15) != 0) return false;
    jx = Draw(s, 750);
    jy = Draw(s, 300);
    return true;
  });
  burst_x = 0;
  burst_y = 0;  // as in the first finish of a run: the first bursts at the top of the screen
  TickFrom(seed, false);
  for (const TParticle& p : Particles()) {
    EXPECT_LE(p.y, 9 + 9 + 2) << "this tick's sparks left from the old point";
    EXPECT_LE(p.x, 9 + 2 * 7);
  }
  EXPECT_EQ(burst_x, 20 + jx);
  EXPECT_EQ(burst_y, 100 + jy);
}

TEST_F(FinishFireworks, FromTheTallyTheOverlayPreparesTheShowAndTheSparksOutliveTheScreen) {
  space_area = earth_area = 10;
  enemies_shot = waves_cleared = 0;
  player1.energy = 0;
  screen_timer = 2;  // the tally's time, two a tick, runs out on its next tick
  game_state = state_tally;
  burst_x = 5;
  firework_kind = 0;
  RunTicks(1);
  ASSERT_EQ(game_state, state_finish);
  ASSERT_EQ(intro_timer, 100);
  RunTicks(100);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(burst_x, 400);
  EXPECT_GE(firework_kind, 39);
  EXPECT_LE(firework_kind, 45);
  RunTicks(60);
  EXPECT_EQ(game_state, state_finish);
  EXPECT_GT(particles->Count(), 0);
  SaveFrame("finish_fireworks");

  Tap(kEscape);
  RunTicks(1);
  ASSERT_EQ(game_state, state_name_entry);
  const int sparks = particles->Count();
  EXPECT_GT(sparks, 0) << "leaving expires none";
  RunTicks(20);  // the overlay moves them on
  EXPECT_LT(particles->Count(), sparks);
}

}  // namespace
