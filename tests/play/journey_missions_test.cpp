// Whole missions played headless through the real tick, with frames written for a person to
// look at: a space and an earth mission in progress, and a fully equipped ship.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/globals.h"
#include "game_fixture.h"
#include "play/escorts.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/tracer.h"

namespace {

class Journey : public test::GameFixture {
 protected:
  void Start(const std::string& ini) {
    PrepareData(ini);
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }
  // A mission as the mission choice starts it, without the overlay before it.
  void StartMission(bool space, int area, bool two) {
    two_players = two ? 1 : 0;
    form().Game_Start();
    in_space = space ? 1 : 0;
    (space ? space_area : earth_area) = static_cast<uint8_t>(area);
    form().level_start();
    level_no = static_cast<uint8_t>(area);
    intro_timer = 0;
    game_state = state_level;
  }
  template <class T>
  int Count() {
    int n = 0;
    for (int i = 0; i < RootSprite->ChildCount(); ++i) n += dynamic_cast<T*>(RootSprite->ChildAt(i)) != nullptr;
    return n;
  }
  // Steers player 1 towards a point that sweeps across the screen, so the ship meets the waves.
  void Steer(int t) {
    const double target = 360 + 300 * std::sin(t / 90.0);
    const bool right = !player1.dead && ship1 && ship1->X < target;
    host.keys.ReleaseAll();
    host.Key(32, true);  // fire
    host.Key(right ? 39 : 37, true);
  }
  void Fly(int ticks) {
    for (int t = 0; t < ticks && game_state == state_level; ++t) {
      Steer(t);
      RunTicks(1);
      ASSERT_TRUE(host.errors.empty()) << "tick " << t << ": " << host.errors.front();
    }
    host.keys.ReleaseAll();
  }
  int LitPixels() {
    int n = 0;
    for (uint16_t c : host.frame) n += c != 0;
    return n;
  }
};

}  // namespace

TEST_F(Journey, ASpaceMissionInProgress) {
  Start("[DRAVOST]\nUse3d=1\n");
  StartMission(true, 3, false);
  player1.autofire = 1;
  Fly(1500);
  EXPECT_EQ(game_state, state_level);
  EXPECT_EQ(scroll_pos, 19200 - 2 * 1500);
  EXPECT_GT(Count<tmonster>(), 0) << "the waves are coming";
  EXPECT_GT(LitPixels(), 2000);
  SaveFrame("mission_space3");
}

TEST_F(Journey, AnEarthMissionInProgressWithItsTileLayers) {
  Start("[DRAVOST]\nUse3d=1\n");
  StartMission(false, 2, true);
  player1.autofire = player2.autofire = 1;
  Fly(2000);  // past scroll_pos 16332, where the front layer comes in
  EXPECT_EQ(game_state, state_level);
  EXPECT_GT(LitPixels(), 800 * 600 / 2) << "water and land cover the screen";
  SaveFrame("mission_earth2");
}

TEST_F(Journey, AFullyEquippedShipPlaysTwoThousandTicks) {
  Start("[DRAVOST]\nUse3d=1\n");
  two_players = 0;
  form().Game_Start();
  TPlayerRec& p = player1;
  p.weapon = 3;
  p.engine = p.armor = p.wings = p.rear_shot = p.diagonal_shot = p.energy_cells = 3;
  p.satellite = 3;
  p.drones = 2;
  p.drone_left = p.drone_right = 1;
  p.tracers = 3;
  p.autofire = 1;
  p.bombs = 3;
  p.shield_level = 3;
  p.shield_charges = 3;
  p.rank = rank_major;
  in_space = 1;
  space_area = 5;
  form().level_start();
  level_no = 5;
  intro_timer = 0;
  game_state = state_level;
  ASSERT_EQ(Count<TSatellite>(), 1);
  ASSERT_EQ(Count<TDrone>(), 2);
  int tracers_seen = 0;
  for (int t = 0; t < 2000 && game_state == state_level; ++t) {
    Steer(t);
    RunTicks(1);
    ASSERT_TRUE(host.errors.empty()) << "tick " << t << ": " << host.errors.front();
    tracers_seen += Count<ttracer>() > 0;
  }
  EXPECT_GT(tracers_seen, 0) << "tracers were launched";
  // The ship in the middle with an item beside it for the picture, then one more frame.
  ship1->X = 360;
  spawn_x = 470;
  spawn_y = ship1->Y - 40;
  platform::NewSprite<TItem>(RootSprite, item_letter3);
  host.keys.ReleaseAll();
  RunTicks(1);
  EXPECT_TRUE(host.errors.empty());
  SaveFrame("mission_fully_equipped");
}
