// The transporter's climb: its start, its speeds, the tick it comes and the tick it arrives, and
// the superbonus its arrival pays.
#include <gtest/gtest.h>

#include "play/monster.h"
#include "play/shot.h"
#include "transport_fixture.h"

using namespace transport_test;

namespace {

class TransportClimb : public Bonus3 {
 protected:
  void SetUp() override {
    Bonus3::SetUp();
    Start();
  }
  ttransporter& NewTransporter() { return *platform::NewSprite<ttransporter>(RootSprite); }
  // Keeps enemies and their shots away from the transporter and the ship, so that only the climb
  // decides the level.
  void ClearSkiesTick() {
    for (tmonster* m : All<tmonster>()) m->X = -1000;
    for (tgeschoss* s : All<tgeschoss>())
      if (s->owner == 0) s->X = -1000;
    player1.energy = player1.max_energy;
    RunTicks(1);
  }
};

}  // namespace

TEST_F(TransportClimb, ItStartsAtTheBottomStraightAndWhole) {
  steering = -2;
  const ttransporter& t = NewTransporter();
  EXPECT_EQ(steering, 0);
  EXPECT_EQ(t.X, 360);
  EXPECT_EQ(t.Y, 600);
  EXPECT_EQ(t.energy, 60);
  EXPECT_EQ(t.age, 0);
  EXPECT_EQ(t.Z(), 2);
  EXPECT_TRUE(t.PixelTest);
  EXPECT_EQ(t.Image, &dxtransport_list->Items[0]);
  EXPECT_EQ(t.Width, dxtransport_list->Items[0].PatternWidth());
  EXPECT_EQ(t.Height, dxtransport_list->Items[0].PatternHeight());
}

// Half a pixel a move for 100 moves, a fifth up to move 1101, then half again: above the top on
// the 1801st move and not before.
TEST_F(TransportClimb, ItClimbsFastSlowFastAndArrivesOnItsMove1801) {
  ttransporter& t = NewTransporter();
  for (int move = 1; move <= 1801; ++move) {
    t.MoveSelf(24000);
    if (move == 100) {
      EXPECT_EQ(t.Y, 550);
    }
    if (move == 1101) {
      EXPECT_NEAR(t.Y, 349.8, 1e-9);
    }
    if (move == 1800) {
      EXPECT_GE(t.Y, 0);
      EXPECT_EQ(game_state, state_bonus3);
    }
  }
  EXPECT_LT(t.Y, 0);
  EXPECT_EQ(t.age, 1801);
  EXPECT_EQ(game_state, state_choose);
}

TEST_F(TransportClimb, ItComesAt1900AndArrivesWhenTheBonusTimeReads1) {
  ASSERT_EQ(screen_timer, 2000);
  while (screen_timer > 1901) ClearSkiesTick();
  ClearSkiesTick();
  EXPECT_EQ(screen_timer, 1900);
  ASSERT_EQ(All<ttransporter>().size(), 1u);
  const std::shared_ptr<ttransporter> t = Keep<ttransporter>();
  EXPECT_EQ(t->Y, 600) << "it first moves on the next tick";
  const int32_t score = player1.score, credit = player1.credit;
  while (game_state == state_bonus3 && screen_timer > 0) ClearSkiesTick();
  EXPECT_EQ(screen_timer, 99);
  EXPECT_EQ(t->age, 1801);
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(superbonus, 1);
  EXPECT_EQ(player1.score, score + 2000);
  EXPECT_EQ(player1.credit, credit + 500);
}

// The arrival ends the level for every player in play, as the countdown's end does, but leaves
// screen_timer as it is.
TEST_F(TransportClimb, TheArrivalPaysEveryPlayerInPlayAndLeavesForTheChoice) {
  struct Case {
    uint8_t two, dead1, dead2;
    int32_t score1, credit1, score2, credit2;  // gains
  };
  const Case cases[] = {
      {0, 0, 0, 2000, 500, 0, 0},
      {1, 0, 0, 2000, 500, 2000, 500},
      {1, 1, 0, 0, 0, 2000, 500},
      {1, 0, 1, 2000, 500, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.two) << int(c.dead1) << int(c.dead2));
    Start(c.two);
    player1.dead = c.dead1;
    player2.dead = c.dead2;
    bonus_offer = 1;
    bonus_lost = 1;
    screen_timer = 400;
    tick_count = 1001;
    player1.score = player2.score = 10;
    player1.credit = player2.credit = 20;
    ttransporter& t = NewTransporter();
    t.Y = 0.3;
    t.age = 1700;
    RunTicks(1);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(superbonus, 1);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(prev_state, state_bonus3);
    EXPECT_EQ(bonus_offer, 0);
    EXPECT_EQ(screen_timer, 399);
    EXPECT_EQ(player1.score, 10 + c.score1);
    EXPECT_EQ(player1.credit, 20 + c.credit1);
    EXPECT_EQ(player2.score, 10 + c.score2);
    EXPECT_EQ(player2.credit, 20 + c.credit2);
    // Every sprite goes with the next dead pass, the ship of player 1 too.
    for (int i = 0; i < RootSprite->ChildCount(); ++i) EXPECT_TRUE(RootSprite->ChildAt(i)->IsDead()) << i;
    EXPECT_TRUE(ship1->IsDead());
  }
}

TEST_F(TransportClimb, AnArrivalOnTheGameOverScreenChangesNothing) {
  ttransporter& t = NewTransporter();
  t.Y = 0.3;
  t.age = 1700;
  game_state = state_game_over;
  intro_timer = 0;
  superbonus = 0;
  bonus_offer = 1;
  const int32_t score = player1.score;
  t.MoveSelf(24000);
  EXPECT_LT(t.Y, 0);
  EXPECT_FALSE(t.IsDead());
  EXPECT_FALSE(ship1->IsDead());
  EXPECT_EQ(game_state, state_game_over);
  EXPECT_EQ(superbonus, 0);
  EXPECT_EQ(bonus_offer, 1);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(player1.score, score);
}
