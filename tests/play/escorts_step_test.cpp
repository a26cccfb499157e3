// What both escorts do in every step: smoke when damaged, and leaving with their player.
#include <cmath>

#include "escorts_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "play/escorts.h"

namespace test {
namespace {

// Runs single steps of a satellite or drone through MoveSelf: a damaged escort leaves a smoke
// particle, and the escort of a dead player stops before doing anything else. Both tests lean on
// the random generator's state, one scripting it to predict where the smoke appears, the other
// demanding that it stays untouched.
class EscortStep : public EscortsTest {
 protected:
  std::shared_ptr<platform::TImageSprite> Make(bool satellite, uint8_t player, int32_t energy) {
    if (satellite) {
      active_player = player;
      (player == 1 ? player1 : player2).satellite = 1;
      auto s = platform::NewSprite<TSatellite>(RootSprite);
      s->energy = energy;
      return s;
    }
    auto d = platform::NewSprite<TDrone>(RootSprite, uint8_t(1), player);
    d->energy = energy;
    return d;
  }
};

TEST_F(EscortStep, SmokesBelowItsThresholdAtTwoRandomOffsets) {
  struct Case {
    bool satellite;
    int32_t energy;
    bool smokes;
  };
  // Each escort is tried on both sides of its limit: smoke starts below 30 for the satellite and
  // below 25 for the drone.
  for (const Case c : {Case{true, 29, true}, Case{true, 30, false}, Case{false, 24, true}, Case{false, 25, false},
                       Case{false, -3, true}}) {
    SCOPED_TRACE(std::string(c.satellite ? "satellite " : "drone ") + std::to_string(c.energy));
    // The first draw is 2 and the second 6: x ends on a half, which rounds to even.
    ship1->X = 300.5;
    auto e = Make(c.satellite, 1, c.energy);
    const int before = particles->Count();
    ScriptNextState(FirstStateAboveZero(15));
    e->MoveSelf(24000);
    ASSERT_EQ(particles->Count() - before, c.smokes ? 1 : 0);
    if (!c.smokes) continue;
    // Going back to the same state repeats the step's draws. This matches only while the smoke
    // takes the first two draws of the step, x before y.
    ScriptNextState(FirstStateAboveZero(15));
    const int32_t dx = platform::RandomBelow(30);
    const int32_t dy = platform::RandomBelow(30);
    EXPECT_EQ(particles->head->kind, particle_smoke);
    // The drone is at 300.5 - 66 = 234.5; adding 2 gives 236.5, which must become 236 and not 237.
    EXPECT_EQ(particles->head->x, std::nearbyint(e->X + dx));
    EXPECT_EQ(particles->head->y, std::nearbyint(e->Y + dy));
    EXPECT_EQ(particles->head->vx, 0);
    EXPECT_EQ(particles->head->vy, 0);
  }
}

// The ships of players who are out stay dangling: an escort must not read them.
TEST_F(EscortStep, AnEscortOfAPlayerWhoIsOutMarksItselfDeadWithoutReadingTheShip) {
  ship2 = MakeShip(1, 500, 300);
  for (bool satellite : {true, false}) {
    for (uint8_t player : {1, 2}) {
      SCOPED_TRACE(std::string(satellite ? "satellite " : "drone ") + std::to_string(player));
      player1.dead = player2.dead = 0;
      // Energy 10 is below both smoke limits, so a step that went on would smoke and draw.
      auto e = Make(satellite, player, 10);
      auto& ship = player == 1 ? ship1 : ship2;
      // Holds the ship while the global pointer is empty, so it can be put back for the next
      // round.
      auto keep = ship;
      (player == 1 ? player1 : player2).dead = 1;
      ship.reset();
      const double x = e->X, y = e->Y;
      const uint32_t seed = platform::RandSeed;
      const int smoke = particles->Count();
      e->MoveSelf(24000);
      EXPECT_TRUE(e->IsDead());
      EXPECT_EQ(e->X, x);
      EXPECT_EQ(e->Y, y);
      EXPECT_EQ(particles->Count(), smoke) << "no smoke";
      EXPECT_EQ(platform::RandSeed, seed) << "no draws";
      ship = keep;
    }
  }
}

}  // namespace
}  // namespace test
