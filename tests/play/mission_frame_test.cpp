/*
 * Checks what a mission frame adds around its sprites: boss bar, debug texts, water, weather,
 * damage smoke and the low-energy alarm. Most tests set the globals a routine reads, call it
 * directly and compare the back buffer or the particle list with an expected result. The weather
 * and smoke tests replay the random generator from a copy of the seed, so they depend on the exact
 * order of draws. The last two tests run real ticks instead, with effects switched on or off by
 * the ini text their fixture supplies before the game starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "../screens/picture_probe.h"
#include "mission_fixture.h"
#include "play/level_frame.h"

using namespace mission_test;
using screens_test::Shows;

namespace {

class Frame : public MissionFixture {
 protected:
  platform::TDirectDrawSurface& Back() { return form().DXDraw.BackBuffer(); }
  std::vector<uint16_t> Pixels() { return {Back().Pixels(), Back().Pixels() + 800 * 600}; }
  bool AllBlack() {
    for (uint16_t p : Pixels())
      if (p != 0) return false;
    return true;
  }
  std::vector<TParticle> Particles() {
    std::vector<TParticle> out;
    // Walks from the head, where the newest particle stands, and copies each node.
    for (TParticle* p = particles->head; p; p = p->next) out.push_back(*p);
    return out;
  }
};

}  // namespace

TEST_F(Frame, BossBarEmptiesFromTheLeftOver175Pixels) {
  const platform::TPictureCollectionItem& bar = menu_list->Items[7];
  Back().FillSurface(0);
  bar.DrawPattern(Back(), 200, 0, 0);
  const std::vector<uint16_t> full = Pixels();
  struct Case {
    int32_t scroll, energy, max;
    int black;  // width of the black part; -1: no bar at all
  };
  // The black width is the lost energy times 175 over the maximum, rounded down: at 50 of 100, 50
  // * 175 / 100 = 87.5 gives 87, and at 1 of 100, 173.25 gives 173. At 1 of 2000000000 the
  // division comes out just below 175, hence 174.
  const Case cases[] = {
      {320, 50, 100, -1},  // not yet
      {318, 0, 100, -1},   // no boss energy
      {318, 100, 100, 0},
      {318, 50, 100, 87},
      {318, 1, 100, 173},
      {-5000, 1, 2000000000, 174},  // the product needs 64 bits
      {318, 30, 0, 0},              // no boss in this mission yet: the full bar only
  };
  for (const Case& c : cases) {
    scroll_pos = c.scroll;
    boss_energy = c.energy;
    boss_energy_max = c.max;
    Back().FillSurface(0);
    draw_boss_bar(form());
    if (c.black < 0) {
      EXPECT_TRUE(AllBlack()) << c.scroll << " " << c.energy;
      continue;
    }
    int wrong = 0;
    for (int y = 0; y < bar.CellHeight(); ++y) {
      for (int x = 200; x < 200 + bar.CellWidth(); ++x) {
        const bool black = x >= 352 && x < 352 + c.black && y >= 35 && y < 47;
        wrong += Back().At(x, y) != (black ? 0 : full[size_t(y * 800 + x)]);
      }
    }
    EXPECT_EQ(wrong, 0) << c.energy << " of " << c.max;
  }
}

TEST_F(Frame, DebugTextsOnlyWithShowFps) {
  show_fps = false;
  Back().FillSurface(0);
  draw_debug_texts(form());
  EXPECT_TRUE(AllBlack());
  show_fps = true;
  detail = 1;
  for (bool effects : {false, true}) {
    use3d = effects;
    Back().FillSurface(0);
    form().DXPutString(200, 0, "fps " + std::to_string(form().DXTimer.FramesPerSecond()));
    form().DXPutString(200, 10, "detail 1");
    if (effects) form().DXPutString(200, 20, "hardware on");
    else form().DXPutString(0, 20, "hardware off");
    const std::vector<uint16_t> want = Pixels();
    Back().FillSurface(0);
    draw_debug_texts(form());
    EXPECT_TRUE(Pixels() == want) << effects;
    // Without this, two empty pictures would pass as equal.
    EXPECT_FALSE(AllBlack());
    // The first letter of each line one 10-pixel advance right of the line's x: "f", "d" and
    // "h" are glyphs 15, 13 and 17 of the small font.
    EXPECT_TRUE(Shows(Pixels(), sprtext_list->Items[15], 210, 0, 0)) << effects;
    EXPECT_TRUE(Shows(Pixels(), sprtext_list->Items[13], 210, 10, 0)) << effects;
    EXPECT_TRUE(Shows(Pixels(), sprtext_list->Items[17], effects ? 210 : 10, 20, 0)) << effects;
  }
}

TEST_F(Frame, WaterDriftsAPixelATickAndEachColumnRunsATickAhead) {
  const platform::TPictureCollectionItem& water = gwater_list->Items[0];
  ASSERT_GE(water.PatternCount(), 8);
  struct Case {
    int32_t tick;
    int x, y, pattern;  // one cell of the grid
  };
  // Rows and columns are 80 pixels apart. Column 9 at tick 1007 shows (1007 + 9) div 8 = 127, mod
  // 8 = 7, and its row 6 lies at 47 + 6 * 80 = 527. At tick 79 row -1 starts at 79 - 80 = -1.
  const Case cases[] = {
      {1007, 0, 47, 5},    // 1007 mod 80 = 47; (1007 + 0) div 8 = 125, mod 8 = 5
      {1007, 80, 207, 6},  // column 1 is a tick ahead: 1008 div 8 = 126
      {1007, 720, 527, 7},
      {1007, 240, -33, 6},  // row -1 fills the top
      {6, 0, 6, 0},
      {6, 160, 86, 1},  // 8 div 8
      {79, 0, -1, 1},
  };
  for (const Case& c : cases) {
    tick_count = c.tick;
    Back().FillSurface(0);
    draw_water(form());
    EXPECT_TRUE(Shows(Pixels(), water, c.x, c.y, c.pattern)) << c.tick << " at " << c.x << ", " << c.y;
    // Adding 7 before mod 8 steps back one frame without going negative: 0 becomes 7.
    EXPECT_FALSE(Shows(Pixels(), water, c.x, c.y, (c.pattern + 7) % 8)) << "a frame differs from the one before";
  }
}

TEST_F(Frame, WeatherDrawsChanceXSpeedKindInOrder) {
  struct Case {
    uint8_t space;
    bool first, second;  // which chances hit
  };
  const Case cases[] = {{0, true, false}, {0, false, false}, {1, true, true}, {1, false, true}, {1, true, false}};
  const int chance = 70;
  for (const Case& c : cases) {
    in_space = c.space;
    // Expiring only marks them; the update then clears the last case's particles, so the size
    // check below sees new ones alone.
    particles->expire_all();
    particles->update_all();
    // Each particle: chance, x, speed, kind, then the engine's own age.
    const auto fits = [&](uint32_t& s) {
      if ((Draw(s, chance) == 0) != c.first) return false;
      if (c.first) {
        // A hit uses four more draws, which must be skipped here to reach the second chance at the
        // right point in the sequence.
        for (int32_t n : {700, 2, 7, 5}) Draw(s, n);
      }
      return c.space == 0 || (Draw(s, chance) == 0) == c.second;
    };
    uint32_t seed = FindSeed(fits);
    platform::RandSeed = seed;
    emit_weather(chance);
    std::vector<std::vector<int32_t>> want;  // kind, x, vy, newest first
    Draw(seed, chance);
    for (int n = 0; n < (c.space ? 2 : 1); ++n) {
      const bool hits = n == 0 ? c.first : c.second;
      if (n > 0) Draw(seed, chance);
      if (!hits) continue;
      // Declarators are evaluated left to right, so X is drawn before the speed, which is 2 or 3.
      const int32_t x = Draw(seed, 700), vy = 2 + Draw(seed, 2);
      const int32_t first_kind = c.space == 0 ? particle_cloud : n == 0 ? particle_lava : particle_space;
      const int32_t kind = first_kind + Draw(seed, 7);
      // The age is not compared, but its draw must be taken to keep the generator in step.
      Draw(seed, 5);
      want.insert(want.begin(), {kind, x, vy});
    }
    EXPECT_EQ(platform::RandSeed, seed);
    const auto got = Particles();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i][0]);
      EXPECT_EQ(got[i].x, want[i][1]);
      EXPECT_EQ(got[i].y, -100);
      EXPECT_EQ(got[i].vx, 0);
      EXPECT_EQ(got[i].vy, want[i][2]);
    }
  }
}

TEST_F(Frame, SmokeAtALowShipRoundsItsPlace) {
  TPlayerRec p{};
  p.ship_x = 100.5L;
  p.ship_y = 200.25L;
  scroll_pos = 301;  // no alarm
  struct Case {
    int32_t energy;
    uint8_t dead;
    bool smokes;
  };
  for (const Case c : {Case{49, 0, true}, Case{50, 0, false}, Case{10, 1, false}}) {
    const bool smokes = c.smokes;
    p.energy = c.energy;
    p.dead = c.dead;
    particles->expire_all();
    particles->update_all();
    // Taken before the call, so the two offsets can be drawn again afterwards, x first.
    uint32_t seed = platform::RandSeed;
    emit_damage_smoke(form(), p, 150);
    const auto got = Particles();
    ASSERT_EQ(got.size(), smokes ? 1u : 0u) << c.energy << " " << int(c.dead);
    if (!smokes) continue;
    const int32_t dx = Draw(seed, 30), dy = Draw(seed, 30);
    EXPECT_EQ(got[0].kind, particle_smoke);
    // The smoke starts 10 right of and 16 below the ship's point, plus the offsets. Halves round
    // to even: dx 0 gives 110.5 and so 110, dx 1 gives 111.5 and so 112.
    EXPECT_EQ(got[0].x, std::nearbyint(110.5L + dx));
    EXPECT_EQ(got[0].y, std::nearbyint(216.25L + dy));
  }
}

namespace {

class EffectsFrame : public MissionFixture {
  std::string Ini() override { return "[DRAVOST]\nUse3d=1\n"; }
};

class PlainFrame : public MissionFixture {};

}  // namespace

TEST_F(EffectsFrame, BothLowPlayersSoundTheAlarmOnItsBeat) {
  ASSERT_TRUE(use3d);
  StartMission(1, 1);
  // The tick scrolls by 2 before the alarm is checked, so 18002 lands on 18000 and sounds once for
  // each player, while 18004 lands on 18002, off the beat.
  const int cases[][2] = {{18002, 2}, {18004, 0}};  // scroll_pos before the tick, alarms; 18000 = 150 x 120
  for (const auto& [scroll, alarms] : cases) {
    player1.energy = player2.energy = 30;
    scroll_pos = scroll;
    // Only the difference counts, since the sound may have played in an earlier round.
    const int before = Plays(wav_alarm);
    RunTicks(1);
    EXPECT_EQ(Plays(wav_alarm) - before, alarms) << scroll;
  }
}

TEST_F(PlainFrame, WithoutEffectsNoWeatherSmokeOrAlarm) {
  ASSERT_FALSE(use3d);
  StartMission(0, 1);
  player1.energy = player2.energy = 30;
  // 200 ticks scroll from 18002 to 17602, over the beats at 18000, 17850 and 17700, with both
  // players low on energy; only the missing effects keep the alarm silent.
  scroll_pos = 18002;
  RunTicks(200);
  EXPECT_EQ(particles->Count(), 0);
  EXPECT_EQ(Plays(wav_alarm), 0);
}
