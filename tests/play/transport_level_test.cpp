// One tick of bonus level 3: its counters, the clock's seed, the enemies and the transporter it
// sends, the undrawn tick, the win by time, game over and pause.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "play/explosion.h"
#include "play/monster.h"
#include "play/star.h"
#include "transport_fixture.h"
#include "pause_script.h"

using namespace transport_test;
using test::rng::Draw;

namespace {

// Each test begins in a freshly started one-player level, and the tests that loop over cases call
// Start again, so that sprites, counters and outcome flags of one case do not reach the next. Most
// tests set the countdown and the tick counter just before the tick of interest, run one tick and
// compare the globals.
class TransportLevel : public Bonus3 {
 protected:
  void SetUp() override {
    Bonus3::SetUp();
    Start();
  }
  platform::TDXInput& Menu() { return form().DXInput3; }
  // Reads the sprites while they are still listed under the root, since a marked sprite stays
  // there until it is freed. An empty root also gives true.
  bool EverySpriteDead() {
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (!RootSprite->ChildAt(i)->IsDead()) return false;
    return true;
  }
};

// The draws of a background star, as it makes them from `seed`.
void SkipStar(uint32_t& seed) {
  // Only the advance of `seed` matters here. The order and the ranges must match the star's own
  // draws, because the range of the last two depends on the width of the picture picked first: one
  // that is 20 wide draws below 779 and then below 20, one that is 40 wide below 759 and then
  // below 4.
  int32_t item = Draw(seed, 5);
  if (Draw(seed, 150) == 0) item = 5 + Draw(seed, 12);
  const int w = star_list->Items[item].CellWidth();
  Draw(seed, 799 - w);
  Draw(seed, w < 30 ? w : 4);
}

}  // namespace

TEST_F(TransportLevel, EveryTickCountsTheShieldsTheGaugesAndTheTimeAndReseedsFromTheClock) {
  for (uint8_t two : {0, 1}) {
    SCOPED_TRACE(int(two));
    Start(two);
    screen_timer = 1000;
    scroll_pos = 500;
    tick_count = 1000;  // the next tick sends nothing and makes no star
    player1.shield_time = 5;
    player2.shield_time = 0;
    player1.pierce_time = player2.pierce_time = 7;
    player1.turbulence_time = 7;
    gain_time1 = gain_time2 = 9;
    fire_count1 = fire_count2 = 10;
    // One below the delay of 90, so the step of 2 overshoots to 91. The second tick then shows
    // that a gauge past its delay is left alone rather than clipped or counted on.
    bomb_count1 = bomb_count2 = 89;
    player1.fire_delay = player2.fire_delay = 48;
    player1.bomb_delay = player2.bomb_delay = 90;
    host.clock_seed = 12345;
    // Differs from the clock's 12345, so a tick that did not reseed would be noticed.
    platform::RandSeed = 1;
    RunTicks(1);
    EXPECT_EQ(player1.shield_time, 4);
    EXPECT_EQ(player2.shield_time, 0);
    EXPECT_EQ(player1.pierce_time, 7);
    EXPECT_EQ(player1.turbulence_time, 7);
    EXPECT_EQ(gain_time1, 9);
    EXPECT_EQ(screen_timer, 999);
    EXPECT_EQ(scroll_pos, 498);
    EXPECT_EQ(fire_count1, 12);
    EXPECT_EQ(bomb_count1, 91);
    // The gauges of player 2 advance only in a two-player game.
    EXPECT_EQ(fire_count2, two ? 12 : 10);
    EXPECT_EQ(bomb_count2, two ? 91 : 89);
    EXPECT_EQ(platform::RandSeed, 12345u) << "seeded from the clock, then nothing drawn";
    EXPECT_EQ(bonus_lost, 1) << "until a superbonus is won, every drawn tick marks the bonus lost";
    // A gauge at its delay stays.
    RunTicks(1);
    EXPECT_EQ(bomb_count1, 91);
  }
}

