/*
 * Drives spawn_monsters, emit_swarms and wave_over with hand-made spawn tables instead of level
 * files. An entry fires when scroll_pos equals 80 * trigger - 800 and brings a monster, a swarm or
 * the bonus monster, depending on its kind byte and on random draws. The order of the draws is
 * itself under test: a test finds a seed that gives the wanted decisions, puts it in RandSeed,
 * runs the scan and repeats the draws on its own copy of the seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mission_fixture.h"
#include "play/boss.h"
#include "play/monster.h"
#include "play/spawning.h"

using namespace mission_test;

namespace {

class Spawning : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    game_state = state_level;
    two_players = 0;
    level_no = 1;
    difficulty = 0;
    spawn_first = 0;
    swarm_a_left = swarm_a_alive = swarm_a_to_kill = 0;
    swarm_b_left = swarm_b_alive = swarm_b_to_kill = 0;
    Table({});
  }

  // Puts `entries` at the start of an otherwise empty table.
  static void Table(const std::vector<Entry>& entries) {
    for (auto& e : spawn_table) e = TSpawnEntry{0, 0, 0, 0};
    for (size_t i = 0; i < entries.size(); ++i)
      spawn_table[i] = TSpawnEntry{entries[i].x, entries[i].trigger, entries[i].kind, entries[i].wave};
    // The index of the last entry given, empty ones included. With no entries it is 299 rather
    // than -1, as after a mission start with an all-empty spawn file.
    spawn_last = entries.empty() ? 299 : int32_t(entries.size()) - 1;
  }
};

// A draw of RandomBelow(n) in a script: a chance that must hit (0) or miss, or a value.
struct Roll {
  int32_t n;
  // `value` accepts whatever comes but still uses up a draw, which keeps the draws after it in
  // step.
  enum { hit, miss, value } want;
};

// The first seed whose draws follow the script.
uint32_t SeedFor(const std::vector<Roll>& rolls) {
  return FindSeed([&](uint32_t& s) {
    for (const Roll& r : rolls) {
      const int32_t v = Draw(s, r.n);
      if ((r.want == Roll::hit && v != 0) || (r.want == Roll::miss && v == 0)) return false;
    }
    return true;
  });
}

}  // namespace

// The scan stands at 80 * 200 - 800 = 15200. A kind byte is the monster's kind plus 1, and x
// counts in units of 80, so {2, 200, 1, 4} becomes kind 0 at X 160. Triggers are compared exactly:
// 200 + 2^-50 does not fire, a difference that an 80-bit long double keeps and a double would
// round away.
TEST_F(Spawning, EntriesOnOneTriggerFireInIndexOrder) {
  Table({
      {1, 200, 2, 0},                // before spawn_first: never scanned again
      {2, 200, 1, 4},                // monster kind 0 starts higher up
      {9, 200, 0, 4},                // empty
      {3, 200 + 0x1p-50L, 2, 0},     // not exactly the trigger
      {4, 200, 92, 4},               // a kind byte past the table never fires
      {5.5L, 200, 62, 4},            // kind 61, higher up
      {6, 200, 3, 0},                // kind 2
      {7, 150, 2, 0},                // a later trigger
  });
  spawn_first = 1;
  scroll_pos = 80 * 200 - 800;
  // Each fired entry draws the bonus chance, then the swarm A and swarm B chances.
  std::vector<Roll> rolls;
  for (int i = 0; i < 3; ++i) rolls.insert(rolls.end(), {{70, Roll::miss}, {125, Roll::miss}, {150, Roll::miss}});
  uint32_t seed = SeedFor(rolls);
  platform::RandSeed = seed;
  form().spawn_monsters();
  // The replay must end on the game's own seed, so one draw more or less, in the scan or in a
  // monster's creation, fails here.
  for (const Roll& r : rolls) Draw(seed, r.n);
  EXPECT_EQ(platform::RandSeed, seed);

  const auto made = All<tmonster>();
  ASSERT_EQ(made.size(), 3u);
  struct Want {
    int kind;
    double x, y;
    int wave;
  };
  const Want want[] = {{0, 160, -159, 4}, {61, 440, -159, 4}, {2, 480, -79, 0}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i]->kind, want[i].kind);
    EXPECT_EQ(made[i]->X, want[i].x);
    EXPECT_EQ(made[i]->Y, want[i].y);
    EXPECT_EQ(made[i]->wave, want[i].wave);
  }
  // Entry 6 was the last to fire; a later scan starts at it, not behind it.
  EXPECT_EQ(spawn_first, 6);
  EXPECT_EQ(swarm_a_alive + swarm_b_alive, 0);
}

TEST_F(Spawning, BonusMonsterAndSwarmStartsDrawInOrder) {
  enum Outcome { none, swarm_a, swarm_b, bonus };
  struct Case {
    const char* what;
    uint8_t kind_byte;
    uint8_t level;
    int32_t a_alive, b_alive;
    std::vector<Roll> rolls;
    Outcome outcome;
    int monsters;
  };
  const auto miss = Roll::miss, hit = Roll::hit, value = Roll::value;
  // The draw below 70 for the bonus monster comes first; a hit replaces the entry on level 3 and
  // is ignored on level 2. Kind byte 15 starts swarm A without a chance draw, or tries B below 150
  // while A is alive. Kind byte 6 starts B if the draw below 125 for A misses, B is idle and the
  // level is high enough. An ordinary monster draws for A even while A is busy, and for B only if
  // A did not start.
  const Case cases[] = {
      {"kind 15 starts swarm A", 15, 10, 0, 0, {{70, miss}, {2, value}, {640, value}, {5, value}}, swarm_a, 0},
      {"kind 15, A busy, B by chance", 15, 3, 3, 0,
       {{70, miss}, {150, hit}, {3, value}, {120, value}, {3, value}}, swarm_b, 0},
      {"kind 15, A busy, B missed", 15, 3, 3, 0, {{70, miss}, {150, miss}}, none, 0},
      {"kind 6 starts swarm B", 6, 10, 0, 0, {{70, miss}, {125, miss}, {3, value}, {120, value}, {3, value}},
       swarm_b, 0},
      {"kind 6 on level 2: no swarm B", 6, 2, 0, 0, {{70, miss}, {125, miss}}, none, 0},
      {"kind 6 on level 1, A by chance", 6, 1, 0, 0, {{70, miss}, {125, hit}, {2, value}, {640, value}, {5, value}},
       swarm_a, 0},
      {"kind 6, B busy", 6, 3, 0, 2, {{70, miss}, {125, miss}}, none, 0},
      // The bonus monster's own creation draws its edge and place.
      {"bonus instead of a swarm", 6, 3, 0, 0, {{70, hit}, {120, value}, {4, value}, {800, value}, {600, value}},
       bonus, 1},
      {"bonus chance on level 2", 15, 2, 0, 0, {{70, hit}, {2, value}, {640, value}, {5, value}}, swarm_a, 0},
      {"a monster and swarm A", 2, 5, 0, 0, {{70, miss}, {125, hit}, {2, value}, {640, value}, {5, value}},
       swarm_a, 1},
      {"a monster, A busy, then B", 2, 5, 1, 0,
       {{70, miss}, {125, hit}, {150, hit}, {3, value}, {120, value}, {3, value}}, swarm_b, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RootSprite->FreeChildren();
    Table({{2, 200.125L, c.kind_byte, 9}});
    // 200.125 * 80 - 800 = 15210, which is no multiple of 20, so a swarm started here still has
    // its full count in its left counter.
    scroll_pos = 15210;  // no swarm emission on this tick
    spawn_first = 0;
    level_no = c.level;
    swarm_a_left = swarm_a_to_kill = 0, swarm_a_alive = c.a_alive;
    swarm_b_left = swarm_b_to_kill = 0, swarm_b_alive = c.b_alive;
    uint32_t seed = SeedFor(c.rolls);
    platform::RandSeed = seed;
    const int sounds = Plays(wav_swarm);
    form().spawn_monsters();

    std::vector<int32_t> v;
    for (const Roll& r : c.rolls) v.push_back(Draw(seed, r.n));
    EXPECT_EQ(platform::RandSeed, seed);
    EXPECT_EQ(Plays(wav_swarm) - sounds, c.outcome == swarm_a || c.outcome == swarm_b ? 1 : 0);
    const auto made = All<tmonster>();
    ASSERT_EQ(int(made.size()), c.monsters);
    // With outcome `none` there are just two draws and the unsigned subtraction wraps; the result
    // is then not used, as only the swarm branches read it.
    const size_t values = v.size() - 3;  // size, x and speed are the last three draws
    if (c.outcome == swarm_a) {
      // Level 10 with a size draw of 1 gives 1 + 1 + 5 = 7 members; below level 10 the middle term
      // is 0.
      EXPECT_EQ(swarm_a_left, v[values] + c.level / 10 + 5);
      EXPECT_EQ(swarm_a_to_kill, swarm_a_left);
      EXPECT_EQ(swarm_a_alive, swarm_a_left);
      EXPECT_EQ(swarm_a_x, 40 + v[values + 1]);
      EXPECT_EQ(swarm_a_dx, v[values + 2] - 2);
    } else {
      EXPECT_EQ(swarm_a_left, 0);
    }
    if (c.outcome == swarm_b) {
      EXPECT_EQ(swarm_b_left, v[values] + c.level / 10 + 6);
      EXPECT_EQ(swarm_b_to_kill, swarm_b_left);
      EXPECT_EQ(swarm_b_alive, swarm_b_left);
      EXPECT_EQ(swarm_b_x, 300 + v[values + 1]);
      EXPECT_EQ(swarm_b_dx, v[values + 2] - 1);
    } else {
      EXPECT_EQ(swarm_b_left, 0);
    }
    if (c.outcome == bonus) {
      EXPECT_EQ(made[0]->kind, monster_bonus);
      EXPECT_EQ(made[0]->wave, 9) << "the bonus monster belongs to the entry's wave";
    }
  }
}

TEST_F(Spawning, SwarmsEmitEveryTenTicksAlsoInTheBossFight) {
  // Swarm A starts on a tick with scroll_pos mod 20 = 0 and sends its first member at once.
  Table({{2, 10.5L, 15, 0}});
  scroll_pos = 40;
  level_no = 1;
  // The hit on the size draw forces 0, so the swarm has 0 + 0 + 5 = 5 members, of which one leaves
  // in the same call.
  uint32_t seed = SeedFor({{70, Roll::miss}, {2, Roll::hit}, {640, Roll::value}, {5, Roll::value}});
  platform::RandSeed = seed;
  form().spawn_monsters();
  ASSERT_EQ(swarm_a_alive, 5);
  EXPECT_EQ(swarm_a_left, 4);
  // Swarm B without x speed: each member its own move_q.
  swarm_b_left = swarm_b_to_kill = swarm_b_alive = 6;
  swarm_b_x = 350;
  swarm_b_dx = 0;
  std::vector<int> ticks_with_members;
  for (int tick = 1; tick <= 70; ++tick) {
    scroll_pos -= 2;
    const size_t before = All<tmonster>().size();
    // Called by itself, because spawn_monsters would add the boss when scroll_pos is 0 on tick 20.
    // Members leave at 20, 0, -20 and so on: A's last four on ticks 10 to 40, B's six on ticks 10
    // to 60. A tick on which both send one is listed once.
    emit_swarms();
    if (All<tmonster>().size() != before) ticks_with_members.push_back(tick);
  }
  EXPECT_EQ(ticks_with_members, (std::vector<int>{10, 20, 30, 40, 50, 60}));
  std::vector<long double> q;
  int a_members = 0;
  for (tmonster* m : All<tmonster>()) {
    EXPECT_EQ(m->Y, -79);
    EXPECT_EQ(m->wave, 254);
    if (m->kind == monster_swarm_a) {
      ++a_members;
      EXPECT_EQ(m->X, swarm_a_x);
      EXPECT_EQ(m->move_p, swarm_a_dx);
    } else {
      EXPECT_EQ(m->kind, monster_swarm_b);
      EXPECT_EQ(m->X, 350);
      EXPECT_EQ(m->move_p, 0);
      q.push_back(m->move_q);
    }
  }
  EXPECT_EQ(a_members, 5);
  EXPECT_EQ(q, (std::vector<long double>{-2, -1, 0, 1, 2, 3}));

  // With an x speed every member of swarm B takes it for both values.
  RootSprite->FreeChildren();
  swarm_b_left = 2;
  swarm_b_dx = -1;
  scroll_pos = 100;
  emit_swarms();
  ASSERT_EQ(All<tmonster>().size(), 1u);
  EXPECT_EQ(All<tmonster>()[0]->move_p, -1);
  EXPECT_EQ(All<tmonster>()[0]->move_q, -1);
}

// Of the kind bytes tried, 48 is doubled in a two-player game and 2 is not. The chances are
// scripted to miss because 15200 is a multiple of 20, so a swarm started here would send a member
// at once and change the count.
TEST_F(Spawning, SecondCopiesOnlyInTwoPlayerGames) {
  struct Case {
    uint8_t two, kind_byte;
    size_t copies;
  };
  const Case cases[] = {{0, 48, 1}, {1, 48, 2}, {1, 2, 1}};
  for (const Case& c : cases) {
    RootSprite->FreeChildren();
    two_players = c.two;
    Table({{4, 200, c.kind_byte, 6}});
    scroll_pos = 15200;
    spawn_first = 0;
    platform::RandSeed = SeedFor({{70, Roll::miss}, {125, Roll::miss}, {150, Roll::miss}});
    form().spawn_monsters();
    const auto made = All<tmonster>();
    ASSERT_EQ(made.size(), c.copies) << int(c.two) << " " << int(c.kind_byte);
    EXPECT_NE(made[0]->target, 2);
    if (c.copies == 2) {
      EXPECT_EQ(made[1]->target, 2);
      EXPECT_EQ(made[1]->kind, made[0]->kind);
      EXPECT_EQ(made[1]->X, made[0]->X);
      EXPECT_EQ(made[1]->Y, made[0]->Y);
      EXPECT_EQ(made[1]->wave, 6);
    }
  }
}

// Just 0 brings the boss, not 2 or -2, and in_space picks its kind.
TEST_F(Spawning, TheBossComesAtScrollZeroOfItsArea) {
  for (int32_t s : {2, -2}) {
    scroll_pos = s;
    form().spawn_monsters();
  }
  EXPECT_TRUE(All<tboss>().empty());
  for (uint8_t space : {1, 0}) {
    RootSprite->FreeChildren();
    in_space = space;
    scroll_pos = 0;
    form().spawn_monsters();
    ASSERT_EQ(All<tboss>().size(), 1u);
    EXPECT_EQ(All<tboss>()[0]->kind, space == 1 ? boss_space : boss_earth);
  }
}

// Wave 3 has three entries, and the one with kind byte 0 counts like the others. So the third call
// for it returns true, and a fourth returns false because nothing of the wave is left. The
// progress is kept in the table itself, where wave_no ends at 0 throughout.
TEST_F(Spawning, WaveOverCountsKillsAgainstTheTable) {
  Table({{0, 1, 2, 3}, {0, 1, 2, 5}, {0, 1, 0, 3}, {0, 1, 2, 3}});
  struct Step {
    uint8_t wave;
    bool over;
  };
  // Entries count whether fired or not; a wave nobody carries changes nothing.
  const Step steps[] = {{7, false}, {3, false}, {3, false}, {3, true}, {3, false}, {5, true}, {5, false}};
  for (const Step& s : steps) EXPECT_EQ(form().wave_over(s.wave), s.over) << int(s.wave);
  for (const auto& e : spawn_table) EXPECT_EQ(e.wave_no, 0);
}
