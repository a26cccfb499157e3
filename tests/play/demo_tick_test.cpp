#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "play/boss.h"
#include "play/level_files.h"
#include "play/monster.h"

using namespace demo_test;

namespace {

class DemoTick : public DemoFixture {
 protected:
  void SetUp() override {
    DemoFixture::SetUp();
    StartDemo(ClockFor(1));
    OnlyTheShip();
  }
};

class DemoEffects : public DemoTick {
 protected:
  std::string Settings() override { return "Use3d=1\n"; }
};

}  // namespace

TEST_F(DemoTick, TimersRunForPlayerOneAndOfPlayerTwoOnlyTheShield) {
  for (TPlayerRec* p : {&player1, &player2}) p->shield_time = p->turbulence_time = p->pierce_time = 5;
  gain_time1 = gain_time2 = 5;
  player1.fire_delay = 48;
  fire_count1 = 0;
  bomb_count1 = 89;
  fire_count2 = bomb_count2 = 0;
  player2.fire_delay = player2.bomb_delay = 90;
  player1.energy_cells = 3;
  player1.energy = 238;
  player2.energy_cells = 3;
  player2.energy = 100;
  scroll_pos = 422;
  RunTicks(1);
  EXPECT_EQ(player1.shield_time, 4);
  EXPECT_EQ(player1.turbulence_time, 4);
  EXPECT_EQ(player1.pierce_time, 4);
  EXPECT_EQ(player2.shield_time, 4);
  EXPECT_EQ(player2.turbulence_time, 5);
  EXPECT_EQ(player2.pierce_time, 5);
  EXPECT_EQ(gain_time1, 4);
  EXPECT_EQ(gain_time2, 5);
  EXPECT_EQ(fire_count1, 2);
  EXPECT_EQ(bomb_count1, 91);
  EXPECT_EQ(fire_count2, 0);
  EXPECT_EQ(bomb_count2, 0);
  EXPECT_EQ(scroll_pos, 420);
  EXPECT_EQ(screen_timer, 2999);
  EXPECT_EQ(player1.energy, 241) << "the cells may lift energy above the maximum";
  EXPECT_EQ(player2.energy, 100);
  EXPECT_EQ(Plays(wav_cells), 1);

  // Without a ready display only the clocks run: nothing moves, shows or ends, not even the
  // exit flight whose exact time falls on this tick.
  form().DXDraw.FinalizeDisplay();
  const int frames = host.frames_presented;
  const double x = ship1->X, y = ship1->Y;
  screen_timer = 41;
  player1.energy = 0;
  form().Game_demo2();
  EXPECT_EQ(screen_timer, 40);
  EXPECT_EQ(scroll_pos, 418);
  EXPECT_EQ(player1.shield_time, 3);
  EXPECT_EQ(player1.fly_out, 0);
  EXPECT_EQ(game_state, state_demo2);
  EXPECT_EQ(host.frames_presented, frames);
  EXPECT_EQ(ship1->X, x);
  EXPECT_EQ(ship1->Y, y);
}

TEST_F(DemoTick, TheCaptionShowsFiftyTicksAndHidesFifty) {
  struct Case {
    int32_t tick;  // tick_count during the demo's tick
    bool shown;
  };
  const Case cases[] = {{1, true}, {49, true}, {50, false}, {99, false}, {100, true}, {1049, true}, {1050, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tick);
    tick_count = c.tick - 1;
    RunTicks(1);
    ASSERT_EQ(tick_count, c.tick);
    EXPECT_EQ(CaptionShown(), c.shown);
  }
}

TEST_F(DemoTick, NoBossEvenAtTheEndOfTheScroll) {
  scroll_pos = 2;
  RunTicks(3);
  EXPECT_EQ(scroll_pos, -4);
  EXPECT_TRUE(All<tboss>().empty());
  EXPECT_EQ(game_state, state_demo2);
}

