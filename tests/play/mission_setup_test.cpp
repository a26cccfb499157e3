/*
 * Checks what Game_Start, level_start, bonus_start and demo_start reset, what they create and what
 * they leave alone. The tests fill the global records and counters with telling values, run a
 * start and compare. Game_Start clears the player records; level_start then frees the old sprites,
 * builds the ships, drones and satellites these records call for and sets the mission's counters.
 * Equipment and dead marks therefore have to be written between the two. bonus_start does much
 * less, and demo_start resets player 1 and forces a one-player game.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "mission_fixture.h"
#include "play/escorts.h"
#include "play/ship.h"
#include "play/text_sprite.h"

using namespace mission_test;

namespace {

// A record with no field at a new game's value.
TPlayerRec Junk(uint8_t device) {
  TPlayerRec p{};
  p.energy = 3;
  p.max_energy = 250;
  p.credit = 999;
  p.input_device = device;
  p.ship_x = 11.5L;
  p.ship_y = 22.5L;
  p.name.fill('x');
  p.score = 12345;
  p.autofire = p.dead = p.fly_out = 1;
  p.xtra_laser = p.shield_time = p.pierce_time = p.turbulence_time = 77;
  p.wings = p.armor = p.tracers = p.weapon = p.engine = p.satellite = 3;
  p.bombs = p.shield_level = p.shield_charges = p.rear_shot = p.diagonal_shot = 3;
  p.rank = 6;
  p.fire_delay = 1;
  p.bomb_delay = 2;
  p.energy_cells = 3;
  p.drones = 2;
  p.letters.fill(1);
  p.drone_left = p.drone_right = 1;
  p.pills.fill(1);
  return p;
}

// Fields that must be zero are summed; Junk writes only positive numbers into them, so one
// leftover cannot cancel another. The comparisons with `before` matter because Game_Start leaves
// xtra_laser, shield_time and pierce_time for the mission start to clear.
void ExpectNewGame(const TPlayerRec& p, const TPlayerRec& before) {
  EXPECT_EQ(p.energy, 240);
  EXPECT_EQ(p.max_energy, 240);
  EXPECT_EQ(p.credit, 0);
  EXPECT_EQ(p.name, (std::array<char, 20>{}));
  EXPECT_EQ(p.score, 0);
  EXPECT_EQ(p.autofire + p.dead + p.turbulence_time, 0);
  EXPECT_EQ(p.wings + p.armor + p.tracers + p.weapon + p.engine + p.satellite, 0);
  EXPECT_EQ(p.bombs + p.shield_level + p.shield_charges + p.rear_shot + p.diagonal_shot, 0);
  EXPECT_EQ(p.rank + p.energy_cells + p.drones + p.drone_left + p.drone_right, 0);
  EXPECT_EQ(p.fire_delay, 48);
  EXPECT_EQ(p.bomb_delay, 90);
  EXPECT_EQ(p.letters, (std::array<uint8_t, 5>{}));
  EXPECT_EQ(p.pills, (std::array<uint8_t, 3>{}));
  // What a new game leaves alone.
  EXPECT_EQ(p.input_device, before.input_device);
  EXPECT_EQ(p.ship_x, before.ship_x);
  EXPECT_EQ(p.ship_y, before.ship_y);
  EXPECT_EQ(p.fly_out, before.fly_out);
  EXPECT_EQ(p.xtra_laser, before.xtra_laser);
  EXPECT_EQ(p.shield_time, before.shield_time);
  EXPECT_EQ(p.pierce_time, before.pierce_time);
}

class Setup : public MissionFixture {
 protected:
  // A game in an area with both records fully equipped, as a mission choice would start it.
  void NewGame(uint8_t two) {
    // Drones and satellites are handed out after Game_Start, which clears them. Both records get
    // them even in a one-player game, so a test can see that player 2's are not used.
    two_players = two;
    form().Game_Start();
    for (TPlayerRec* p : {&player1, &player2}) {
      p->drone_left = p->drone_right = 1;
      p->satellite = 2;
    }
    in_space = 1;
    space_area = 1;
    prev_state = 0;
  }
};

}  // namespace

TEST_F(Setup, GameStartGivesBothRecordsTheirNewGameValues) {
  player1 = Junk(device_keys2);
  player2 = Junk(device_joystick);
  const TPlayerRec before1 = player1, before2 = player2;
  bonus_offer = bonus_spawned = 1;
  space_area = 7;
  earth_area = 4;
  form().Game_Start();
  ExpectNewGame(player1, before1);
  ExpectNewGame(player2, before2);
  EXPECT_EQ(space_area + earth_area + bonus_offer + bonus_spawned, 0);
}

TEST_F(Setup, ShipsDronesAndSatellitesGoToThePlayersInPlay) {
  // Expected sprites, compared in the order in which All returns them: drones go by side first and
  // then by player. Ships number their player from 0, drones and satellites from 1. A ship stands
  // at 320 in a one-player game and at 200 or 520 in a two-player game, also when the partner is
  // out.
  struct Case {
    const char* what;
    uint8_t two, dead1, dead2;
    std::vector<std::tuple<int, double>> ships;    // player, X (all at Y 450)
    std::vector<std::tuple<int, int>> drones;     // side, player
    std::vector<int> satellites;                  // owners
    // Follows two_players, not who is alive: it is 2 even in the row where player 2 is out.
    uint8_t active;
  };
  const Case cases[] = {
      {"one player", 0, 0, 0, {{0, 320}}, {{1, 1}, {2, 1}}, {1}, 1},
      {"two players", 1, 0, 0, {{0, 200}, {1, 520}}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {1, 2}, 2},
      {"player 1 out", 1, 1, 0, {{1, 520}}, {{1, 2}, {2, 2}}, {2}, 2},
      {"player 2 out", 1, 0, 1, {{0, 200}}, {{1, 1}, {2, 1}}, {1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame(c.two);
    player1.dead = c.dead1;
    player2.dead = c.dead2;
    // Dropped first, so that a match with ship1 or ship2 below can only come from this
    // level_start.
    ship1.reset();
    ship2.reset();
    platform::NewSprite<TText>(RootSprite, "old", 0, 0, 0, 0);
    form().level_start();

    EXPECT_TRUE(All<TText>().empty()) << "every earlier sprite is freed";
    std::vector<std::tuple<int, double>> ships;
    for (tship* s : All<tship>()) {
      ships.emplace_back(s->player, s->X);
      EXPECT_EQ(s->Y, 450);
      EXPECT_EQ(s, (s->player == 0 ? ship1 : ship2).get());
    }
    EXPECT_EQ(ships, c.ships);
    std::vector<std::tuple<int, int>> drones;
    for (TDrone* d : All<TDrone>()) drones.emplace_back(d->side, d->player);
    EXPECT_EQ(drones, c.drones);
    std::vector<int> satellites;
    for (TSatellite* s : All<TSatellite>()) satellites.push_back(s->owner);
    EXPECT_EQ(satellites, c.satellites);
    EXPECT_EQ(active_player, c.active);
  }
}

TEST_F(Setup, SatelliteEnergyByLevelAndDifficulty) {
  // The rows fit 150 per level less 20 per step of difficulty: level 2 at difficulty 1 gives 300 -
  // 20 = 280. Just one satellite is expected although NewGame equips player 2 as well, since this
  // is a one-player game.
  const int cases[][3] = {{1, 2, 110}, {3, 0, 450}, {2, 1, 280}};  // level, difficulty, energy
  for (const auto& c : cases) {
    NewGame(0);
    player1.satellite = uint8_t(c[0]);
    difficulty = uint8_t(c[1]);
    form().level_start();
    ASSERT_EQ(All<TSatellite>().size(), 1u);
    EXPECT_EQ(All<TSatellite>()[0]->energy, c[2]) << c[0] << " " << c[1];
    EXPECT_EQ(All<TSatellite>()[0]->orbit, 0);
  }
}

TEST_F(Setup, MissionStartResetsTheMissionsValues) {
  NewGame(0);
  player1.energy = 5;
  player2.energy = 6;
  player1.xtra_laser = player1.shield_time = player1.pierce_time = 9;
  player2.xtra_laser = player2.shield_time = player2.pierce_time = 9;
  tick_count = 500;
  scroll_pos = -300;
  boss_energy = 33;
  boss_energy_max = 44;
  bonus_kills = 5;
  bonus_spawned = superbonus = bonus_lost = 1;
  swarm_a_left = swarm_b_left = swarm_a_to_kill = swarm_b_to_kill = swarm_a_alive = swarm_b_alive = 3;
  tally_enemies = tally_waves = tally_energy = 8;
  enemies_shot = waves_cleared = 8;
  fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 8;
  spawn_first = 12;
  const int particles_before = particles->Count();
  // level_start does not take particles off the list but sets their age to 200 and y to 600,
  // whatever their kind. They start at y 100 here, so the change shows. The loop below walks the
  // whole list, including particles that were there before these three.
  for (uint8_t kind : {0, 20, 39}) particles->emit(kind, 100, 100, 0, 0);
  form().level_start();
  EXPECT_EQ(tick_count, 0);
  ASSERT_EQ(particles->Count(), particles_before + 3) << "expired, not yet removed";
  for (TParticle* p = particles->head; p; p = p->next) {
    EXPECT_EQ(p->age, 200) << int(p->kind);
    EXPECT_EQ(p->y, 600) << int(p->kind);
  }
  EXPECT_EQ(scroll_pos, 19200);
  EXPECT_EQ(screen_timer, 1000000);
  EXPECT_EQ(spawn_first, 0);
  EXPECT_EQ(spawn_last, 299) << "the empty table of the fixture";
  EXPECT_EQ(boss_energy_max, 0);
  EXPECT_EQ(boss_energy, 33) << "the last boss's value stays";
  EXPECT_EQ(bonus_kills + bonus_spawned + superbonus + bonus_lost, 0);
  EXPECT_EQ(swarm_a_left + swarm_b_left + swarm_a_to_kill + swarm_b_to_kill + swarm_a_alive + swarm_b_alive, 0);
  EXPECT_EQ(tally_enemies + tally_waves + tally_energy + enemies_shot + waves_cleared, 0);
  EXPECT_EQ(fire_count1 + fire_count2 + bomb_count1 + bomb_count2, 0);
  EXPECT_EQ(player1.energy, 240);
  EXPECT_EQ(player1.xtra_laser + player1.shield_time + player1.pierce_time, 0);
  // Player 2 takes no part in a one-player game but for the piercing time.
  EXPECT_EQ(player2.energy, 6);
  EXPECT_EQ(player2.pierce_time, 0);
  EXPECT_EQ(player2.xtra_laser, 9);
  EXPECT_EQ(player2.shield_time, 9);
}

// Each weapon level takes 2 off the base delay of 48, so levels 0 to 3 give 48, 46, 44 and 42, in
// bonus levels too. The two players' levels add up to 3 and so never match, which would expose a
// start that used one player's level for both.
TEST_F(Setup, FireDelayFollowsTheWeaponLevel) {
  for (bool bonus : {false, true}) {
    for (int weapon = 0; weapon <= 3; ++weapon) {
      NewGame(1);
      player1.weapon = uint8_t(weapon);
      player2.weapon = uint8_t(3 - weapon);
      player1.satellite = player2.satellite = 0;
      if (bonus) form().bonus_start();
      else form().level_start();
      EXPECT_EQ(player1.fire_delay, 48 - 2 * weapon) << bonus << " " << weapon;
      EXPECT_EQ(player2.fire_delay, 48 - 2 * (3 - weapon)) << bonus << " " << weapon;
    }
  }
  NewGame(0);
  player1.weapon = 2;
  player2.weapon = 2;
  player2.fire_delay = 17;
  form().level_start();
  EXPECT_EQ(player1.fire_delay, 44);
  EXPECT_EQ(player2.fire_delay, 17) << "not player 2's in a one-player game";
}

TEST_F(Setup, TheBonusOfferIsDrawnUnlessABonusLevelCameJustBefore) {
  for (uint8_t prev : {state_bonus1, state_bonus2, state_bonus3}) {
    for (uint8_t offer : {0, 1}) {
      NewGame(0);
      // Both values are written after NewGame, which zeroes prev_state itself and bonus_offer
      // through Game_Start.
      prev_state = prev;
      bonus_offer = offer;
      platform::RandSeed = 1234;
      form().level_start();
      // An unchanged seed shows that no number was drawn at all, not even for the drones and the
      // satellite made in the same call.
      EXPECT_EQ(platform::RandSeed, 1234u) << int(prev);
      EXPECT_EQ(bonus_offer, offer);
    }
  }
  for (uint8_t prev : {state_menu, state_store, state_tally, state_code, state_choose}) {
    for (int32_t want : {0, 2, 3}) {
      NewGame(0);
      prev_state = prev;
      // Looks for a seed whose first draw below 4 is `want`. The local copy is then moved on by
      // one draw and must equal RandSeed, so level_start drew exactly once. A draw below 3 turns
      // the offer on, which is three chances in four.
      uint32_t seed = FindSeed([&](uint32_t& s) { return Draw(s, 4) == want; });
      platform::RandSeed = seed;
      form().level_start();
      Draw(seed, 4);
      EXPECT_EQ(platform::RandSeed, seed) << "one draw";
      EXPECT_EQ(bonus_offer, want < 3 ? 1 : 0) << int(prev) << " " << want;
    }
  }
}

// Unlike level_start, this start keeps the old sprites, scroll_pos, screen_timer and tick_count,
// and makes no drones or satellites though both records have them. Player 2 is out, so the single
// ship is player 1's, at its two-player place of 200.
TEST_F(Setup, BonusStartOnlyRefillsAndMakesShips) {
  NewGame(1);
  player2.dead = 1;
  in_space = 0;
  player1.energy = player2.energy = 1;
  player2.xtra_laser = player2.shield_time = player2.pierce_time = 9;
  scroll_pos = 777;
  screen_timer = 888;
  tick_count = 99;
  platform::NewSprite<TText>(RootSprite, "stays", 0, 0, 0, 0);
  form().bonus_start();
  EXPECT_EQ(in_space, 1);
  EXPECT_EQ(player1.energy, 240);
  EXPECT_EQ(player2.energy, 240) << "a player who is out is refilled too";
  EXPECT_EQ(player2.xtra_laser + player2.shield_time + player2.pierce_time, 0);
  EXPECT_EQ(All<TText>().size(), 1u);
  ASSERT_EQ(All<tship>().size(), 1u);
  EXPECT_EQ(All<tship>()[0]->X, 200);
  EXPECT_TRUE(All<TDrone>().empty());
  EXPECT_TRUE(All<TSatellite>().empty());
  EXPECT_EQ(scroll_pos, 777);
  EXPECT_EQ(screen_timer, 888);
  EXPECT_EQ(tick_count, 99);
}

// demo_start does not clear the same fields as Game_Start: rank, letters, pills and
// turbulence_time survive here but not there, while xtra_laser and shield_time are cleared here
// but not there. Junk marks player 1 dead and two_players is 1, so a ship at the one-player place
// of 320 shows that both were reset before it was made.
TEST_F(Setup, DemoStartKeepsRankLettersAndPills) {
  two_players = 1;
  player1 = Junk(device_keys1);
  const TPlayerRec before = player1;
  pilot_has_target = 1;
  fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 5;
  scroll_pos = 3;
  platform::NewSprite<TText>(RootSprite, "gone", 0, 0, 0, 0);
  form().demo_start();
  const TPlayerRec& p = player1;
  EXPECT_EQ(p.rank, before.rank);
  EXPECT_EQ(p.letters, before.letters);
  EXPECT_EQ(p.pills, before.pills);
  EXPECT_EQ(p.pierce_time, before.pierce_time);
  EXPECT_EQ(p.turbulence_time, before.turbulence_time);
  EXPECT_EQ(p.fly_out, before.fly_out);
  EXPECT_EQ(p.dead + p.credit + p.score + p.autofire + p.xtra_laser + p.shield_time, 0);
  EXPECT_EQ(p.energy, 240);
  EXPECT_EQ(p.max_energy, 240);
  EXPECT_EQ(p.name, (std::array<char, 20>{}));
  EXPECT_EQ(p.fire_delay, 48);
  EXPECT_EQ(p.bomb_delay, 90);
  EXPECT_EQ(p.engine + p.armor + p.weapon + p.wings + p.rear_shot + p.diagonal_shot + p.satellite, 0);
  EXPECT_EQ(p.energy_cells + p.drones + p.drone_left + p.drone_right + p.tracers, 0);
  EXPECT_EQ(p.bombs + p.shield_level + p.shield_charges, 0);
  EXPECT_EQ(two_players + pilot_has_target, 0);
  EXPECT_EQ(fire_count1 + fire_count2 + bomb_count1 + bomb_count2, 0);
  EXPECT_EQ(scroll_pos, 19200);
  EXPECT_TRUE(All<TText>().empty());
  ASSERT_EQ(All<tship>().size(), 1u);
  EXPECT_EQ(All<tship>()[0], ship1.get());
  EXPECT_EQ(ship1->player, 0);
  EXPECT_EQ(ship1->X, 320);
  EXPECT_EQ(ship1->Y, 450);
}
