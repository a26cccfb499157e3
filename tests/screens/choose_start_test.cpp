/*
 * Checks what choosing a column does: an open area starts its next mission, a closed one changes
 * just in_space and level_no, and the bonus column starts one of three bonus levels. The tests set
 * the counters with Enter, press a key for one run of the choose handler and read the globals,
 * ships and particles left behind. The bonus kind is level_no mod 3, and level_no comes from the
 * area last chosen, so the area passed to Enter decides which bonus start runs.
 */
#include <gtest/gtest.h>

#include "choose_tally_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "play/ship.h"
#include "screens/choose.h"

using namespace screens_test;

namespace {

class ChooseStart : public ChooseFixture {};

}  // namespace

TEST_F(ChooseStart, AnOpenAreaColumnStartsItsNextMission) {
  struct Case {
    uint8_t s, e;
    int32_t pos;
    uint8_t space_before;
    uint8_t space, s_after, e_after;
  };
  // The files loaded belong to the raised counter: from S = 3 the space column gives S = 4 and a
  // table marked 100 + 4 = 104, and from E = 1 the earth column gives E = 2 and 202.
  const Case cases[] = {
      {0, 0, 0, 1, 1, 1, 0},   // the first mission of a game
      {3, 1, 0, 0, 1, 4, 1},   // back to space from earth
      {3, 1, 1, 1, 0, 3, 2},   // earth
      {10, 9, 1, 0, 0, 10, 10},  // the last mission of all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "S " << int(c.s) << " E " << int(c.e) << " column " << c.pos);
    Enter(c.s, c.e, 0, c.pos, c.space_before);
    const int select_sounds = Plays(wav_menu_select) + Plays(wav_menu_move);
    Tap(kEnter);
    EXPECT_EQ(game_state, state_level);
    EXPECT_EQ(intro_timer, 100);
    EXPECT_EQ(in_space, c.space);
    EXPECT_EQ(space_area, c.s_after);
    EXPECT_EQ(earth_area, c.e_after);
    const uint8_t n = c.space == 1 ? c.s_after : c.e_after;
    EXPECT_EQ(spawn_table[0].kind, FileMark(c.space, n)) << "the spawn table of the new mission";
    EXPECT_EQ(scroll_pos, 19200);
    EXPECT_EQ(level_no, n);
    ASSERT_TRUE(ship1);
    EXPECT_FALSE(ship1->IsDead());
    EXPECT_EQ(Plays(wav_menu_select) + Plays(wav_menu_move), select_sounds) << "choosing plays no sound";
  }
}

TEST_F(ChooseStart, EveryInputComponentChooses) {
  for (uint8_t key : {kEnter, uint8_t(' '), kP1Fire, kP2Fire}) {
    SCOPED_TRACE(int(key));
    // S = 2 leaves space open without an earth mission and the choice defaults to column 0, so a
    // working key raises S to 3.
    Enter(2, 0);
    Tap(key);
    EXPECT_EQ(game_state, state_level);
    EXPECT_EQ(space_area, 3);
  }
}

TEST_F(ChooseStart, AClosedColumnOnlySetsTheAreaItPointsAt) {
  struct Case {
    const char* what;
    uint8_t s, e, offer;
    int32_t pos;
    uint8_t space_before, space_after, level_after;
  };
  // The space column sets in_space to 1 and the earth column sets it to 0 although no mission
  // starts, and level_no takes that area's counter: at S = 2, E = 3 the earth column turns level 2
  // into 3. The closed bonus column leaves in_space as it was.
  const Case cases[] = {
      {"space waits for earth", 5, 0, 1, 0, 0, 1, 5},
      {"space finished", 10, 3, 0, 0, 0, 1, 10},
      {"earth needs two space missions", 1, 0, 1, 1, 1, 0, 0},
      {"earth one ahead", 2, 3, 0, 1, 1, 0, 3},
      {"earth finished", 6, 10, 1, 1, 1, 0, 10},
      {"no bonus offered", 4, 1, 0, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.s, c.e, c.offer, c.pos, c.space_before);
    // A mission start would put scroll_pos at 19200, so 1234 shows afterwards that none ran.
    screen_timer = 500;
    scroll_pos = 1234;
    Tap(kEnter);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(intro_timer, 0);
    EXPECT_EQ(space_area, c.s);
    EXPECT_EQ(earth_area, c.e);
    EXPECT_EQ(bonus_offer, c.offer);
    EXPECT_EQ(choice_pos, c.pos);
    EXPECT_EQ(in_space, c.space_after);
    EXPECT_EQ(level_no, c.level_after);
    EXPECT_EQ(scroll_pos, 1234) << "the mission room does not scroll";
    EXPECT_EQ(screen_timer, 499) << "only the background counts the screen timer";
  }
}

TEST_F(ChooseStart, TheBonusColumnStartsTheKindOfTheAreaLastChosen) {
  struct Case {
    uint8_t s, e, space;  // level_no is S in space, E on earth
    uint8_t state;
  };
  // Levels 3 and 6 leave 0 and give bonus1, 1 and 10 leave 1 and give bonus2, 2 gives bonus3. In
  // the second case E = 1 decides the kind; the start then sets in_space to 1, so level_no becomes
  // S = 3.
  const Case cases[] = {{3, 1, 1, state_bonus1}, {3, 1, 0, state_bonus2}, {5, 2, 0, state_bonus3},
                        {6, 2, 1, state_bonus1}, {10, 7, 1, state_bonus2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "S " << int(c.s) << " E " << int(c.e) << " space " << int(c.space));
    // The case before ended inside a bonus level, so a new game comes first. Enter must follow it,
    // so that the tap meets the counters of this case.
    form().Game_Start();
    Enter(c.s, c.e, 1, 2, c.space);
    Tap(kEnter);
    EXPECT_EQ(game_state, c.state);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(in_space, 1) << "every bonus level is played in space";
    EXPECT_EQ(space_area, c.s);
    EXPECT_EQ(earth_area, c.e);
    EXPECT_EQ(level_no, c.s) << "the level number follows the space area from now on";
  }
}

