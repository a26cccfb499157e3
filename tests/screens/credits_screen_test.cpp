/*
 * Checks the credits screen's ways out, its clock, and what it draws or spawns around the rising
 * lines. Enter sets up the screen by hand, after which a test runs either whole ticks or the
 * handler game_credit alone. The handler lowers the clock by 1 and the scroll position by 2 even
 * when nothing can be drawn, while input and new lines need a drawn tick. Tests of random weather
 * first search for a seed whose draws give the wanted outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>
#include <set>

#include "closing_fixture.h"
#include "play/star.h"
#include "play/text_sprite.h"
#include "random_script.h"

using namespace closing_test;

namespace {

// The credits as the menu starts them, with this clock and area.
void Enter(int32_t timer = 1500, uint8_t space = 1) {
  // Removes the sprites of an earlier round, so that lines and stars found later belong to this
  // one.
  Form1->clear_spriteengine();
  screen_timer = timer;
  scroll_pos = 9000;
  in_space = space;
  game_state = state_credits;
  intro_timer = 0;
  prev_state = state_menu;
}

// Returns a copy, because the tests draw over the buffer afterwards and compare the two.
std::vector<uint16_t> BackBuffer() {
  const uint16_t* px = Form1->DXDraw.BackBuffer().Pixels();
  return std::vector<uint16_t>(px, px + 800 * 600);
}

class CreditsScreen : public ClosingFixture {};
class CreditsWeather : public ClosingEffects {};

TEST_F(CreditsScreen, BackOrEitherPlayersFireLeavesOnTheNextDrawnTick) {
  struct Case {
    uint8_t key;
    bool leaves;
  };
  for (const Case& c : {Case{kEscape, true}, Case{kQuit, true}, Case{kP1Fire, true}, Case{kP2Fire, true},
                        Case{kEnter, false}}) {
    SCOPED_TRACE(int(c.key));
    Enter();
    // Leaving removes the pressed state from the input components, and it stays off while the key
    // is held; clearing gives each key a fresh start.
    form().DXInput1.ClearStates();
    form().DXInput2.ClearStates();
    form().DXInput3.ClearStates();
    host.Key(c.key, true);  // held: what was removed stays off while it is held
    RunTicks(1);
    host.Key(c.key, false);
    if (!c.leaves) {
      EXPECT_EQ(game_state, state_credits);
      continue;
    }
    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(prev_state, state_credits);
    EXPECT_EQ(intro_timer, 50);
    EXPECT_EQ(in_space, 0);
    EXPECT_EQ(screen_timer, 1499);
    // The press is used up here, so the menu does not see the same button as its own.
    EXPECT_FALSE(Has(form().DXInput1, input_button1));
    EXPECT_FALSE(Has(form().DXInput2, input_button1));
    EXPECT_FALSE(Has(form().DXInput3, input_button2));
  }
}

TEST_F(CreditsScreen, TheMenuComesBackAfterFiftyTicksOfOverlay) {
  Enter();
  Tap(kP1Fire);
  RunTicks(1);
  ASSERT_EQ(game_state, state_menu);
  const int32_t idle = menu_idle;
  // These ticks only count the overlay down from 50 to 0; the menu's own handler first runs on the
  // 51st.
  RunTicks(50);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(menu_idle, idle) << "the menu has not run yet";
  RunTicks(1);
  EXPECT_EQ(menu_idle, idle + 1);
}

TEST_F(CreditsScreen, TheTimeOutComesExactlyWhenTheClockReachesZeroOrIsBelow) {
  for (int32_t entry : {3, 1, 0, -5}) {
    SCOPED_TRACE(entry);
    Enter(entry);
    int ticks = 0;
    while (game_state == state_credits && ticks < 10) {
      RunTicks(1);
      ++ticks;
    }
    // The clock is lowered before it is tested, so 3 lasts three ticks, while 1, 0 and -5 all end
    // on the first, at 0, -1 and -6.
    EXPECT_EQ(ticks, entry > 1 ? entry : 1);
    EXPECT_EQ(screen_timer, entry > 1 ? 0 : entry - 1);
  }
}

TEST_F(CreditsScreen, AnUndrawnTickOnlyCountsItsLineIsLostAndTheWayOutWaits) {
  for (bool fire : {false, true}) {
    SCOPED_TRACE(fire);
    Enter(1460);
    const int frames = host.frames_presented;
    form().DXDraw.FinalizeDisplay();
    if (fire) Tap(kP1Fire);
    form().game_credit();
    EXPECT_EQ(screen_timer, 1459);
    EXPECT_EQ(scroll_pos, 8998);
    EXPECT_EQ(host.frames_presented, frames);
    EXPECT_EQ(game_state, state_credits);
    form().DXDraw.InitializeDisplay();
    // Thirty drawn ticks take the clock from 1458 to 1429, short of the next line's time at 1399,
    // so a line found afterwards could only be the late one of 1459.
    for (int i = 0; i < 30 && game_state == state_credits; ++i) form().game_credit();
    if (fire) {
      EXPECT_EQ(screen_timer, 1458) << "the press counts on the next drawn tick";
      EXPECT_EQ(game_state, state_menu);
    } else {
      EXPECT_TRUE(All<TText>().empty()) << "the line of 1459 never starts";
    }
  }
}

TEST_F(CreditsScreen, InSpaceAStarComesOnEveryScrollStepThatDividesByTheDetail) {
  std::set<std::shared_ptr<tstar>> seen;  // kept alive, so no address comes round again
  auto new_stars = [&] {
    size_t n = 0;
    // Insertion succeeds only for a star not met before, so the sum is the number of new ones
    // since the last call.
    for (const auto& s : All<tstar>()) n += seen.insert(s).second;
    return n;
  };
  for (uint8_t d : {0, 2}) {
    SCOPED_TRACE(int(d));
    detail = d;
    Enter();
    new_stars();
    for (int tick = 0; tick < 12; ++tick) {
      RunTicks(1);
      // Counting down from 9000 in twos, detail 0 gives stars at 8994, 8988, 8982 and 8976, and
      // detail 2 at the multiples of 4, six in all.
      EXPECT_EQ(new_stars(), scroll_pos % (6 - d) == 0 ? 1u : 0u) << scroll_pos;
    }
  }
  Enter(1500, 0);
  RunTicks(12);
  EXPECT_EQ(new_stars(), 0u) << "on earth the water and the tiles instead";
}

TEST_F(CreditsScreen, TheFrontTileLayerIsDrawnOverTheRisingLinesInBothAreas) {
  for (uint8_t space : {0, 1}) {
    SCOPED_TRACE(int(space));
    Enter(1500, space);
    bool covered = false;
    for (int tick = 0; tick < 700 && !covered; ++tick) {
      RunTicks(1);
      // Nothing comes after the front layer: drawing it once more changes no pixel ...
      const std::vector<uint16_t> drawn = BackBuffer();
      // Must repeat the offset the frame was drawn with; any other would shift the tiles and make
      // the comparison fail.
      form().draw_tiles2(0, -static_cast<long double>(scroll_pos) * 1.2L);
      ASSERT_EQ(BackBuffer(), drawn) << "tick " << tick;
      // ... while drawing the lines once more shows what the tiles hid of them.
      for (const auto& t : All<TText>()) {
        if (t->text != "<>") form().DXPutString3(int(std::nearbyint(t->X)), int(std::nearbyint(t->Y)), t->text);
      }
      // A difference means that the repeated text replaced tile pixels, so a tile had covered part
      // of a line. One such tick is enough.
      covered = BackBuffer() != drawn;
    }
    EXPECT_TRUE(covered) << "no line ran under a front tile";
  }
}

TEST_F(CreditsWeather, WeatherFallsOnlyWhileTheScrollIsAbove200) {
  ASSERT_TRUE(use3d);
  detail = 1;  // a chance of 1 in 80
  using test::rng::Draw;
  struct Case {
    uint8_t space;
    int32_t scroll;  // before the tick's step of 2
    size_t particles;
  };
  // In space these scroll values give no star, whose draws would come first.
  for (const Case& c : {Case{0, 204, 1}, Case{0, 202, 0}, Case{1, 204, 2}, Case{1, 202, 0}}) {
    SCOPED_TRACE(testing::Message() << int(c.space) << " " << c.scroll);
    Enter(1400, c.space);
    // Particles of the previous case would otherwise be counted with this one's.
    particles->expire_all();
    particles->update_all();
    scroll_pos = c.scroll;
    // Every try hits: chance, x, speed, kind (and the particle's age) for each.
    int32_t kinds[2] = {};
    // In space two tries follow each other, lava and then space; on earth there is one, for a
    // cloud. The search stops at the first accepted seed, so kinds keeps the values of that seed.
    platform::RandSeed = test::rng::FindSeed([&](uint32_t& s) {
      for (int t = 0; t < (c.space == 1 ? 2 : 1); ++t) {
        if (Draw(s, 80) != 0) return false;
        Draw(s, 700);
        Draw(s, 2);
        kinds[t] = Draw(s, 7);
        Draw(s, 5);
      }
      return true;
    });
    form().game_credit();
    const std::vector<TParticle> got = Particles();
    ASSERT_EQ(got.size(), c.particles);
    if (got.empty()) continue;
    // Particles are listed oldest first, so the first entry belongs to the first try.
    EXPECT_EQ(got[0].kind, (c.space == 1 ? particle_lava : particle_cloud) + kinds[0]);
    if (got.size() == 2) {
      EXPECT_EQ(got[1].kind, particle_space + kinds[1]);
    }
  }
}

}  // namespace
