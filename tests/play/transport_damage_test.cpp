// What hurts the transporter: enemies that touch it and enemy shots; what passes through it; and
// the end of the level when its energy runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play/explosion.h"
#include "play/monster.h"
#include "play/shot.h"
#include "transport_fixture.h"

using namespace transport_test;

namespace {

class TransportDamage : public Bonus3 {
 protected:
  void SetUp() override {
    Bonus3::SetUp();
    Start();
    screen_timer = 400;  // no enemies of the level's own
    tick_count = 1001;
    transporter = platform::NewSprite<ttransporter>(RootSprite);
    transporter->X = 300;
    transporter->Y = 200;
  }
  std::shared_ptr<tmonster> NewEnemy(int32_t energy) {
    spawn_kind = 0;  // a kind that never fires
    spawn_x = 0;
    spawn_y = 0;
    auto m = platform::NewSprite<tmonster>(RootSprite);
    m->energy = energy;
    return m;
  }
  // The debris thrown since `before` was taken, all of it near (x, y) as make_explosion places it.
  int DebrisNear(double x, double y, const std::vector<TPartikel*>& before) {
    int n = 0;
    for (TPartikel* d : All<TPartikel>()) {
      if (std::find(before.begin(), before.end(), d) != before.end()) continue;
      ++n;
      EXPECT_GE(d->X, x + 3);
      EXPECT_LT(d->X, x + 43);
      EXPECT_GE(d->Y, y + 35);
      EXPECT_LT(d->Y, y + 75);
    }
    return n;
  }
  bool EverySpriteDead() {
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (!RootSprite->ChildAt(i)->IsDead()) return false;
    return true;
  }
  std::shared_ptr<ttransporter> transporter;
};

}  // namespace

// Each tick of contact costs the transporter 5 and the enemy 3: it survives 11 such ticks and is
// lost on the 12th, which ends the level without the superbonus.
TEST_F(TransportDamage, AnEnemyThatStaysOnItDestroysItOnTheTwelfthTick) {
  auto enemy = NewEnemy(100);
  bonus_offer = 1;
  superbonus = 1;
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    CentreOn(*enemy, *transporter);
    const double x = transporter->X, y = transporter->Y - 0.5;  // it climbs before its scan
    const int hits = Plays(wav_hit);
    const auto debris = All<TPartikel>();
    RunTicks(1);
    EXPECT_EQ(transporter->energy, 60 - 5 * n);
    EXPECT_EQ(enemy->energy, 100 - 3 * n);
    EXPECT_EQ(Plays(wav_hit), hits + 1);
    if (n < 12) {
      // On the 12th the loss clears the field, and the tick's dead pass takes the debris along.
      EXPECT_EQ(DebrisNear(x, y, debris), 3 * detail + explosion_medium + 1);
      ASSERT_EQ(game_state, state_bonus3);
    }
  }
  EXPECT_EQ(game_state, state_choose);
  EXPECT_TRUE(transporter->IsDead());
  EXPECT_TRUE(EverySpriteDead());
  EXPECT_EQ(intro_timer, 150);
  EXPECT_EQ(prev_state, state_bonus3);
  EXPECT_EQ(bonus_lost, 1);
  EXPECT_EQ(superbonus, 0);
  EXPECT_EQ(bonus_offer, 0);
  EXPECT_EQ(player1.score, 0) << "the transporter's kills and its loss pay nothing";
}

TEST_F(TransportDamage, RammingDestroysAWeakEnemy) {
  auto enemy = NewEnemy(3);
  CentreOn(*enemy, *transporter);
  RunTicks(1);
  EXPECT_EQ(transporter->energy, 55);
  EXPECT_LE(enemy->energy, 0);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(player1.credit, 0);
}

TEST_F(TransportDamage, EnemyShotsHurtItAndGoPlayersShotsPassThrough) {
  struct Case {
    uint8_t kind, owner;
    int32_t energy;
    bool removed;
  };
  const Case cases[] = {
      {shot_drop1, 0, 60 - 11, true},
      {shot_drop2, 0, 60 - 13, true},
      {shot_level3, 1, 60, false},
      {shot_satellite, 2, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " owner " << int(c.owner));
    transporter->energy = 60;
    auto shot = platform::NewSprite<tgeschoss>(RootSprite, c.kind, 0.0L, 0.0L, c.owner);
    CentreOn(*shot, *transporter);
    shot->vx = 0;
    shot->vy = -0.01L;  // a player's shot that stood still would be removed by its own step
    const auto debris = All<TPartikel>();
    const double x = transporter->X, y = transporter->Y - 0.5;
    RunTicks(1);
    EXPECT_EQ(transporter->energy, c.energy);
    EXPECT_EQ(shot->IsDead(), c.removed);
    EXPECT_EQ(DebrisNear(x, y, debris), c.removed ? 3 * detail + explosion_tiny + 1 : 0);
    shot->MarkDead();
    RunTicks(1);
  }
  EXPECT_EQ(game_state, state_bonus3);
}

// On the game-over screen the sprites still move: the lost transporter clears the offer and the
// superbonus but changes no screen.
TEST_F(TransportDamage, ALossOnTheGameOverScreenOnlyClearsTheOutcome) {
  auto enemy = NewEnemy(100);
  CentreOn(*enemy, *transporter);
  transporter->Y -= 0.5;
  transporter->energy = 5;
  game_state = state_game_over;
  bonus_offer = 1;
  superbonus = 1;
  bonus_lost = 0;
  transporter->MoveSelf(24000);
  EXPECT_EQ(transporter->energy, 0);
  EXPECT_TRUE(transporter->IsDead());
  EXPECT_EQ(bonus_offer, 0);
  EXPECT_EQ(superbonus, 0);
  EXPECT_EQ(game_state, state_game_over);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(bonus_lost, 0);
  EXPECT_FALSE(ship1->IsDead());
  EXPECT_FALSE(enemy->IsDead());
}