TEST_F(ChooseStart, BonusLevelOneClearsTheFieldAndMakesTheShips) {
  player1.energy = 17;
  Enter(3, 1, 1, 2, 1);
  // This ship, the particle and the two flags are leftovers that the start has to clear. Level 3
  // mod 3 = 0 leads to bonus level one.
  auto old = platform::NewSprite<tship>(RootSprite);
  particles->emit(particle_lava, 10, 10, 0, 0);
  superbonus = bonus_lost = 1;
  Tap(kEnter);
  EXPECT_EQ(game_state, state_bonus1);
  EXPECT_EQ(screen_timer, 1500);
  EXPECT_EQ(scroll_pos, 19200);
  EXPECT_EQ(superbonus, 0);
  EXPECT_EQ(bonus_lost, 0);
  EXPECT_EQ(player1.energy, player1.max_energy);
  EXPECT_TRUE(old->IsDead());
  ASSERT_TRUE(ship1);
  EXPECT_FALSE(ship1->IsDead());
  EXPECT_EQ(particles->head->age, 200) << "the particles expire";
}

TEST_F(ChooseStart, BonusLevelTwoLoadsTheMissionThenMakesShipsOfItsOwn) {
  struct Case {
    uint8_t s, e, space;
    uint8_t waves, size;
  };
  // level_no 4: 4 div 3 + 5 waves of 4 div 10 + 4 members; level_no 10: 8 waves of 5.
  for (const Case& c : {Case{4, 1, 1, 6, 4}, Case{7, 2, 1, 7, 4}, Case{5, 4, 0, 6, 4}, Case{10, 2, 1, 8, 5}}) {
    SCOPED_TRACE(testing::Message() << "S " << int(c.s) << " E " << int(c.e));
    form().Game_Start();
    Enter(c.s, c.e, 1, 2, c.space);
    prev_state = state_store;
    // Nonzero leftovers, so that the zeros expected below must come from the start.
    flight_left = 3;
    bonus_waves_sent = 9;
    swarm_a_alive = swarm_b_alive = swarm_a_left = swarm_b_left = 2;
    Tap(kEnter);
    EXPECT_EQ(game_state, state_bonus2);
    EXPECT_EQ(spawn_table[0].kind, FileMark(c.space, c.space == 1 ? c.s : c.e))
        << "the files of the area last chosen, for its current mission";
    EXPECT_EQ(space_area, c.s);
    EXPECT_EQ(earth_area, c.e);
    EXPECT_EQ(screen_timer, 3000);
    EXPECT_EQ(scroll_pos, 19200);
    EXPECT_EQ(bonus_kills, 0);
    EXPECT_EQ(bonus_spawned, 0);
    EXPECT_EQ(bonus_waves, c.waves);
    EXPECT_EQ(bonus_wave_size, c.size);
    EXPECT_EQ(bonus_waves_sent, 0);
    EXPECT_EQ(flight_left, 0);
    EXPECT_EQ(swarm_a_alive + swarm_b_alive + swarm_a_left + swarm_b_left, 0);
    // level_start's ship is queued dead; bonus_start's is the one that flies.
    const auto ships = All<tship>();
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_TRUE(ships[0]->IsDead());
    EXPECT_FALSE(ships[1]->IsDead());
    EXPECT_EQ(ship1.get(), ships[1]);
  }
}

TEST_F(ChooseStart, BonusLevelThreeKeepsTheFieldAndMarksItselfLeft) {
  Enter(5, 2, 1, 2, 0);
  auto old = platform::NewSprite<tship>(RootSprite);
  // The other two bonus starts set scroll_pos to 19200; this one must leave it alone. The old ship
  // also lives on beside the new one that ship1 refers to.
  scroll_pos = 777;
  Tap(kEnter);
  EXPECT_EQ(game_state, state_bonus3);
  EXPECT_EQ(prev_state, state_bonus3);
  EXPECT_EQ(screen_timer, 2150);
  EXPECT_EQ(scroll_pos, 777);
  EXPECT_FALSE(old->IsDead()) << "no sprite is cleared";
  ASSERT_TRUE(ship1);
  EXPECT_NE(ship1.get(), old.get());
}

TEST_F(ChooseStart, BothAreasFinishedLeadToTheFinishWhenNoBonusIsOffered) {
  // With nothing on offer all three columns lead to the finish, the bonus column included.
  for (int32_t pos : {0, 1, 2}) {
    SCOPED_TRACE(pos);
    Enter(10, 10, 0, pos, 1);
    Tick();
    EXPECT_EQ(game_state, state_choose) << "only a choice leaves";
    Tap(kEnter);
    EXPECT_EQ(game_state, state_finish);
    EXPECT_EQ(intro_timer, 100);
    EXPECT_EQ(space_area, 10);
    EXPECT_EQ(earth_area, 10);
  }
  // With a bonus on offer, the bonus comes first and the area columns do nothing.
  Enter(10, 10, 1, 0, 1);
  Tap(kEnter);
  EXPECT_EQ(game_state, state_choose);
  // Moves the choice directly, without a key. Level 10 mod 3 = 1 then picks bonus level two.
  choice_pos = 2;
  Tap(kEnter);
  EXPECT_EQ(game_state, state_bonus2);  // level_no 10
}
