/*
 * Runs the equipment demo tick by tick and checks when it ends, what moves while nothing is drawn,
 * and how stars, map layers, water and weather follow the clock, the scroll and the place. A test
 * sets the shared globals through Enter, then advances with RunTicks or takes a single step by
 * calling Game_demo directly. Results are read back from those globals, the live sprites and
 * particles, and host.frame. The globals outlive a loop pass, so each pass enters the demo afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "closing_fixture.h"
#include "play/level_files.h"
#include "play/level_frame.h"
#include "play/star.h"
#include "random_script.h"
#include "screens/equipment_demo.h"

using namespace closing_test;

namespace {

// The demo as the menu starts it, at this clock.
void Enter(int32_t timer = 4000, uint8_t space = 1) {
  // demo_start has to come first, because the assignments after it replace the clock and state it
  // leaves. With intro_timer at 0 the first tick already belongs to the demo: Enter(3000) and one
  // tick give a clock of 2999.
  Form1->demo_start();
  screen_timer = timer;
  in_space = space;
  game_state = state_demo;
  intro_timer = 0;
  prev_state = state_menu;
}

class EquipScreen : public ClosingFixture {};
class EquipEffects : public ClosingEffects {};
// Player 1's fire on the space bar, which is also the menu keys' select.
class EquipSpaceBar : public ClosingFixture {
  std::string Keys() override { return ""; }
};

TEST_F(EquipScreen, BackOrEitherPlayersFireEndsTheDemoOnTheNextDrawnTick) {
  struct Case {
    uint8_t key;
    bool leaves;
  };
  for (const Case& c : {Case{kEscape, true}, Case{kQuit, true}, Case{kP1Fire, true}, Case{kP2Fire, true},
                        Case{kEnter, false}}) {
    SCOPED_TRACE(int(c.key));
    Enter(3000);
    // Button states can outlast a case, and a press left over from the one before could end the
    // demo here.
    form().DXInput1.ClearStates();
    form().DXInput2.ClearStates();
    form().DXInput3.ClearStates();
    host.Key(c.key, true);  // held: what was removed stays off while it is held
    RunTicks(1);
    host.Key(c.key, false);
    if (!c.leaves) {
      EXPECT_EQ(game_state, state_demo);
      continue;
    }
    EXPECT_EQ(game_state, state_menu);
    EXPECT_EQ(prev_state, state_demo);
    EXPECT_EQ(intro_timer, 50);
    EXPECT_EQ(in_space, 0);
    EXPECT_EQ(screen_timer, 2999);
    EXPECT_FALSE(Has(form().DXInput1, input_button1));
    EXPECT_FALSE(Has(form().DXInput2, input_button1));
    EXPECT_FALSE(Has(form().DXInput3, input_button2));
    EXPECT_FALSE(RootSprite->ChildCount() == 0) << "the sprites stay until the next screen's set-up";
  }
}

TEST_F(EquipSpaceBar, ASpaceBarStillHeldSelectsOnTheMenuAfterTheOverlay) {
  Enter(3000);
  choice_pos = 4;  // the score table
  menu_idle = 10;
  host.Key(kSpace, true);
  RunTicks(1);
  ASSERT_EQ(game_state, state_menu);
  EXPECT_FALSE(Has(form().DXInput1, input_button1));
  EXPECT_TRUE(Has(form().DXInput3, input_button1)) << "the select state is not removed";
  // Leaving the demo set intro_timer to 50. These ticks use it up while the held key does nothing;
  // the 51st lets the menu select entry 4.
  RunTicks(50);
  ASSERT_EQ(game_state, state_menu);
  RunTicks(1);
  EXPECT_EQ(game_state, state_scores);
  host.Key(kSpace, false);
}

TEST_F(EquipScreen, TheTimeOutComesExactlyWhenTheClockReachesZero) {
  for (int32_t entry : {2, 1, 0}) {
    SCOPED_TRACE(entry);
    Enter(entry);
    int ticks = 0;
    while (game_state == state_demo && ticks < 10) {
      RunTicks(1);
      ++ticks;
    }
    // The clock drops first and is compared afterwards, and a value below zero ends the demo too:
    // from 2 it takes two ticks to reach 0, from 1 it takes one, and from 0 it also takes one and
    // stops at -1.
    EXPECT_EQ(ticks, entry > 1 ? entry : 1);
    EXPECT_EQ(screen_timer, entry > 1 ? 0 : entry - 1);
  }
}

TEST_F(EquipScreen, OnlyTheShieldRunsDownWhileNothingIsDrawn) {
  Enter(3050);
  player1.shield_time = 5;
  player2.shield_time = 3;
  player1.pierce_time = 5;
  scroll_pos = 1000;
  two_players = 1;
  const int frames = host.frames_presented;
  form().DXDraw.FinalizeDisplay();
  Tap(kEscape);
  form().Game_demo();
  EXPECT_EQ(player1.shield_time, 4);
  EXPECT_EQ(player2.shield_time, 2);
  EXPECT_EQ(player1.pierce_time, 5);
  EXPECT_EQ(screen_timer, 3050);
  EXPECT_EQ(scroll_pos, 1000);
  EXPECT_EQ(fire_count1, 0);
  EXPECT_EQ(two_players, 1);
  EXPECT_EQ(host.frames_presented, frames);
  EXPECT_EQ(game_state, state_demo) << "nothing is read";

  form().DXDraw.InitializeDisplay();
  form().Game_demo();
  EXPECT_EQ(game_state, state_menu) << "the press counts on the next drawn tick";
  // The tick that leaves is still a full step: the clock loses 1, the scroll 2, and both counters
  // gain 2. The shields have now dropped twice, the pierce time once.
  EXPECT_EQ(player1.shield_time, 3);
  EXPECT_EQ(player2.shield_time, 1);
  EXPECT_EQ(player1.pierce_time, 4);
  EXPECT_EQ(screen_timer, 3049);
  EXPECT_EQ(scroll_pos, 998);
  EXPECT_EQ(fire_count1, 2);
  EXPECT_EQ(bomb_count1, 2);
  EXPECT_EQ(two_players, 0);
}

TEST_F(EquipScreen, InSpaceStarsOnTheClockAndTheFooterShowsOnEarthTheWaterCoversIt) {
  std::set<std::shared_ptr<tstar>> seen;  // kept alive, so no address comes round again
  auto new_stars = [&] {
    size_t n = 0;
    for (const auto& s : All<tstar>()) n += seen.insert(s).second;
    return n;
  };
  for (uint8_t d : {0, 1}) {
    SCOPED_TRACE(int(d));
    detail = d;
    Enter(3090);
    scroll_pos = 1001;  // out of step with the clock, so stars on the scroll would come on other ticks
    for (int tick = 0; tick < 8; ++tick) {
      RunTicks(1);
      // The clock has already dropped when it is tested. It runs from 3089 to 3082 here, so detail
      // 0 gives one star at 3084 (a multiple of 6) and detail 1 gives one at 3085 (a multiple of
      // 5).
      EXPECT_EQ(new_stars(), screen_timer % (6 - d) == 0 ? 1u : 0u) << screen_timer;
    }
    EXPECT_TRUE(screens_test::Shows(host.frame, choose_list->Items[24], 300, 540));
  }
  SaveFrame("equip_space");
  Enter(3090, 0);
  RunTicks(8);
  EXPECT_EQ(new_stars(), 0u);
  EXPECT_FALSE(screens_test::Shows(host.frame, choose_list->Items[24], 300, 540));
  SaveFrame("equip_earth");
}

TEST_F(EquipScreen, OnEarthTheBackLayerFollowsTheClockAndTheFrontLayerTheScroll) {
  Enter(3050, 0);
  RunTicks(1);
  RootSprite->FreeChildren();  // the frame without the ship and its shots
  scroll_pos = 5000;          // far from the clock, so a layer on the wrong one shows
  // Column 0 of its own: one tile in row 41 of the back layer, nothing of the front layer.
  for (int r = 0; r < 250; ++r) back_map.at(0, r) = front_map.at(0, r) = 0;
  back_map.at(0, 41) = 1;
  tick_count = 1006;
  RunTicks(1);
  ASSERT_EQ(screen_timer, 3048);
  ASSERT_EQ(tick_count, 1007);
  const std::vector<uint16_t> frame = host.frame;
  EXPECT_TRUE(screens_test::Shows(frame, back_list->Items[0], 0, 80 * 41 - 3048));
  // Below it the water: 1007 mod 80 = 47 pixels down, frame 1007 div 8 mod 8 = 5.
  EXPECT_TRUE(screens_test::Shows(frame, gwater_list->Items[0], 0, 80 * 5 + 47, 5));
  // Rebuilds the expected picture in drawing order, since later layers cover earlier ones: the
  // footer, the water over it, the back layer, the texts, then the front layer. The front layer
  // moves at 1.2 times the scroll, which the tick took from 5000 to 4998.
  platform::TDirectDrawSurface& b = form().DXDraw.BackBuffer();
  b.FillSurface(0);
  choose_list->Items[24].DrawPattern(b, 300, 540, 0);
  draw_water(form());
  form().draw_tiles(0, -3048);
  form().DXPutString3m(150, demo_caption);
  form().DXPutString2m(50, "demo");
  form().draw_tiles2(0, -4998 * 1.2L);
  EXPECT_TRUE(std::equal(frame.begin(), frame.end(), b.Pixels()));
}

TEST_F(EquipEffects, NoWeatherInTheLast200Ticks) {
  ASSERT_TRUE(use3d);
  detail = 2;  // a chance of 1 in 60
  for (int32_t entry : {202, 201}) {
    SCOPED_TRACE(entry);
    Enter(entry, 0);
    RootSprite->FreeChildren();
    particles->expire_all();
    particles->update_all();
    int32_t kind = 0;
    // The seed makes the 1 in 60 chance hit on the first draw, so a tick that tries for weather
    // must emit a particle. Entry 202 runs at clock 201 and emits one; entry 201 runs at 200 and
    // must stay empty.
    platform::RandSeed = test::rng::FindSeed([&](uint32_t& s) {
      if (test::rng::Draw(s, 60) != 0) return false;
      test::rng::Draw(s, 700);
      test::rng::Draw(s, 2);
      kind = test::rng::Draw(s, 7);
      return true;
    });
    form().Game_demo();
    const std::vector<TParticle> got = Particles();
    if (entry == 202) {
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0].kind, particle_cloud + kind);
    } else {
      EXPECT_TRUE(got.empty());
    }
  }
}

}  // namespace
