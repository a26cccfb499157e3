// What a player's shot does to enemies and the boss, and the kill award.
#include <gtest/gtest.h>

#include "play/boss.h"
#include "play/explosion.h"
#include "shots_fixture.h"

using namespace shots_test;

// Some tests call CollideWith directly to see the effect of one hit alone. Others call MoveSelf,
// which moves the shot and then scans for sprites it overlaps, so there the boxes and pictures
// must really meet.
class ShotHits : public Field {
 protected:
  // The base set-up starts the game, so detail is set after it and cannot be overwritten by it.
  void SetUp() override {
    Field::SetUp();
    detail = 0;  // one debris piece per tiny explosion
  }

  // Puts the shot's box centred on the sprite's box, where their pictures overlap.
  static void Centre(tgeschoss& shot, const platform::TSprite& on) {
    shot.X = on.X + on.Width / 2.0 - shot.Width / 2.0;
    shot.Y = on.Y + on.Height / 2.0 - shot.Height / 2.0;
  }

  // Returns the last debris piece in child order, or null if there is none, so callers check it
  // before use. The tree keeps ownership of the piece.
  static TPartikel* LastDebris() {
    for (int i = RootSprite->ChildCount() - 1; i >= 0; --i)
      if (auto* p = dynamic_cast<TPartikel*>(RootSprite->ChildAt(i))) return p;
    return nullptr;
  }
};

// Kind 7: base energy 10, score value 30.
constexpr uint8_t kKind = 7;

TEST_F(ShotHits, AHitDamagesTheEnemyWithATinyExplosionAboveTheShot) {
  auto enemy = Enemy(kKind, 300, 300);
  ASSERT_EQ(enemy->energy, 10);
  auto shot = Shot(shot_level2, 320.5L, 310, 1, 0, -5);
  // The copy of the seed is taken after both sprites are built, as building them may draw numbers,
  // and before the hit, so that it starts with the explosion's first number.
  Replay r;
  bool done = false;
  shot->CollideWith(enemy.get(), done);
  EXPECT_EQ(enemy->energy, 7);
  EXPECT_FALSE(enemy->IsDead());
  EXPECT_TRUE(shot->IsDead());
  // The debris of explosion_tiny at (X - 10, Y - 20): 41 + r right of x - 38, 10 + r below y + 25.
  TPartikel* debris = LastDebris();
  ASSERT_NE(debris, nullptr);
  // The order matters: the first number is the horizontal offset and the second the vertical one.
  // With both at 0 the piece would lie at 313.5 and 325.
  const int dx = r.Below(40), dy = r.Below(40);
  EXPECT_EQ(debris->X, 320.5 - 10 - 38 + 41 + dx);
  EXPECT_EQ(debris->Y, 310 - 20 + 25 + 10 + dy);
  EXPECT_EQ(player1.score, 0);
  EXPECT_EQ(gain_time1, 0);
}

TEST_F(ShotHits, OnlyTheBombTheLaserAndPiercingShotsSurviveAHit) {
  struct Case {
    uint8_t kind;
    bool survives;
  };
  const Case cases[] = {{shot_level0, false}, {shot_level3, false}, {shot_drone, false}, {shot_satellite, false},
                        {shot_bomb, true},    {shot_laser, true},   {shot_pierce, true}};
  for (const Case& c : cases) {
    auto enemy = Enemy(kKind, 300, 300);
    auto shot = Shot(c.kind, 300, 300, 2, 0, -5);
    bool done = false;
    shot->CollideWith(enemy.get(), done);
    // The bomb's damage of 15 exceeds the enemy's energy, which goes to -5: energy is not held at
    // zero. A fresh enemy is made for each case so that hits do not add up.
    EXPECT_EQ(enemy->energy, 10 - shot_table[c.kind].damage) << int(c.kind);
    EXPECT_EQ(shot->IsDead(), !c.survives) << int(c.kind);
  }
}

TEST_F(ShotHits, TheKillAwardGoesToThePlayerWhoseShotItWas) {
  difficulty = 2;
  player1.score = 100;
  player1.credit = 50;
  player2.score = 1000;
  player2.credit = 500;
  auto enemy = Enemy(kKind, 300, 300);
  // The energy equals the shot's damage of 3, so this also shows that reaching exactly zero kills.
  enemy->energy = 3;
  auto shot = Shot(shot_level2, 300, 300, 2, 0, -5);
  bool done = false;
  shot->CollideWith(enemy.get(), done);
  EXPECT_TRUE(enemy->IsDead());  // its death ran
  // The difficulty adds 8 points per level to the score, giving 1046, but does not enter the
  // credit, which is a fifth of the score value: 30 / 5 = 6, giving 506.
  EXPECT_EQ(player2.score, 1000 + 30 + 8 * 2);
  EXPECT_EQ(player2.credit, 500 + 30 / 5);
  EXPECT_EQ(gain_time2, 40);
  EXPECT_EQ(gain_amount2, 6);
  EXPECT_EQ(player1.score, 100);
  EXPECT_EQ(player1.credit, 50);
  EXPECT_EQ(gain_time1, 0);

  // The award is called directly here, without a shot or an enemy, to check another score value.
  // It yields 141 points and 55 credit for player 1.
  kill_award(1, 40);  // kind 40: score value 25
  EXPECT_EQ(player1.score, 100 + 25 + 16);
  EXPECT_EQ(player1.credit, 50 + 5);
  EXPECT_EQ(gain_amount1, 5);
  EXPECT_EQ(gain_time1, 40);
}

