// Bonus level 2: the swarms' starts and members, the flights by shape, the waves and sizes by
// level number over whole levels, the kills and their reward at the countdown's end.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bonus_fixture.h"

using namespace bonus_test;

namespace {

// These tests check the spawning side of bonus level 2 by setting the swarm and flight globals,
// fixing the random seed and running one tick or a whole level. Swarms start by tick_count, their
// members and new flights come by scroll_pos, and flight members come by the countdown, so TickAt
// can trigger one of these while holding the others off. Expected random values are replayed with
// Draw on a copy of the seed; comparing that copy with RandSeed at the end proves both the order
// of the draws and that there were no others.
class Waves : public BonusFixture {
 protected:
  // Level number 4: 6 waves of 4 members.
  void SetUp() override {
    // The base starts the game first, since Start needs a running form. Level 4 gives 4 / 3 + 5 =
    // 6 waves and 4 / 10 + 4 = 4 members by integer division.
    BonusFixture::SetUp();
    Start(state_bonus2, 4);
    ASSERT_EQ(bonus_waves, 6);
    ASSERT_EQ(bonus_wave_size, 4);
  }
  // One tick with tick_count, scroll_pos and the countdown at these values after their step.
  void TickAt(int32_t tick, int32_t scroll, int32_t timer) {
    // One tick adds 1 to tick_count and takes 2 from scroll_pos and 1 from the countdown, so each
    // is set one step back.
    tick_count = tick - 1;
    scroll_pos = scroll + 2;
    screen_timer = timer + 1;
    RunTicks(1);
  }
};

// The movement pattern of each flight shape.
constexpr uint8_t kShapePattern[6] = {20, 21, 33, 34, 36, 3};

}  // namespace

