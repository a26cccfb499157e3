// The satellite: its creation, its orbit round the ship and its random fire.
#include <cmath>

#include "escorts_fixture.h"
#include "play/escorts.h"

namespace test {
namespace {

class Satellite : public EscortsTest {
 protected:
  std::shared_ptr<TSatellite> Make(uint8_t level, int32_t energy = 200) {
    (active_player == 1 ? player1 : player2).satellite = level;
    auto s = platform::NewSprite<TSatellite>(RootSprite);
    s->energy = energy;
    return s;
  }
};

TEST_F(Satellite, TakesItsOwnerFromTheActivePlayerAndItsPictureFromTheLevel) {
  ship2 = MakeShip(1, 500, 100);
  struct Case {
    uint8_t active, owner, level;
  };
  for (const Case c : {Case{1, 1, 1}, Case{2, 2, 3}, Case{0, 2, 2}}) {
    active_player = c.active;
    auto s = Make(c.level);
    SCOPED_TRACE(int(c.active));
    EXPECT_EQ(s->owner, c.owner);
    const auto& item = satelite_list->Items[c.level - 1];
    EXPECT_EQ(s->Image, &item);
    EXPECT_EQ(s->Width, item.CellWidth());
    EXPECT_EQ(s->Height, item.CellHeight());
    // Straight below the ship's corner, without the orbit's centre offset.
    const tship& ship = c.owner == 1 ? *ship1 : *ship2;
    EXPECT_EQ(s->X, ship.X);
    EXPECT_EQ(s->Y, ship.Y + 80);
    EXPECT_EQ(s->Z(), 2);
    EXPECT_TRUE(s->PixelTest);
    EXPECT_EQ(s->orbit, 0);
    EXPECT_EQ(s->energy, 200);
  }
}

TEST_F(Satellite, CirclesTheShipOnceEvery64Ticks) {
  active_player = 1;
  auto s = Make(1);
  struct Case {
    uint8_t orbit;
    double dx, dy;  // from the ship's corner
  };
  // Below the centre point (22, 30), then its right, top and left.
  for (const Case c : {Case{0, 22, 110}, Case{16, 102, 30}, Case{32, 22, -50}, Case{48, -58, 30}}) {
    s->orbit = c.orbit;
    s->MoveSelf(24000);
    SCOPED_TRACE(int(c.orbit));
    EXPECT_NEAR(s->X, ship1->X + c.dx, 1e-9);
    EXPECT_NEAR(s->Y, ship1->Y + c.dy, 1e-9);
    EXPECT_EQ(s->orbit, uint8_t(c.orbit + 1));
  }
  // Exactly below at index 0, and back there after a whole turn on a ship that has moved.
  s->orbit = 0;
  for (int i = 0; i < 65; ++i) {
    if (i == 64) ship1->X += 7.5;
    s->MoveSelf(24000);
    if (i == 0) {
      EXPECT_EQ(s->X, ship1->X + 22);
    }
  }
  EXPECT_EQ(s->X, ship1->X + 22);
  EXPECT_EQ(s->Y, ship1->Y + 110);
  EXPECT_EQ(s->orbit, 65);
  // The counter wraps as a byte.
  s->orbit = 255;
  s->MoveSelf(24000);
  EXPECT_EQ(s->orbit, 0);
}

// The chance is 1 in 100 - 25 L: the last generator state that fires, and the first that does
// not, pin the divisor exactly.
TEST_F(Satellite, FiresWithAChanceOfOneIn100Minus25PerLevel) {
  active_player = 1;
  for (uint8_t level : {1, 2, 3}) {
    const uint32_t n = 100 - 25 * level;
    for (bool fires : {true, false}) {
      auto s = Make(level);
      const int before = Count<tgeschoss>();
      ScriptNextState(FirstStateAboveZero(n) - (fires ? 1 : 0));
      s->MoveSelf(24000);
      EXPECT_EQ(Count<tgeschoss>() - before, fires ? 1 : 0) << "level " << int(level);
      s->MarkDead();
      RootSprite->FreeDeadSprites();
    }
  }
}

TEST_F(Satellite, ShotsLeaveFromTheSatelliteAwayFromTheShipsCorner) {
  for (uint8_t owner : {1, 2}) {
    auto& rec = owner == 1 ? player1 : player2;
    if (owner == 2) ship2 = MakeShip(1, 410.25, 150);
    active_player = owner;
    for (int32_t pierce : {0, 40}) {
      rec.pierce_time = pierce;
      auto s = Make(3);
      ScriptNextState(0);
      s->MoveSelf(24000);
      tgeschoss* shot = Last<tgeschoss>();
      ASSERT_NE(shot, nullptr);
      SCOPED_TRACE("owner " + std::to_string(owner) + " pierce " + std::to_string(pierce));
      EXPECT_EQ(shot->owner, owner);
      EXPECT_EQ(shot->kind, pierce > 0 ? shot_pierce : shot_satellite);
      EXPECT_EQ(shot->X, s->X);
      EXPECT_EQ(shot->Y, s->Y);
      // At index 0: 22 and 110 from the corner, over 25.
      EXPECT_EQ(shot->vx, 22.0L / 25);
      EXPECT_EQ(shot->vy, 110.0L / 25);
      EXPECT_NEAR(static_cast<double>(shot->vx), 0.88, 1e-15);
      EXPECT_NEAR(static_cast<double>(shot->vy), 4.4, 1e-15);
      shot->MarkDead();
      s->MarkDead();
      RootSprite->FreeDeadSprites();
    }
  }
}

}  // namespace
}  // namespace test
