#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "play/autopilot.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/shot.h"

using namespace demo_test;

namespace {

class DemoPilot : public DemoFixture {
 protected:
  void SetUp() override {
    DemoFixture::SetUp();
    StartDemo(ClockFor(1));
    OnlyTheShip();
  }
  void AddMonsters(int n) {
    for (int i = 0; i < n; ++i) {
      spawn_kind = 1;
      spawn_wave = 0;
      spawn_x = 100 + 60 * i;
      spawn_y = 100;
      platform::NewSprite<tmonster>(RootSprite);
    }
  }
  TItem* AddItem(long double x, long double y) {
    spawn_x = x;
    spawn_y = y;
    return platform::NewSprite<TItem>(RootSprite, item_money).get();
  }
  // Children that are neither monsters nor items.
  void AddOthers(int n) {
    for (int i = 0; i < n; ++i) platform::NewSprite<platform::TSprite>(RootSprite);
  }
};

}  // namespace

TEST_F(DemoPilot, ABombLeavesAgainstSevenMonstersWithABombAndAFullGauge) {
  struct Case {
    int monsters;
    uint8_t bombs;
    int32_t gauge;
    bool bomb;
  };
  const Case cases[] = {
      {6, 3, 90, false}, {7, 3, 90, true}, {7, 0, 90, false}, {7, 3, 89, false}, {12, 3, 90, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monsters << " monsters, " << int(c.bombs) << " bombs, gauge " << c.gauge);
    OnlyTheShip();
    ship1->X = 300;
    ship1->Y = 400;
    AddMonsters(c.monsters);
    player1.bombs = c.bombs;
    bomb_count1 = c.gauge;
    const int sounds = Plays(wav_bomb);
    pilot_check(form());

    EXPECT_EQ(player1.bombs, c.bomb ? c.bombs - 1 : c.bombs) << "at most one bomb a check";
    EXPECT_EQ(bomb_count1, c.bomb ? 0 : c.gauge);
    EXPECT_EQ(Plays(wav_bomb), sounds + (c.bomb ? 1 : 0));
    const std::vector<tgeschoss*> shots = All<tgeschoss>();
    ASSERT_EQ(shots.size(), c.bomb ? 1u : 0u);
    if (c.bomb) {
      EXPECT_EQ(shots[0]->kind, shot_bomb);
      EXPECT_EQ(shots[0]->owner, 1);
      EXPECT_EQ(shots[0]->X, 332);
      EXPECT_EQ(shots[0]->Y, 410);
      EXPECT_EQ(shots[0]->vx, 0);
      EXPECT_EQ(shots[0]->vy, -4);
    }
  }
}

TEST_F(DemoPilot, AShieldGoesUpAgainstFourMonstersAndIsRetriedAfterEveryChild) {
  struct Case {
    int monsters, others_after;
    uint8_t level, charges;
    int32_t time_before;
    uint8_t charges_after;
    int32_t time_after;
  };
  const Case cases[] = {
      {3, 3, 2, 3, 0, 3, 0},    // three monsters are no crowd
      {4, 3, 2, 3, 0, 2, 500},  // one shield, which then runs
      {5, 0, 1, 3, 7, 3, 7},    // a running shield is not renewed
      {4, 0, 0, 3, 0, 2, 0},    // at level 0 the shield lasts no tick ...
      {4, 1, 0, 3, 0, 1, 0},    // ... so every further child spends another charge
      {4, 2, 0, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monsters << " monsters, then " << c.others_after << " children, level "
                                    << int(c.level));
    OnlyTheShip();
    AddMonsters(c.monsters);
    AddOthers(c.others_after);
    player1.shield_level = c.level;
    player1.shield_charges = c.charges;
    player1.shield_time = c.time_before;
    fire_count1 = 30;
    pilot_check(form());
    EXPECT_EQ(player1.shield_charges, c.charges_after);
    EXPECT_EQ(player1.shield_time, c.time_after);
    EXPECT_EQ(fire_count1, c.charges_after == c.charges ? 30 : 0) << "a shield costs the gun's charge";
  }
}