TEST_F(Waves, SwarmsStartOnTheirBeatWhileTheirLastIsGone) {
  struct Case {
    const char* what;
    int32_t tick, alive_a, alive_b;
    uint8_t sent;
    int32_t timer;
    char starts;  // 'A', 'B' or 0
    uint8_t sent_after;
    int32_t timer_after;
  };
  // Swarm A is due when the tick is a multiple of 300 and B 150 ticks later: 600 is A's and 750 =
  // 2 * 300 + 150 is B's. With 6 waves a start is still allowed at 6 sent but not at 7, and from
  // the sixth on a countdown above 150 is cut to 150.
  const Case cases[] = {
      {"A on the beat", 600, 0, 0, 0, 2000, 'A', 1, 2000},
      {"B half a beat later", 750, 0, 0, 1, 2000, 'B', 2, 2000},
      {"A still flying", 600, 2, 0, 1, 2000, 0, 1, 2000},
      {"B still flying", 750, 0, 1, 1, 2000, 0, 1, 2000},
      {"off the beat", 601, 0, 0, 1, 2000, 0, 1, 2000},
      {"the last wave leaves 150 ticks", 600, 0, 0, 5, 2000, 'A', 6, 150},
      {"one more in those 150 ticks", 750, 0, 0, 6, 2000, 'B', 7, 150},
      {"and no more", 600, 0, 0, 7, 2000, 0, 7, 150},
      {"a shorter countdown stays", 600, 0, 0, 5, 120, 'A', 6, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    swarm_a_alive = c.alive_a;
    swarm_b_alive = c.alive_b;
    swarm_a_left = swarm_b_left = 0;
    // 77 marks a value left untouched: the swarm that does not start must keep it, and where none
    // starts the two x values still add up to 154.
    swarm_a_x = swarm_b_x = swarm_a_dx = swarm_b_dx = 77;
    bonus_waves_sent = c.sent;
    detail = 0;
    platform::RandSeed = 4242;
    TickAt(c.tick, 1004, c.timer);  // no member, star or flight start on this scroll_pos
    EXPECT_EQ(bonus_waves_sent, c.sent_after);
    EXPECT_EQ(screen_timer, c.timer_after);
    uint32_t s = 4242;
    if (c.starts == 'A') {
      EXPECT_EQ(swarm_a_left, 4);
      EXPECT_EQ(swarm_a_to_kill, 4);
      EXPECT_EQ(swarm_a_alive, 4);
      // The x is drawn before the drift. It lies from 40 to 679, and the drift from -1 to 1 for
      // swarm A and from -2 to 2 for swarm B.
      EXPECT_EQ(swarm_a_x, 40 + Draw(s, 640));
      EXPECT_EQ(swarm_a_dx, Draw(s, 3) - 1);
      EXPECT_EQ(swarm_b_x, 77);
    } else if (c.starts == 'B') {
      EXPECT_EQ(swarm_b_left, 4);
      EXPECT_EQ(swarm_b_to_kill, 4);
      EXPECT_EQ(swarm_b_alive, 4);
      EXPECT_EQ(swarm_b_x, 40 + Draw(s, 640));
      EXPECT_EQ(swarm_b_dx, Draw(s, 5) - 2);
      EXPECT_EQ(swarm_a_x, 77);
    } else {
      EXPECT_EQ(swarm_a_x + swarm_b_x, 154);
    }
    EXPECT_EQ(platform::RandSeed, s);
  }
}

// Both swarms run side by side at three drifts of swarm B, and the scroll position of every new
// member is recorded to check the beat.
TEST_F(Waves, SwarmMembersComeEvery25TicksUntilTheSwarmIsComplete) {
  for (int32_t b_dx : {0, 2, -1}) {
    SCOPED_TRACE(b_dx);
    Start(state_bonus2, 4);
    // The ship stands at the right, away from the swarms at 100 and 200, as a contact would end
    // the level.
    ship1->X = 720;
    swarm_a_left = swarm_a_to_kill = swarm_a_alive = 3;
    swarm_a_x = 100;
    swarm_a_dx = 1;
    swarm_b_left = swarm_b_to_kill = swarm_b_alive = 4;
    swarm_b_x = 200;
    swarm_b_dx = b_dx;
    // A wave number other than 254, so the members' 254 must come from the swarm code.
    spawn_wave = 3;
    scroll_pos = 1002;
    // The countdown reaches 0 on the last of the 100 ticks, and the level is still running then
    // because it ends only below 0.
    screen_timer = 100;  // no flight members
    std::vector<int32_t> a_scrolls, b_scrolls;
    for (int t = 0; t < 100; ++t) {
      RunTicks(1);
      ASSERT_EQ(game_state, state_bonus2) << "tick " << t;
      for (tmonster* m : NewMonsters()) {
        EXPECT_EQ(m->wave, 254);
        EXPECT_EQ(m->Y, -79);
        if (m->kind == monster_swarm_a) {
          a_scrolls.push_back(scroll_pos);
          EXPECT_EQ(m->X, 100);
          EXPECT_EQ(m->move_p, 1);
        } else {
          ASSERT_EQ(m->kind, monster_swarm_b);
          b_scrolls.push_back(scroll_pos);
          EXPECT_EQ(m->X, 200);
          // For a swarm of 4 falling straight down, 3, 2, 1 and 0 members are still to come after
          // each one, which gives -1, 0, 1 and 2.
          EXPECT_EQ(m->move_p, b_dx);
          // Straight down, the members spread out by their order: 4 div 2 - members still to come.
          EXPECT_EQ(m->move_q, b_dx != 0 ? b_dx : 2 - swarm_b_left);
        }
      }
    }
    // Members come where scroll_pos is a multiple of 50, which at 2 a tick is every 25 ticks.
    // Swarm A has used up its three by 900, so only B makes one at 850.
    EXPECT_EQ(a_scrolls, (std::vector<int32_t>{1000, 950, 900}));
    EXPECT_EQ(b_scrolls, (std::vector<int32_t>{1000, 950, 900, 850}));
    EXPECT_EQ(swarm_a_left + swarm_b_left, 0);
    EXPECT_EQ(bonus_spawned, 7);
  }
}

TEST_F(Waves, AFlightStartsOnEvery200thScrollUnitWhenTheLastIsComplete) {
  struct Case {
    int32_t left, scroll;
    bool starts;
  };
  for (const Case& c : {Case{0, 1000, true}, Case{0, 1004, false}, Case{2, 1000, false}}) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << " scroll " << c.scroll);
    flight_left = c.left;
    // 9 is no valid shape, so a shape drawn by the tick cannot be mistaken for the old one.
    flight_shape = 9;
    detail = 0;  // no star on these scroll units
    platform::RandSeed = 777;
    TickAt(5, c.scroll, 2001);  // no member on this countdown
    uint32_t s = 777;
    if (c.starts) {
      // The size is drawn before the shape and lies from 4 to 8.
      EXPECT_EQ(flight_left, 4 + Draw(s, 5));
      EXPECT_EQ(flight_shape, Draw(s, 6));
    } else {
      EXPECT_EQ(flight_left, c.left);
      EXPECT_EQ(flight_shape, 9);
    }
    EXPECT_EQ(platform::RandSeed, s);
    EXPECT_TRUE(NewMonsters().empty());
  }
}

