// Bonus level 1: the rain of money and enemies by tick and countdown, its random draws in order
// from the clock's seed, and the superbonus won by the countdown.
#include <gtest/gtest.h>

#include <vector>

#include "bonus_fixture.h"

using namespace bonus_test;

namespace {

class Rain : public BonusFixture {
 protected:
  // One tick of the level with tick_count and the countdown at these values after their step.
  void TickAt(int32_t tick, int32_t timer) {
    tick_count = tick - 1;
    screen_timer = timer + 1;
    RunTicks(1);
  }
};

// What the rain makes, in the order the level makes it.
enum Made { money, kind42, kind1to4, bonus1, bonus2, kind60to62 };

// The sprites made in the last tick, in creation order: items and enemies that have not moved.
std::vector<platform::TSprite*> MadeThisTick() {
  std::vector<platform::TSprite*> out;
  for (int i = 0; i < RootSprite->ChildCount(); ++i) {
    platform::TSprite* s = RootSprite->ChildAt(i);
    if (s->IsDead()) continue;
    auto* item = dynamic_cast<TItem*>(s);
    auto* m = dynamic_cast<tmonster*>(s);
    if ((item && item->Y == -79) || (m && m->age == 0)) out.push_back(s);
  }
  return out;
}

}  // namespace

TEST_F(Rain, MoneyAndEnemiesComeByTheirTicksWithTheirDrawsInOrder) {
  struct Case {
    int32_t tick, timer;
    uint8_t detail, two;  // a detail on which no star comes in this tick
    std::vector<Made> made;
  };
  const Case cases[] = {
      {5250, 900, 2, 0, {money, kind42, kind1to4, kind60to62}},
      {28000, 1080, 0, 1, {money, kind42, kind1to4, bonus1, bonus2}},
      {28000, 1081, 0, 0, {kind42, kind1to4, bonus1}},
      {140, 179, 0, 0, {kind42}},
      {5249, 899, 2, 0, {}},
  };
  uint32_t clock = 1234567;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tick " << c.tick << " timer " << c.timer << " players " << 1 + c.two);
    Start(state_bonus1, 3, c.two);
    detail = c.detail;
    host.clock_seed = clock += 7919;  // the level seeds its generator from the clock on every tick
    platform::RandSeed = 99;
    TickAt(c.tick, c.timer);
    ASSERT_EQ(game_state, state_bonus1);

    const std::vector<platform::TSprite*> made = MadeThisTick();
    ASSERT_EQ(made.size(), c.made.size());
    uint32_t s = host.clock_seed;
    for (size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE(i);
      const double x = Draw(s, 720);  // every sprite's x comes first
      if (c.made[i] == money) {
        auto* item = dynamic_cast<TItem*>(made[i]);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->kind, item_money);
        EXPECT_EQ(item->X, x);
        EXPECT_EQ(item->fall_speed, static_cast<long double>(Draw(s, 5) + 1) / 10 + 1);
        continue;
      }
      auto* m = dynamic_cast<tmonster*>(made[i]);
      ASSERT_TRUE(m);
      switch (c.made[i]) {
        case kind42:
          EXPECT_EQ(m->kind, 42);
          EXPECT_EQ(m->X, x);
          EXPECT_EQ(m->Y, -79);
          break;
        case kind1to4: {
          const int32_t kind = 1 + Draw(s, 4);
          EXPECT_EQ(m->kind, kind);
          EXPECT_EQ(m->X, x);
          EXPECT_EQ(m->Y, -79);
          if (kind == 3) Draw(s, 3);  // kind 3 draws its own sway
          break;
        }
        case bonus1:
        case bonus2: {
          EXPECT_EQ(m->kind, monster_bonus);
          EXPECT_EQ(m->target, c.made[i] == bonus2 ? 2 : 0) << "the second one homes on player 2";
          // It puts itself at an edge with three draws of its own.
          const int32_t edge = Draw(s, 4), ex = Draw(s, 800), ey = Draw(s, 600);
          EXPECT_EQ(m->X, edge == 2 ? -79 : edge == 3 ? 800 : ex);
          EXPECT_EQ(m->Y, edge == 0 ? -79 : edge == 1 ? 600 : ey);
          break;
        }
        case kind60to62: {
          EXPECT_EQ(m->kind, 60 + Draw(s, 3));
          EXPECT_EQ(m->X, x);
          EXPECT_EQ(m->Y, -159);
          EXPECT_EQ(m->move_p, 0);
          EXPECT_EQ(m->move_q, static_cast<long double>(Draw(s, 6)) / 3 + 0.5L);
          break;
        }
        default: break;
      }
    }
    EXPECT_EQ(platform::RandSeed, s) << "no other draws in the tick";
  }
}

TEST_F(Rain, TheCountdownWinsTheSuperbonusForEveryPlayerInPlay) {
  struct Case {
    uint8_t two, dead1, dead2;
    bool paid1, paid2;
  };
  const Case cases[] = {{0, 0, 0, true, false}, {1, 0, 0, true, true}, {1, 1, 0, false, true}, {1, 0, 1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "players " << 1 + c.two << " out " << int(c.dead1) << int(c.dead2));
    Start(state_bonus1, 6, c.two);
    player1.dead = c.dead1;
    player2.dead = c.dead2;
    player1.score = player2.score = 100;
    player1.credit = player2.credit = 50;
    RunTicks(1);
    EXPECT_EQ(superbonus, 0);
    EXPECT_EQ(bonus_lost, 1) << "lost until it is won";
    screen_timer = 1;
    RunTicks(1);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(superbonus, 1);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(screen_timer, 850);
    EXPECT_EQ(prev_state, state_bonus1);
    EXPECT_EQ(bonus_offer, 0);
    EXPECT_TRUE(AllDead());
    EXPECT_EQ(player1.score, c.paid1 ? 2100 : 100);
    EXPECT_EQ(player1.credit, c.paid1 ? 550 : 50);
    EXPECT_EQ(player2.score, c.paid2 ? 2100 : 100);
    EXPECT_EQ(player2.credit, c.paid2 ? 550 : 50);
  }
}

TEST_F(Rain, ACountdownThatEndsOnAnUndrawnTickIsWonOnTheNextDrawnOne) {
  Start(state_bonus1, 3);
  screen_timer = 2;
  form().DXDraw.FinalizeDisplay();
  Handler();
  Handler();
  EXPECT_EQ(screen_timer, 0);
  EXPECT_EQ(game_state, state_bonus1);
  form().DXDraw.InitializeDisplay();
  Handler();
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(superbonus, 1);
  EXPECT_EQ(player1.credit, 500);
}

TEST_F(Rain, NoShipCanFireOrLaunchABomb) {
  Start(state_bonus1, 3);
  player1.weapon = 2;
  player1.bombs = 3;
  player1.autofire = 1;
  fire_count1 = bomb_count1 = 500;
  host.Key(kSpace, true);  // fire and bomb of the first key set
  RunTicks(60);
  EXPECT_EQ(fire_count1 + fire_count2 + bomb_count1 + bomb_count2, 0);
  EXPECT_TRUE(Live<tgeschoss>().empty());
  EXPECT_EQ(player1.bombs, 3);
}
