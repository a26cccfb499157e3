// An enemy's death: what a surviving hit leaves, the count, explosions, drops with their draws
// in order, wave completion, swarm counters, the thief's money, and a second death in one tick.
#include <string>
#include <utility>

#include "enemies_fixture.h"
#include "play/explosion.h"
#include "play/item.h"
#include "play/level_files.h"

namespace enemies_test {
namespace {

// The tests make enemies with Spawn, bring their energy to zero or below and call check_dead
// directly, then read the global counters and search the root for the explosions and items left
// behind. A dead enemy is only marked, so it can be hit again until the dead pass removes it. A
// death draws random numbers, so tests that count items set RandSeed first, and those that loop
// free the root's children to see only the current case's sprites.
class MonsterDeath : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    spawn_table = {};
  }
  static void Kill(const std::shared_ptr<tmonster>& m) {
    m->energy = 0;
    m->check_dead();
  }
  // Seeds whose next draw below n is 1 (no random item), and 0 (one).
  static uint32_t NoItemSeed(int32_t n = 36) { return SeedForLowest(n, 1); }
  // The points come in creation order, so comparing whole vectors also checks which explosion was
  // made first.
  static std::vector<std::pair<double, double>> ExplosionPoints() {
    std::vector<std::pair<double, double>> out;
    for (auto* e : All<texplosion>()) out.emplace_back(e->X, e->Y);
    return out;
  }
  // Coordinates are compared exactly. This separates drops made at the enemy's own place from
  // those made where an explosion moved the spawn position.
  static std::vector<TItem*> ItemsAt(double x, double y) {
    std::vector<TItem*> out;
    for (auto* i : All<TItem>())
      if (i->X == x && i->Y == y) out.push_back(i);
    return out;
  }
};

TEST_F(MonsterDeath, ASurvivingHitOnlyMovesTheSpawnPosition) {
  const auto m = Spawn(1, 123.5L, -45.25L);
  m->energy = 1;
  // Marker values: the position must be overwritten even though the enemy lives, while spawn_kind
  // must keep its 33.
  spawn_x = 7;
  spawn_y = 8;
  spawn_kind = 33;
  platform::RandSeed = 99;
  m->check_dead();
  EXPECT_EQ(spawn_x, 123.5L);
  EXPECT_EQ(spawn_y, -45.25L);
  EXPECT_EQ(spawn_kind, 33);
  EXPECT_FALSE(m->IsDead());
  EXPECT_EQ(enemies_shot, 0);
  EXPECT_EQ(platform::RandSeed, 99u);
  EXPECT_EQ(RootSprite->ChildCount(), 1);
}

TEST_F(MonsterDeath, ExplosionsByKind) {
  // An explosion picture stands at (x + 42, y + 47) of the point it was made for.
  const std::pair<double, double> normal{342, 247}, lower{342, 307}, right{402, 247};
  struct Case {
    int kind;
    std::vector<std::pair<double, double>> points;
  };
  // For an enemy at (300, 200) the second explosion is made 60 lower or 60 to the right: (300,
  // 260) shows at (342, 307), and (360, 200) at (402, 247).
  const Case cases[] = {{1, {normal}},         {0, {normal, lower}},  {10, {normal, lower}}, {59, {normal, lower}},
                        {61, {normal, lower}}, {60, {normal}},        {80, {normal, right}}, {90, {normal, right}}};
  // Runs on across the cases, since freeing the sprites does not reset enemies_shot.
  uint8_t count = 0;
  for (const Case& c : cases) {
    RootSprite->FreeChildren();
    platform::RandSeed = NoItemSeed();
    const auto m = Spawn(c.kind, 300, 200);
    Kill(m);
    EXPECT_TRUE(m->IsDead());
    EXPECT_EQ(enemies_shot, ++count);
    EXPECT_EQ(spawn_kind, c.kind);
    EXPECT_EQ(ExplosionPoints(), c.points) << "kind " << c.kind;
  }
}

TEST_F(MonsterDeath, ARandomItemWithAChanceOf1InLevelPlus35) {
  for (int level : {1, 10}) {
    level_no = uint8_t(level);
    const int32_t n = level + 35;
    // 0 below n but 1 below n + 1; then 1 below n but 0 below n - 1.
    for (const auto& [seed, item] : {std::pair(SeedForLowest(n + 1, 1), true), std::pair(SeedForLowest(n, 1), false)}) {
      // At level 1 n is 36. The first seed would draw 1 if the range were 37, and the second 0 if
      // it were 35, so a range off by one in either direction fails.
      RootSprite->FreeChildren();
      platform::RandSeed = seed;
      const auto m = Spawn(1, 300.5L, 200.25L);
      Kill(m);
      EXPECT_EQ(All<TItem>().size(), item ? 1u : 0u) << "level " << level;
      EXPECT_EQ(ItemsAt(300.5, 200.25).size(), item ? 1u : 0u);  // where the enemy was
    }
  }
}

TEST_F(MonsterDeath, WideKindsDropAPillTwiceInThreeTimesAlone) {
  for (int two : {0, 1}) {
    two_players = uint8_t(two);
    for (int first = 0; first < 3; ++first) {
      RootSprite->FreeChildren();
      const uint32_t seed = SeedForLowest(3, first);
      uint32_t r = seed;
      Draw(r, 3);
      // Alone, the first draw is the chance and the second the pill; with two, the first is the pill.
      const int32_t pill = two ? first : Draw(r, 3);
      // With two players the pill is certain and takes a single draw. Alone, a first draw of 2
      // means no pill, and the value computed above goes unused.
      const bool drops = two || first < 2;
      platform::RandSeed = seed;
      const auto m = Spawn(86, 300, 200);
      Kill(m);
      std::vector<int> pills;
      // Draws after the pill's are not controlled here, and a random item would lie at this same
      // point, so other kinds are left out.
      for (auto* i : ItemsAt(300, 200))
        if (i->kind >= item_pill1 && i->kind <= item_pill3) pills.push_back(i->kind);
      const std::vector<int> want = drops ? std::vector<int>{item_pill1 + pill} : std::vector<int>{};
      EXPECT_EQ(pills, want) << "two players " << two << ", first draw " << first;
    }
  }
}