TEST_F(DemoTick, TheBonusMonsterComesWithAChanceOfOneInAHundred) {
  // An entry of swarm A's kind, which makes no monster of its own, fires on this tick (scroll_pos
  // 18410, on which no star comes and the pilot does not check): the bonus chance is the tick's
  // first draw.
  struct Case {
    uint8_t level;
    int32_t chance_draw;  // what RandomBelow(100) gives
    bool bonus;
  };
  const Case cases[] = {{3, 0, true}, {3, 1, false}, {2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(c.level) << ", draw " << c.chance_draw);
    OnlyTheShip();
    spawn_table[0] = {2, 240.125L, uint8_t(monster_swarm_a + 1), 3};
    spawn_first = spawn_last = 0;
    swarm_a_alive = 0;
    level_no = c.level;
    scroll_pos = 18412;
    // The mission's 1 in 70 would hit as well: the demo's draw is the only difference.
    platform::RandSeed = FindSeed([&](uint32_t& s) {
      uint32_t level = s;
      return Draw(s, 100) == c.chance_draw && Draw(level, 70) == 0;
    });
    RunTicks(1);
    const std::vector<tmonster*> monsters = All<tmonster>();
    ASSERT_EQ(monsters.size(), c.bonus ? 1u : 0u);
    if (c.bonus) {
      EXPECT_EQ(monsters[0]->kind, monster_bonus);
      EXPECT_EQ(monsters[0]->wave, 3) << "it joins the entry's wave";
    }
    EXPECT_EQ(swarm_a_alive > 0, !c.bonus) << "without the bonus monster the entry starts its swarm";
  }
}

TEST_F(DemoTick, OnlyTheMenuKeysArePolledAndThereIsNoPause) {
  bool paused = false;
  host.on_pump = [&] {
    if (form().DXTimer.Enabled) return;
    paused = true;
    Tap(kPause);  // let a pause, had it begun, end
  };
  const double x = ship1->X = 400;
  ship1->Y = 300;
  host.Key(kP1Left, true);
  Tap(kPause);
  RunTicks(2);
  EXPECT_FALSE(paused);
  EXPECT_TRUE(form().DXTimer.Enabled);
  EXPECT_EQ(game_state, state_demo2);
  EXPECT_FALSE(form().DXInput1.Has(platform::TDXInputState(input_left))) << "player 1's keys are not polled";
  EXPECT_EQ(ship1->X, x) << "in the home box the pilot holds still, and the key does nothing";
}

TEST_F(DemoEffects, WeatherComesWithAChanceOfOneInHundredLessTwentyPerDetail) {
  struct Case {
    uint8_t detail;
    int32_t chance, level_chance;
  };
  const Case cases[] = {{0, 100, 110}, {1, 80, 90}, {2, 60, 70}};
  for (const Case& c : cases) {
    for (const bool hit : {true, false}) {
      SCOPED_TRACE(testing::Message() << "detail " << int(c.detail) << (hit ? ", a hit" : ", a miss"));
      detail = c.detail;
      particles->expire_all();
      scroll_pos = 19200;  // the tick's 19198 brings no star at any detail, and no check
      // A first roll that hits where the mission's chance would not, then a miss.
      platform::RandSeed = FindSeed([&](uint32_t& s) {
        uint32_t level = s;
        const bool first = Draw(s, c.chance) == 0;
        const bool mission = Draw(level, c.level_chance) == 0;
        if (!first) return !hit && Draw(s, c.chance) != 0;
        Draw(s, 700);
        Draw(s, 2);
        Draw(s, 7);
        return hit && !mission && Draw(s, c.chance) != 0;
      });
      RunTicks(1);
      ASSERT_EQ(particles->Count(), hit ? 1 : 0);
      if (hit) {
        EXPECT_GE(particles->head->kind, particle_lava);
        EXPECT_LT(particles->head->kind, particle_lava + 7);
      }
    }
  }
}

TEST_F(DemoEffects, TheAlarmSoundsEveryHundredAndTwentyScrollUnitsWhileEnergyIsLow) {
  struct Case {
    int32_t scroll;  // after the tick
    bool alarm;
  };
  const Case cases[] = {{240, true}, {300, false}, {600, true}, {242, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll);
    player1.energy = 40;
    scroll_pos = c.scroll + 2;
    const int before = Plays(wav_alarm);
    RunTicks(1);
    EXPECT_EQ(Plays(wav_alarm), before + (c.alarm ? 1 : 0));
    ASSERT_NE(particles->head, nullptr);
    EXPECT_EQ(particles->head->kind, particle_smoke);
  }
}