TEST_F(DemoPilot, TheTargetIsTheItemCreatedLastBelowTheLine) {
  AddItem(100, 60);
  AddItem(500, 200);
  AddMonsters(2);  // monsters are never targets
  AddItem(300, 30);  // above the line
  AddItem(600, 50);  // on it
  pilot_has_target = 0;
  pilot_check(form());
  EXPECT_EQ(pilot_has_target, 1);
  EXPECT_EQ(pilot_target_x, 500);
  EXPECT_EQ(pilot_target_y, 200);

  // A check that finds nothing below the line drops the target it had.
  OnlyTheShip();
  AddItem(300, 30);
  AddMonsters(1);
  pilot_check(form());
  EXPECT_EQ(pilot_has_target, 0);
}

TEST_F(DemoPilot, SteeringClosesInOnTheTargetOrHeadsForTheHomeBox) {
  struct Case {
    uint8_t engine, wings;
    bool target;
    long double tx, ty;
    double x, y;
    double want_x, want_y;
  };
  const double right0 = 3.5, up3 = double(300 - (1.3L * 3 + 3));
  const Case cases[] = {
      // Towards a target: one step on each axis while more than a step remains; to the right the
      // step is half a pixel longer.
      {0, 0, true, 100, 100, 400, 300, 397, 297},
      {0, 0, true, 600, 500, 400, 300, 400 + right0, 303},
      {0, 0, true, 402.5L, 297.5L, 400, 300, 400, 300},
      {0, 0, true, 403, 303, 400, 300, 400, 300},  // exactly one step: it stops short
      {0, 0, true, 397, 297, 400, 300, 400, 300},
      {3, 2, true, 600, 100, 400, 300, double(400 + (1.3L * 2 + 3.5L)), up3},
      // The ship's own bounds.
      {0, 0, true, -100, -100, 0, 0, 0, 0},
      {0, 0, true, 900, 700, 720, 520, 720, 520},
      {0, 0, true, 900, 700, 719, 519, 722.5, 522},
      // Home: 350..450 across, 250..350 down, for the top-left corner; + 3 to the right here.
      {0, 0, false, 0, 0, 100, 100, 103, 103},
      {0, 0, false, 0, 0, 600, 500, 597, 497},
      {0, 0, false, 0, 0, 350, 250, 350, 250},
      {0, 0, false, 0, 0, 450, 350, 450, 350},
      {0, 0, false, 0, 0, 349, 351, 352, 348},
      {1, 3, false, 0, 0, 100, 100, double(100 + (1.3L * 3 + 3)), double(100 + (1.3L * 1 + 3))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ship (" << c.x << ", " << c.y << "), target " << c.target << " ("
                                    << double(c.tx) << ", " << double(c.ty) << ")");
    player1.engine = c.engine;
    player1.wings = c.wings;
    pilot_has_target = c.target ? 1 : 0;
    pilot_target_x = c.tx;
    pilot_target_y = c.ty;
    ship1->X = c.x;
    ship1->Y = c.y;
    pilot_steer();
    EXPECT_EQ(ship1->X, c.want_x);
    EXPECT_EQ(ship1->Y, c.want_y);
    EXPECT_EQ(pilot_target_y, c.target ? c.ty + 2 : c.ty) << "the target drifts down only while held";
  }
}

TEST_F(DemoPilot, TheDemoChecksEveryFifteenthTickAndTheTargetFollowsByTwoPixels) {
  player1.engine = player1.wings = 0;
  ship1->X = 100;
  ship1->Y = 400;
  TItem* item = AddItem(600, 100);
  item->fall_speed = 5;  // faster than the target point follows
  pilot_has_target = 0;
  scroll_pos = 19234;  // the tick makes it 19232: no check
  RunTicks(1);
  EXPECT_EQ(pilot_has_target, 0);
  EXPECT_EQ(ship1->X, 103) << "heading home meanwhile";
  scroll_pos = 19232;  // 19230 is a multiple of 30
  RunTicks(1);
  ASSERT_EQ(pilot_has_target, 1);
  const long double seen = item->Y;
  EXPECT_EQ(pilot_target_x, item->X);
  EXPECT_EQ(pilot_target_y, seen + 2) << "found and followed in the same tick";
  EXPECT_EQ(ship1->X, 103 + 3.5);
  RunTicks(3);
  EXPECT_EQ(pilot_target_y, seen + 8);
  EXPECT_GT(item->Y, seen + 8);

  // Picked up: home again until the next check finds another.
  form().collect_item(item, 1);
  EXPECT_EQ(pilot_has_target, 0);
  const double x = ship1->X;
  RunTicks(1);
  EXPECT_EQ(ship1->X, x + 3);
}