TEST_F(Waves, FlightMembersArePlacedByTheShapeAndTakeItsPattern) {
  struct Case {
    uint8_t shape;
    int32_t n;  // members still to come after this one
    double x, y;  // for shapes 4 and 5 the x is drawn
  };
  const Case cases[] = {{0, 3, -79, 60}, {1, 0, 800, 0},   {2, 7, 750, -79},
                        {3, 2, 300, -79}, {4, 5, 0, -79}, {5, 1, 0, -79}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << int(c.shape) << " n " << c.n);
    // One member is made in the tick, which leaves n; the shape's placing uses the number left
    // after that step.
    flight_left = c.n + 1;
    flight_shape = c.shape;
    // 0 is not in kShapePattern, so the tick must have written the pattern itself.
    flight_pattern = 0;
    spawn_wave = 7;  // flight members keep the wave number last written
    detail = 0;
    const uint8_t spawned = bonus_spawned;
    platform::RandSeed = 31337;
    TickAt(5, 1004, 110);
    const std::vector<tmonster*> made = NewMonsters();
    ASSERT_EQ(made.size(), 1u);
    const tmonster& m = *made[0];
    EXPECT_EQ(m.kind, monster_flight);
    EXPECT_EQ(m.wave, 7);
    EXPECT_EQ(flight_pattern, kShapePattern[c.shape]);
    EXPECT_EQ(flight_left, c.n);
    EXPECT_EQ(bonus_spawned, spawned + 1);
    uint32_t s = 31337;
    // Shape 4 draws its x, from 201 to 600, and then a drift from -2 to 2. Shape 5 draws only an
    // x, and the other shapes draw nothing.
    if (c.shape == 4) {
      EXPECT_EQ(m.X, 600 - Draw(s, 400));
      EXPECT_EQ(m.move_p, Draw(s, 5) - 2);
    } else if (c.shape == 5) {
      EXPECT_EQ(m.X, Draw(s, 720));
    } else {
      EXPECT_EQ(m.X, c.x);
    }
    EXPECT_EQ(m.Y, c.y);
    EXPECT_EQ(platform::RandSeed, s);
  }
  // No member off the countdown's beat, in the last 100 ticks or without a flight.
  struct Quiet {
    int32_t left, timer;
  };
  // 111 is off the beat that 110 is on, 55 lies in the last 100 ticks, and the third case is on
  // the beat but has no members left.
  for (const Quiet& q : {Quiet{3, 111}, Quiet{3, 55}, Quiet{0, 110}}) {
    SCOPED_TRACE(testing::Message() << "left " << q.left << " timer " << q.timer);
    flight_left = q.left;
    TickAt(5, 1004, q.timer);
    EXPECT_TRUE(NewMonsters().empty());
    EXPECT_EQ(flight_left, q.left);
  }
}

TEST_F(Waves, TheCountdownEndPaysTenCreditPerKillToEveryPlayer) {
  struct Case {
    uint8_t two;
    int32_t kills;
  };
  // 12 kills turn 30 credit into 150 and 5 kills turn it into 80 for both players. No kills leave
  // it at 30, as does a one-player game for player 2.
  for (const Case& c : {Case{0, 12}, Case{1, 5}, Case{1, 0}}) {
    SCOPED_TRACE(testing::Message() << "players " << 1 + c.two << " kills " << c.kills);
    Start(state_bonus2, 4, c.two);
    player1.credit = player2.credit = 30;
    bonus_kills = c.kills;
    screen_timer = 0;
    RunTicks(1);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(prev_state, state_bonus2);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(screen_timer, 850);
    EXPECT_EQ(bonus_offer, 0);
    EXPECT_TRUE(AllDead());
    EXPECT_EQ(player1.credit, 30 + 10 * c.kills);
    EXPECT_EQ(player2.credit, c.two ? 30 + 10 * c.kills : 30);
  }
  // A countdown that passes 0 on an undrawn tick ends on the next drawn one.
  Start(state_bonus2, 4);
  screen_timer = 1;
  form().DXDraw.FinalizeDisplay();
  Handler();
  Handler();
  EXPECT_EQ(screen_timer, -1);
  EXPECT_EQ(game_state, state_bonus2);
  form().DXDraw.InitializeDisplay();
  // This drawn tick steps the countdown on to -2 and still ends the level, so the end must hold
  // for any value below 0 and not for -1 alone.
  Handler();
  EXPECT_EQ(game_state, state_choose);
}