// Enemies come every 180 and 250 ticks while the countdown is above 450; their draws follow the
// star's: kind, x, then the sinking speed of the large ones.
TEST_F(TransportLevel, EnemiesComeWithTheirDrawsInOrderUntilTheLast450Ticks) {
  struct Case {
    int32_t timer;  // after the tick's countdown
    int32_t tick;
    bool large, small, star;
  };
  // 4500 is a multiple of 180, 250 and 4, so everything falls due at once; 180 brings a large
  // enemy and a star, 250 only a small enemy, 251 nothing. The pair 451 and 450 sits on either
  // side of the limit, and the star still comes at 450.
  const Case cases[] = {
      {1000, 4500, true, true, true},  {1000, 180, true, false, true}, {1000, 250, false, true, false},
      {451, 4500, true, true, true},   {450, 4500, false, false, true}, {1000, 251, false, false, false},
  };
  detail = detail_high;  // a star every fourth tick
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.timer << " " << c.tick);
    for (uint32_t clock : {7u, 99991u, 4000000000u}) {
      Start();
      // Both counters are set one step short, so the single tick below runs with exactly the
      // values of the case.
      screen_timer = c.timer + 1;
      tick_count = c.tick - 1;
      host.clock_seed = clock;
      RunTicks(1);
      uint32_t seed = clock;
      if (c.star) SkipStar(seed);
      const auto enemies = All<tmonster>();
      ASSERT_EQ(enemies.size(), size_t(c.large) + size_t(c.small));
      size_t next = 0;
      if (c.large) {
        const tmonster& m = *enemies[next++];
        // The checks draw from `seed` as they compare, so their order is the draw order under
        // test: moving or dropping one shifts every later value.
        EXPECT_EQ(m.kind, 60 + Draw(seed, 3));
        EXPECT_EQ(m.X, Draw(seed, 720));
        EXPECT_EQ(m.Y, -159);
        EXPECT_EQ(m.move_p, 0);
        // The draw gives 0, 1 or 2, hence a speed of 0.2, about 0.53 or about 0.87. The sum is
        // done in long double because the comparison is exact.
        EXPECT_EQ(m.move_q, static_cast<long double>(Draw(seed, 3)) / 3 + 0.2L);
      }
      if (c.small) {
        const tmonster& m = *enemies[next++];
        EXPECT_EQ(m.kind, 1 + Draw(seed, 4));
        EXPECT_EQ(m.X, Draw(seed, 720));
        EXPECT_EQ(m.Y, -79);
        if (m.kind == 3) Draw(seed, 3);  // its own sideways step
      }
      EXPECT_EQ(platform::RandSeed, seed) << "no other draw";
    }
  }
}

TEST_F(TransportLevel, TheTransporterComesOnlyOnTheTickThatCountsTo1900) {
  // These count to 1901, 1900 and 1899, so only the middle one may send a transporter.
  for (int32_t before : {1902, 1901, 1900}) {
    Start();
    screen_timer = before;
    tick_count = 1001;
    RunTicks(1);
    EXPECT_EQ(All<ttransporter>().size(), before == 1901 ? 1u : 0u) << before;
  }
}

// An undrawn tick runs only the counters: nothing moves, comes or ends. The countdown that passed 0
// meanwhile ends the level on the next drawn tick.
TEST_F(TransportLevel, AnUndrawnTickOnlyCountsAndAMissedEndComesOnTheNextDrawnTick) {
  screen_timer = 1901;
  tick_count = 4500;
  player1.shield_time = 3;
  fire_count1 = 0;
  const double ship_y = ship1->Y = 300;
  // Up is held so that a drawn tick would move the ship; its unchanged Y shows that no sprite step
  // ran.
  host.Key(kUp, true);
  form().DXDraw.FinalizeDisplay();
  const int frames = host.frames_presented;
  form().game_bonus3();
  EXPECT_EQ(screen_timer, 1900);
  EXPECT_EQ(player1.shield_time, 2);
  EXPECT_EQ(fire_count1, 2);
  EXPECT_EQ(ship1->Y, ship_y);
  EXPECT_EQ(host.frames_presented, frames);
  EXPECT_TRUE(All<ttransporter>().empty()) << "its one tick was not drawn";
  EXPECT_TRUE(All<tmonster>().empty());
  // Two undrawn ticks take this to 0 and then to -1. The drawn tick after them starts below 0, so
  // an end that tested for exactly 0 would be missed.
  screen_timer = 1;
  form().game_bonus3();
  form().game_bonus3();
  EXPECT_EQ(screen_timer, -1);
  EXPECT_EQ(game_state, state_bonus3);
  host.keys.ReleaseAll();
  form().DXDraw.InitializeDisplay();
  tick_count = 1001;
  form().game_bonus3();
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(superbonus, 1);
  EXPECT_EQ(screen_timer, 850);
}

