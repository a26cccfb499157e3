// The drone: its energy at creation and its place beside its player's ship.
#include "escorts_fixture.h"
#include "play/escorts.h"

namespace test {
namespace {

using Drone = EscortsTest;

TEST_F(Drone, EnergyFallsWithDifficultyAndIs90InATwoPlayerGame) {
  struct Case {
    uint8_t difficulty, two_players;
    int32_t energy;
  };
  for (const Case c : {Case{0, 0, 130}, Case{1, 0, 120}, Case{2, 0, 110}, Case{0, 1, 90}, Case{2, 1, 90}}) {
    difficulty = c.difficulty;
    two_players = c.two_players;
    auto d = platform::NewSprite<TDrone>(RootSprite, uint8_t(1), uint8_t(1));
    EXPECT_EQ(d->energy, c.energy) << int(c.difficulty) << " " << int(c.two_players);
  }
}

TEST_F(Drone, KeepsItsPlaceBesideItsPlayersShip) {
  ship2 = MakeShip(1, 520.5, 430.25);
  struct Case {
    uint8_t side, player;
    double dx;
  };
  // Side 1 is the left; any other value the right.
  for (const Case c : {Case{1, 1, -66}, Case{2, 1, 66}, Case{0, 1, 66}, Case{1, 2, -66}, Case{2, 2, 66}}) {
    const tship& s = c.player == 1 ? *ship1 : *ship2;
    auto d = platform::NewSprite<TDrone>(RootSprite, c.side, c.player);
    SCOPED_TRACE("side " + std::to_string(c.side) + " player " + std::to_string(c.player));
    EXPECT_EQ(d->side, c.side);
    EXPECT_EQ(d->player, c.player);
    EXPECT_EQ(d->X, s.X + c.dx);
    EXPECT_EQ(d->Y, s.Y + 10);
    const auto& item = ship_list->Items[46];
    EXPECT_EQ(d->Image, &item);
    EXPECT_EQ(d->Width, item.CellWidth());
    EXPECT_EQ(d->Height, item.CellHeight());
    EXPECT_EQ(d->Z(), 3);
    EXPECT_TRUE(d->PixelTest);
    // It follows the ship from step to step.
    const_cast<tship&>(s).X -= 12.75;
    const_cast<tship&>(s).Y += 3.5;
    d->MoveSelf(24000);
    EXPECT_EQ(d->X, s.X + c.dx);
    EXPECT_EQ(d->Y, s.Y + 10);
  }
}

}  // namespace
}  // namespace test