TEST_F(Waves, AKillCountsItsDropIsMoneyAndTheEndPaysForIt) {
  ship1->X = 720;
  swarm_a_left = 0;
  swarm_a_to_kill = swarm_a_alive = 1;  // the last of its swarm drops an item
  auto m = Monster(monster_swarm_a, 300, 200);
  m->energy = 1;
  // The shot starts inside the enemy's picture, so it hits in the first tick, and an energy of 1
  // makes that hit a kill.
  auto shot = platform::NewSprite<tgeschoss>(RootSprite, shot_level0, static_cast<long double>(m->X) + 30,
                                             static_cast<long double>(m->Y) + 40, uint8_t(1));
  shot->vy = -5;
  scroll_pos = 1004;
  RunTicks(1);
  ASSERT_TRUE(m->IsDead());
  EXPECT_EQ(bonus_kills, 1);
  const std::vector<TItem*> drops = Live<TItem>();
  ASSERT_FALSE(drops.empty());
  for (TItem* item : drops) EXPECT_EQ(item->kind, item_money);
  // Read after the kill, so that whatever the kill itself earned stays out of the 10 paid at the
  // end.
  const int32_t credit = player1.credit;
  screen_timer = 0;
  RunTicks(1);
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(player1.credit, credit + 10);
}

// Whole levels are played without a ship, and swarms and flights are rebuilt from the enemies seen
// new after each tick. Levels 1, 4 and 10 give 5, 6 and 8 waves of 4, 4 and 5 members.
TEST_F(Waves, EveryLevelNumberSendsItsWavesOfItsSizeAndFlightsOfFourToEight) {
  for (uint8_t level : {1, 4, 10}) {
    SCOPED_TRACE(int(level));
    Start(state_bonus2, level);
    const int waves = level / 3 + 5, size = level / 10 + 4;
    ASSERT_EQ(bonus_waves, waves);
    ASSERT_EQ(bonus_wave_size, size);
    ship1->MarkDead();  // an empty field: nothing ends the level but its countdown
    std::vector<int> swarms;  // members of each swarm, in the order the swarms started
    std::map<int32_t, int> swarm_of_kind;  // kind -> index into swarms of its current swarm
    std::vector<int> flights;
    int sent = 0, last_wave_tick = -1, ticks = 0;
    bool in_flight = false;
    while (game_state == state_bonus2 && ticks < 4000) {
      const uint8_t waves_before = bonus_waves_sent;
      RunTicks(1);
      ++ticks;
      if (bonus_waves_sent != waves_before) {
        swarms.push_back(0);
        // The beats of A and B lie 150 ticks apart, so the tick alone tells which swarm has
        // started. The entry is made before the new enemies are counted, so they go to the swarm
        // now current for their kind.
        swarm_of_kind[tick_count % 300 == 0 ? monster_swarm_a : monster_swarm_b] = int(swarms.size()) - 1;
        if (bonus_waves_sent == waves) last_wave_tick = ticks;
      }
      for (tmonster* m : NewMonsters()) {
        ++sent;
        if (m->kind == monster_flight) {
          if (!in_flight) flights.push_back(0);
          in_flight = true;
          ++flights.back();
          continue;
        }
        ASSERT_TRUE(swarm_of_kind.count(m->kind)) << int(m->kind);
        ++swarms[swarm_of_kind[m->kind]];
      }
      // Once no members are left, the next flight enemy opens a new count.
      if (flight_left == 0) in_flight = false;
      for (tmonster* m : NewMonsters()) {
        if (m->kind == monster_flight) {
          EXPECT_EQ(flight_pattern, kShapePattern[flight_shape]);
        }
      }
    }
    ASSERT_EQ(game_state, state_choose) << "the countdown ends the level";
    ASSERT_GE(last_wave_tick, 0) << "every wave was sent";
    // The countdown is cut to 150 in the tick of the last wave and needs 151 more steps to pass 0.
    EXPECT_LE(ticks - last_wave_tick, 151) << "150 ticks after the last wave";
    ASSERT_GE(swarms.size(), size_t(waves));
    ASSERT_LE(swarms.size(), size_t(waves) + 1);
    // One swarm beyond the planned waves may start in the closing ticks and be cut short, so the
    // last swarm is held only to the upper limit.
    for (size_t i = 0; i + 1 < swarms.size(); ++i) EXPECT_EQ(swarms[i], size) << "swarm " << i;
    EXPECT_LE(swarms.back(), size);
    ASSERT_FALSE(flights.empty());
    // The last flight is left out, because the final 100 ticks make no flight members and can
    // leave it incomplete.
    for (size_t i = 0; i + 1 < flights.size(); ++i) {
      EXPECT_GE(flights[i], 4) << "flight " << i;
      EXPECT_LE(flights[i], 8) << "flight " << i;
    }
    EXPECT_EQ(bonus_spawned, sent);
    EXPECT_EQ(bonus_kills, 0);
  }
}
