/*
 * Checks the demo's set-up against a replay of its random draws. A clock seed is searched for
 * whose replay fits the case, the same seed is given to the set-up through the host's clock, and
 * the areas, equipment, sprites and spawn table must then match the prediction. The last test
 * reaches the demo through the idle menu instead of StartDemo.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "demo_fixture.h"
#include "play/escorts.h"
#include "play/level_files.h"

using namespace demo_test;

namespace {

// What the set-up should draw from a clock seed, replayed in the set-up's order.
struct Drawn {
  uint8_t in_space, earth_area, space_area;
  uint8_t armor, bombs, cells, diagonal, drones, engine, rank, rear, satellite, charges, shield_level, tracers,
      weapon, wings;
};

// Takes the seed by value, so a caller's seed is not advanced, while each Draw moves the local
// copy on. The order of the lines is therefore part of the expectation: one draw added, dropped or
// moved changes what the later fields get.
Drawn Replay(uint32_t s) {
  Drawn d{};
  d.in_space = Draw(s, 2) == 0 ? 1 : 0;
  // Both areas are drawn whichever one is flown, each from 1 to 9; skipping the unused one would
  // shift all the equipment.
  d.earth_area = uint8_t(Draw(s, 9) + 1);
  d.space_area = uint8_t(Draw(s, 9) + 1);
  d.armor = uint8_t(Draw(s, 4));
  d.bombs = uint8_t(Draw(s, 4));
  d.cells = uint8_t(Draw(s, 4));
  d.diagonal = uint8_t(Draw(s, 4));
  d.drones = uint8_t(Draw(s, 3));
  d.engine = uint8_t(Draw(s, 4));
  d.rank = uint8_t(Draw(s, 7));
  d.rear = uint8_t(Draw(s, 4));
  d.satellite = uint8_t(Draw(s, 4));
  d.charges = uint8_t(Draw(s, 4));
  // Without charges no number is used up here, and tracers takes the very next draw; shield_level
  // then stays 0 from the initialiser. With charges it is 1 to 3.
  if (d.charges > 0) d.shield_level = uint8_t(Draw(s, 3) + 1);
  d.tracers = uint8_t(Draw(s, 4));
  d.weapon = uint8_t(Draw(s, 4));
  d.wings = uint8_t(Draw(s, 4));
  return d;
}

class DemoSetup : public DemoFixture {};

}  // namespace

TEST_F(DemoSetup, EquipmentAndMissionComeFromTheClockInOrder) {
  // Clock seeds for each drone count, with and without shield charges, in both areas.
  struct Case {
    uint8_t drones;
    bool charges;
    uint8_t space;
  };
  const Case cases[] = {{0, false, 1}, {1, true, 0}, {2, true, 1}, {2, false, 0}};
  for (const Case& c : cases) {
    // A satellite level above 0 is asked for in every case because the sprite count further down
    // expects exactly one satellite.
    const uint32_t clock = FindSeed([&](uint32_t& s) {
      const Drawn d = Replay(s);
      return d.drones == c.drones && (d.charges > 0) == c.charges && d.in_space == c.space && d.satellite > 0;
    });
    SCOPED_TRACE(testing::Message() << "clock " << clock);
    const Drawn d = Replay(clock);

    // What the last game left, which the new game must clear or keep.
    player1.score = 999;
    player1.letters = {1, 1, 1, 1, 1};
    // A stale level that the cases without charges must see go back to 0, though the set-up draws
    // no level for them.
    player1.shield_level = 3;
    player2.tracers = 3;
    player2.dead = 1;
    two_players = 1;
    level_no = 7;
    platform::RandSeed = ~clock;  // the set-up reseeds: what the generator held does not count
    StartDemo(clock);

    EXPECT_EQ(two_players, 0);
    EXPECT_EQ(level_no, 7) << "the demo keeps the level of the last game";
    EXPECT_EQ(in_space, d.in_space);
    EXPECT_EQ(earth_area, d.earth_area);
    EXPECT_EQ(space_area, d.space_area);
    const TPlayerRec& p = player1;
    EXPECT_EQ(p.armor, d.armor);
    EXPECT_EQ(p.bombs, d.bombs);
    EXPECT_EQ(p.energy_cells, d.cells);
    EXPECT_EQ(p.diagonal_shot, d.diagonal);
    EXPECT_EQ(p.drones, d.drones);
    // One drone goes to the left; the right side is filled only with two.
    EXPECT_EQ(p.drone_left, d.drones >= 1 ? 1 : 0);
    EXPECT_EQ(p.drone_right, d.drones == 2 ? 1 : 0);
    EXPECT_EQ(p.engine, d.engine);
    EXPECT_EQ(p.rank, d.rank);
    EXPECT_EQ(p.rear_shot, d.rear);
    EXPECT_EQ(p.satellite, d.satellite);
    EXPECT_EQ(p.shield_charges, d.charges);
    EXPECT_EQ(p.shield_level, d.shield_level) << "a level only for a ship with charges";
    EXPECT_EQ(p.tracers, d.tracers);
    EXPECT_EQ(p.weapon, d.weapon);
    EXPECT_EQ(p.wings, d.wings);
    EXPECT_EQ(p.autofire, 1);
    // What the new game and the mission start leave.
    EXPECT_EQ(p.energy, 240);
    EXPECT_EQ(p.max_energy, 240);
    EXPECT_EQ(p.bomb_delay, 90);
    // Each weapon level takes two off the delay: 48 at weapon 0, 42 at weapon 3.
    EXPECT_EQ(p.fire_delay, 48 - 2 * d.weapon);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.credit, 0);
    EXPECT_EQ(p.letters, (std::array<uint8_t, 5>{}));
    EXPECT_EQ(p.dead, 0);
    EXPECT_EQ(player2.tracers, 0);
    EXPECT_EQ(player2.dead, 0);

    EXPECT_EQ(scroll_pos, 19200);
    ASSERT_TRUE(ship1);
    EXPECT_EQ(ship1->X, 320);
    EXPECT_EQ(ship1->Y, 450);
    EXPECT_EQ(All<TDrone>().size(), size_t(d.drones));
    EXPECT_EQ(All<TSatellite>().size(), 1u);

    // The spawn table is the chosen area's mission.
    const std::string name = std::string(d.in_space ? "space_monster" : "earth_monster") +
                             std::to_string(d.in_space ? d.space_area : d.earth_area) + ".lev";
    // In space with space_area 4 the name is space_monster4.lev; earth_area is drawn too but plays
    // no part then.
    std::ifstream file(dir / "level" / name, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Must stop the test before the decoding, which is given only a pointer and no length; a file
    // that did not open gives an empty vector and ends here as well.
    ASSERT_GE(bytes.size(), kSpawnTableSize) << name;
    std::array<TSpawnEntry, 300> expected{};
    DecodeSpawnTable(bytes.data(), expected);
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(spawn_table[i].kind, expected[i].kind) << name << " entry " << i;
      ASSERT_EQ(spawn_table[i].trigger, expected[i].trigger) << name << " entry " << i;
    }
  }
}

TEST_F(DemoSetup, TheAttractCycleStartsTheDemoWithoutAnOverlay) {
  host.clock_seed = ClockFor(0);
  game_state = state_menu;
  // The menu's tick adds one to the count, which makes it 1000.
  menu_idle = 999;  // the next menu tick is the second attract screen: the play demo
  RunTicks(1);
  EXPECT_EQ(game_state, state_demo2);
  // Still the full 3000: the menu's tick starts the demo but does not run it. The next tick takes
  // one off the timer and two off the scroll position, from 19200 to 19198.
  EXPECT_EQ(screen_timer, 3000);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(in_space, 0);
  RunTicks(1);
  EXPECT_EQ(screen_timer, 2999) << "the demo's first tick follows at once";
  EXPECT_EQ(scroll_pos, 19198);
}