TEST_F(ShotHits, AnEnemyShotHarmsNoEnemy) {
  auto enemy = Enemy(kKind, 300, 300);
  // Owner 0 marks the shot as an enemy's. Such a shot passes over the enemy without damage, debris
  // or its own end.
  auto shot = Shot(shot_drop2, 300, 300, 0, 0, 5);
  bool done = false;
  shot->CollideWith(enemy.get(), done);
  EXPECT_EQ(enemy->energy, 10);
  EXPECT_FALSE(shot->IsDead());
  EXPECT_EQ(Count<TPartikel>(), 0);
}

// The three enemies lie on one spot. The shot is marked dead by its first hit, but the scan goes
// on, so two die and the third drops from 10 to 9. Difficulty is 0, so each kill pays 30 points
// without a bonus.
TEST_F(ShotHits, OneShotDamagesTwoEnemiesInOneScanAndAwardsEachKill) {
  auto a = Enemy(kKind, 300, 300);
  auto b = Enemy(kKind, 300, 300);
  auto tough = Enemy(kKind, 300, 300);
  a->energy = 1;
  b->energy = 1;
  // The speed moves the shot by just 0.001, which keeps it centred and still spares it the end of
  // a shot without velocity.
  auto shot = Shot(shot_level0, 0, 0, 1, 0, -0.0005L);
  Centre(*shot, *a);
  shot->MoveSelf(kStep);
  EXPECT_TRUE(shot->IsDead());
  EXPECT_TRUE(a->IsDead());
  EXPECT_TRUE(b->IsDead());
  EXPECT_EQ(tough->energy, 9);
  EXPECT_EQ(player1.score, 2 * 30);
  EXPECT_EQ(player1.credit, 2 * 6);
}

TEST_F(ShotHits, AnEnemyDestroyedEarlierInTheTickDiesAgainAndPaysAgain) {
  auto enemy = Enemy(kKind, 300, 300);
  enemy->energy = 1;
  const uint8_t shot_before = enemies_shot;
  // A destroyed enemy is merely marked dead and can still be hit while it is in the tree. The
  // second shot takes its energy from 0 to -1, runs its death again and brings the score to 60.
  for (int n = 1; n <= 2; ++n) {
    auto shot = Shot(shot_level0, 0, 0, 1, 0, -0.0005L);
    Centre(*shot, *enemy);
    shot->MoveSelf(kStep);
    EXPECT_EQ(enemy->energy, 1 - n);
    EXPECT_EQ(enemies_shot, shot_before + n);
    EXPECT_EQ(player1.score, 30 * n);
  }
}

TEST_F(ShotHits, ALaserOverAnEnemyHitsItOnEveryTick) {
  auto ship = Ship(1, 300, 450);
  auto laser = Shot(shot_laser, 335, 130, 1);
  // This first step moves the laser to its place over the ship, at Y = 80. The enemy is created
  // and centred afterwards, so this step does not cost it energy.
  laser->MoveSelf(kStep);
  auto enemy = Enemy(kKind, 0, 0);
  enemy->energy = 100;
  enemy->X = laser->X + laser->Width / 2.0 - enemy->Width / 2.0;
  enemy->Y = laser->Y + laser->Height / 2.0 - enemy->Height / 2.0;
  for (int tick = 1; tick <= 3; ++tick) {
    laser->MoveSelf(kStep);
    EXPECT_EQ(enemy->energy, 100 - 2 * tick);
  }
  EXPECT_FALSE(laser->IsDead());
}

TEST_F(ShotHits, ABossHitScoresWithoutCreditAndTheBossKillPaysNothingMore) {
  difficulty = 1;
  auto boss = platform::NewSprite<tboss>(RootSprite, boss_space);
  boss->Y = 100;
  boss->energy = 50;
  auto one = Shot(shot_level1, 350.25L, 140, 1, 0, -5);
  Replay r;
  bool done = false;
  one->CollideWith(boss.get(), done);
  EXPECT_EQ(boss->energy, 48);
  // A hit on the boss pays 2 * (difficulty + 1) points, whatever the shot's damage: the piercing
  // shot below does 1 damage and also earns 4.
  EXPECT_EQ(player1.score, 2 * (1 + 1));
  EXPECT_EQ(player1.credit, 0);
  EXPECT_EQ(gain_time1, 0);
  EXPECT_TRUE(one->IsDead());
  // The tiny explosion lies at the shot itself.
  TPartikel* debris = LastDebris();
  ASSERT_NE(debris, nullptr);
  const int dx = r.Below(40), dy = r.Below(40);
  EXPECT_EQ(debris->X, 350.25 - 38 + 41 + dx);
  EXPECT_EQ(debris->Y, 140 + 25 + 10 + dy);

  auto pierce = Shot(shot_pierce, 350, 140, 2, 0, -5);
  pierce->CollideWith(boss.get(), done);
  EXPECT_EQ(player2.score, 4);
  EXPECT_FALSE(pierce->IsDead());

  // The last shot takes the energy from 1 to -1. It pays the usual 4 points for the hit, making 8,
  // and no kill award is added.
  boss->energy = 1;
  auto last = Shot(shot_level1, 350, 140, 2, 0, -5);
  last->CollideWith(boss.get(), done);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_EQ(screen_timer, 170);  // the boss's death ran
  EXPECT_EQ(player2.score, 8);
  EXPECT_EQ(player2.credit, 0);
  EXPECT_EQ(gain_time2, 0);
}