TEST_F(MonsterDeath, TheLastKillOfAWaveDropsAnItemAndCountsTheWave) {
  // Two separate entries stand for the wave's two enemies. Each death clears one entry, the first
  // one found, and the wave is complete once no entry carries its number.
  spawn_table[5].wave_no = 9;
  spawn_table[40].wave_no = 9;
  const auto a = Spawn(1, 100, 100, 9), b = Spawn(2, 500, 300, 9), c = Spawn(3, 200, 50, 254);
  platform::RandSeed = NoItemSeed();
  Kill(a);
  EXPECT_EQ(spawn_wave, 9);
  EXPECT_EQ(spawn_table[5].wave_no, 0);
  EXPECT_EQ(waves_cleared, 0);
  EXPECT_TRUE(All<TItem>().empty());
  // Seeded again before each kill, because the previous death has used up draws and a chance item
  // would spoil the counts.
  platform::RandSeed = NoItemSeed();
  Kill(b);
  EXPECT_EQ(spawn_table[40].wave_no, 0);
  EXPECT_EQ(waves_cleared, 1);
  EXPECT_EQ(ItemsAt(500, 300).size(), 1u);
  platform::RandSeed = NoItemSeed();
  Kill(c);  // swarm members' wave 254 is no entry's
  EXPECT_EQ(spawn_wave, 254);
  EXPECT_EQ(waves_cleared, 1);
  EXPECT_EQ(All<TItem>().size(), 1u);
}

TEST_F(MonsterDeath, SwarmCountersAndTheLastMembersItem) {
  struct Swarm {
    int kind;
    int32_t *to_kill, *alive;
  };
  const Swarm swarms[] = {{monster_swarm_a, &swarm_a_to_kill, &swarm_a_alive},
                          {monster_swarm_b, &swarm_b_to_kill, &swarm_b_alive}};
  for (const Swarm& s : swarms) {
    RootSprite->FreeChildren();
    *s.to_kill = 2;
    *s.alive = 3;
    platform::RandSeed = NoItemSeed();
    Kill(Spawn(s.kind, 100, 100));
    EXPECT_EQ(*s.to_kill, 1);
    EXPECT_EQ(*s.alive, 2);
    EXPECT_TRUE(All<TItem>().empty());
    platform::RandSeed = NoItemSeed();
    // The item depends on to_kill reaching 0, not on alive: one member is still alive at this
    // point.
    Kill(Spawn(s.kind, 300, 200));
    EXPECT_EQ(*s.to_kill, 0);
    EXPECT_EQ(*s.alive, 1);
    // Where the explosion left the spawn position: its x - 38, y + 25.
    EXPECT_EQ(ItemsAt(262, 225).size(), 1u) << "kind " << s.kind;
    EXPECT_EQ(All<TItem>().size(), 1u);
  }
}

TEST_F(MonsterDeath, TheThiefDropsMoneyAcrossItsWidth) {
  for (int two : {0, 1}) {
    RootSprite->FreeChildren();
    two_players = uint8_t(two);
    platform::RandSeed = 12345;
    const auto m = Spawn(monster_thief, 300, 200);
    Kill(m);
    int money = 0;
    for (auto* i : All<TItem>()) {
      // Items dropped at the enemy's own height have Y 200 and are skipped; the money lies at 200
      // + 25.
      if (i->Y != 225) continue;  // beneath the last explosion, at x + 60
      EXPECT_EQ(i->kind, item_money);
      EXPECT_TRUE(i->X >= 300 && i->X < 420) << i->X;
      ++money;
    }
    EXPECT_EQ(money, two ? 3 : 2);
  }
}

TEST_F(MonsterDeath, BonusLevel2CountsItsKills) {
  // The same kill in an ordinary level must leave the bonus count alone.
  Kill(Spawn(8));
  EXPECT_EQ(bonus_kills, 0);
  game_state = state_bonus2;
  Kill(Spawn(8));
  EXPECT_EQ(bonus_kills, 1);
}

TEST_F(MonsterDeath, ASecondDeathBeforeTheDeadPassRepeatsEverything) {
  spawn_table[0].wave_no = 9;
  spawn_table[1].wave_no = 9;
  // Five is high enough that two deaths do not bring the counter to 0, so no swarm item can mix
  // with the wave's.
  swarm_a_to_kill = swarm_a_alive = 5;
  const auto m = Spawn(monster_swarm_a, 300, 200, 9);
  platform::RandSeed = NoItemSeed();
  Kill(m);
  platform::RandSeed = NoItemSeed();
  // Energy below zero counts as dead just as zero does.
  m->energy = -3;
  m->check_dead();
  EXPECT_EQ(enemies_shot, 2);
  EXPECT_EQ(swarm_a_to_kill, 3);
  EXPECT_EQ(swarm_a_alive, 3);
  EXPECT_EQ(ExplosionPoints().size(), 2u);
  EXPECT_EQ(waves_cleared, 1);  // the second death clears the wave's second entry
  // The first death leaves entry 1 standing and drops nothing; the second empties the wave, and
  // its item appears where the enemy was.
  EXPECT_EQ(ItemsAt(300, 200).size(), 1u);
  EXPECT_TRUE(m->IsDead());
}

}  // namespace
}  // namespace enemies_test