TEST_F(TransportLevel, TheCountdownWinsTheSuperbonus) {
  struct Case {
    uint8_t two, dead1;
    bool paid1, paid2;
  };
  const Case cases[] = {{0, 0, true, false}, {1, 0, true, true}, {1, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.two) << int(c.dead1));
    Start(c.two);
    player1.dead = c.dead1;
    screen_timer = 1;
    tick_count = 1001;
    bonus_offer = 1;
    bonus_lost = 1;
    // Starting values other than 0 tell an added reward from an assigned one: 10 + 2000 = 2010 and
    // 20 + 500 = 520.
    player1.score = player2.score = 10;
    player1.credit = player2.credit = 20;
    RunTicks(1);
    EXPECT_EQ(game_state, state_choose);
    EXPECT_EQ(screen_timer, 850);
    EXPECT_EQ(superbonus, 1);
    EXPECT_EQ(intro_timer, 150);
    EXPECT_EQ(prev_state, state_bonus3);
    EXPECT_EQ(bonus_offer, 0);
    EXPECT_EQ(player1.score, c.paid1 ? 2010 : 10);
    EXPECT_EQ(player1.credit, c.paid1 ? 520 : 20);
    EXPECT_EQ(player2.score, c.paid2 ? 2010 : 10);
    EXPECT_EQ(player2.credit, c.paid2 ? 520 : 20);
    EXPECT_TRUE(EverySpriteDead());
  }
}

// The game over only switches the screen: it neither explodes ships nor marks players out. (In a
// two-player game a ship without energy goes out by its own step.)
TEST_F(TransportLevel, QuitOrNoEnergyLeftEndsTheGame) {
  // `e1` and `e2` are the energies, `out1` marks player 1 as already out, `quit` holds Escape and
  // `over` is the expected result. A player who is out counts as having no energy even with 240
  // left, and player 2's energy is ignored in a one-player game.
  struct Case {
    const char* what;
    uint8_t two;
    int32_t e1;
    uint8_t out1;
    int32_t e2;
    bool quit, over;
  };
  const Case cases[] = {
      {"one player quits", 0, 240, 0, 240, true, true},
      {"one player without energy", 0, 0, 0, 240, false, true},
      {"one player with energy left", 0, 1, 0, 0, false, false},
      {"two players, one without energy", 1, 240, 0, 0, false, false},
      {"two players, both without energy", 1, 0, 0, -3, false, true},
      {"two players quit", 1, 240, 0, 240, true, true},
      {"player 1 out, player 2 flying", 1, 240, 1, 240, false, false},
      {"player 1 out, player 2 without energy", 1, 240, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.two);
    player1.dead = c.out1;
    player1.energy = c.e1;
    player2.energy = c.e2;
    screen_timer = 1000;
    tick_count = 1001;
    wanted_track = 0;
    // Drops the Escape of an earlier case, which would otherwise end this one too.
    host.keys.ReleaseAll();
    if (c.quit) host.Key(kEscape, true);
    const auto ships = All<tship>();
    RunTicks(1);
    if (!c.over) {
      EXPECT_EQ(game_state, state_bonus3);
      continue;
    }
    EXPECT_EQ(game_state, state_game_over);
    EXPECT_EQ(screen_timer, 5000);
    EXPECT_FALSE(Menu().Has(platform::TDXInputState(input_button2)));
    EXPECT_EQ(wanted_track, track_game_over);
    EXPECT_EQ(intro_timer, 0);
    if (c.two == 0) {
      EXPECT_EQ(player1.dead, 0);
      EXPECT_TRUE(All<texplosion>().empty());
      for (tship* ship : ships) EXPECT_FALSE(ship->IsDead());
    }
  }
}

TEST_F(TransportLevel, PauseWaitsForAFreshPressAndNothingMovesMeanwhile) {
  screen_timer = 1000;
  tick_count = 1001;
  RunTicks(1);
  // Cleared after the first tick, so the later check proves that the paused tick asks for the
  // bonus track again.
  wanted_track = 0;
  test::PauseScript pause(host, form(), kPause, [] { return screen_timer; });
  const int frames = host.frames_presented;
  host.Key(kPause, true);
  RunTicks(1);
  host.on_pump = nullptr;
  EXPECT_EQ(pause.paused_pumps, 6) << "the held key does not end the pause; the new press does";
  // The countdown goes from 1000 to 999 on the first tick and to 998 on the paused one. The value
  // sampled during the pause equals the one after it, so waiting costs no time.
  EXPECT_EQ(pause.sampled, 998);
  EXPECT_EQ(screen_timer, 998);
  EXPECT_EQ(host.frames_presented, frames + 2) << "the frame and the one with the word";
  EXPECT_TRUE(form().DXTimer.Enabled);
  EXPECT_TRUE(Menu().States().none());
  EXPECT_EQ(wanted_track, track_bonus);
  EXPECT_EQ(game_state, state_bonus3);
  host.keys.ReleaseAll();
  // With the keys released the level runs on, 998 to 996, and the unchanged pump count shows that
  // the press that ended the pause did not start another.
  RunTicks(2);
  EXPECT_EQ(pause.paused_pumps, 6);
  EXPECT_EQ(screen_timer, 996);
}
