/*
 * Tests the tick on which the overlay's countdown, intro_timer, reaches zero and the coming screen
 * named by game_state is prepared. That one tick resets the scroll position, forgets a rejected
 * code, picks the fireworks and starts the music, each under its own condition. The tests
 * therefore run up to the tick before, check that nothing has happened yet, and then take the last
 * one. The final two tests call the drawing methods directly, to cover a missing display and the
 * plain backgrounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/effects.h"
#include "frame/particles.h"
#include "menu_intro_fixture.h"
#include "play/level_files.h"
#include "play/level_frame.h"
#include "platform/random.h"

using namespace menu_test;

namespace {

// Starts each test with the start-up overlay finished, so that a test can set its own countdown
// without the first one interfering.
class IntroEnd : public MenuIntroFixture {
 protected:
  void SetUp() override {
    MenuIntroFixture::SetUp();
    RunTicks(30);  // the start-up overlay, with the menu's music
    ASSERT_EQ(intro_timer, 0);
  }
};

TEST_F(IntroEnd, ScrollRestartsOnlyBeforeALevel) {
  for (uint8_t coming : {state_level, state_bonus1, state_bonus2, state_store, state_menu, state_choose,
                         state_name_entry, state_finish, state_game_over}) {
    SCOPED_TRACE(int(coming));
    game_state = coming;
    intro_timer = 3;
    scroll_pos = 1000;
    RunTicks(2);
    EXPECT_EQ(scroll_pos, 996);
    RunTicks(1);
    EXPECT_EQ(intro_timer, 0);
    // Every tick scrolls by two, so 1000 becomes 996 and then 994. Only a level replaces that with
    // its starting position.
    EXPECT_EQ(scroll_pos, coming == state_level ? 19200 : 994);
    EXPECT_EQ(game_state, coming);
  }
}

TEST_F(IntroEnd, RejectedCodeIsForgottenOnTheLastTick) {
  game_state = state_menu;
  code_text = "wrong";
  intro_timer = 50;
  RunTicks(49);
  EXPECT_EQ(code_text, "wrong");
  RunTicks(1);
  EXPECT_EQ(code_text, "");
  // Before any screen, and only that text.
  for (const char* code : {"wrong", "abcdef   ", "wrong "}) {
    game_state = state_options;
    code_text = code;
    intro_timer = 1;
    RunTicks(1);
    EXPECT_EQ(code_text, std::string(code) == "wrong" ? "" : code);
  }
}

TEST_F(IntroEnd, FireworksArePreparedBeforeTheFinishOnly) {
  for (uint32_t seed : {0u, 1u, 77u, 123456u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(seed);
    game_state = state_finish;
    burst_x = 0;
    firework_kind = 0;
    intro_timer = 2;
    RunTicks(1);
    EXPECT_EQ(burst_x, 0);
    EXPECT_EQ(firework_kind, 0);
    // The seed is set twice, once to work out the value and once for the tick itself. This holds
    // only as long as the choice, 39 to 45, is the first random draw of that tick.
    platform::RandSeed = seed;
    const int expected = 39 + platform::RandomBelow(7);
    platform::RandSeed = seed;
    RunTicks(1);
    EXPECT_EQ(burst_x, 400);
    EXPECT_EQ(firework_kind, expected);
  }
  game_state = state_choose;
  // Values the preparation would not produce, so any write would show.
  burst_x = 5;
  firework_kind = 9;
  intro_timer = 1;
  RunTicks(1);
  EXPECT_EQ(burst_x, 5);
  EXPECT_EQ(firework_kind, 9);
}

TEST_F(IntroEnd, LastTickStartsTheComingScreensMusic) {
  struct Case {
    const char* what;
    // space is the in_space flag; space_n and earth_n are both set, so the flag has to select the
    // right one.
    uint8_t coming, space, space_n, earth_n;
    const char* track;
  };
  // The order matters: the options case expects the track left by the game over case before it.
  const Case cases[] = {
      {"space mission 3", state_level, 1, 3, 0, "07_Dravost.mp3"},
      {"earth mission 2", state_level, 0, 5, 2, "05_Dravost.mp3"},
      {"store", state_store, 1, 3, 2, "02_Dravost.mp3"},
      {"bonus level 2", state_bonus2, 1, 3, 2, "03_Dravost.mp3"},
      {"game over", state_game_over, 1, 3, 2, "08_Dravost.mp3"},
      {"options keep the track", state_options, 1, 3, 2, "08_Dravost.mp3"},
      {"name entry", state_name_entry, 1, 3, 2, "01_Dravost.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = c.coming;
    in_space = c.space;
    space_area = c.space_n;
    earth_area = c.earth_n;
    intro_timer = 3;
    host.audio.StopMusic();  // so that the start shows even where the track stays
    const size_t opened = host.audio.music_opened.size();
    const std::string before = LastTrack();
    RunTicks(2);
    EXPECT_FALSE(host.audio.music_playing);
    EXPECT_EQ(host.audio.music_opened.size(), opened);
    RunTicks(1);
    EXPECT_TRUE(host.audio.music_playing);
    EXPECT_EQ(LastTrack(), c.track);
    // A track that is already the current one starts again without being opened a second time.
    EXPECT_EQ(host.audio.music_opened.size(), opened + (before == c.track ? 0 : 1));
  }
}

TEST_F(IntroEnd, ComingScreensTimeRunsDownDuringTheOverlay) {
  game_state = state_tally;
  screen_timer = 850;
  intro_timer = 100;
  RunTicks(100);
  // The overlay takes one from the timer each tick, so 100 ticks turn 850 into 750.
  EXPECT_EQ(screen_timer, 750);
}

TEST_F(IntroEnd, NotReadyDisplayStillCountsAndEnds) {
  // From here on nothing can be presented, but the countdown, the scrolling and the last tick's
  // preparations must go on, or the game would hang in the overlay.
  form().DXDraw.FinalizeDisplay();
  const int frames = host.frames_presented;
  game_state = state_level;
  in_space = 1;
  space_area = 1;
  scroll_pos = 500;
  screen_timer = 10;
  intro_timer = 2;
  form().intro();
  EXPECT_EQ(intro_timer, 1);
  EXPECT_EQ(scroll_pos, 498);
  form().intro();
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(scroll_pos, 19200);
  EXPECT_EQ(screen_timer, 8);
  EXPECT_EQ(LastTrack(), "07_Dravost.mp3");
  EXPECT_EQ(host.frames_presented, frames);

  // The plain backgrounds count the screen's time down with or without a display.
  for (uint8_t kind : {0, 2}) form().draw_hintergrund(kind);
  EXPECT_EQ(screen_timer, 6);
  EXPECT_EQ(host.frames_presented, frames);
}

TEST_F(IntroEnd, BackgroundKinds) {
  platform::TDirectDrawSurface& bb = form().DXDraw.BackBuffer();
  // White first, so that a pixel the background fails to paint stands out.
  bb.FillSurface(0xFFFF);
  screen_timer = 7;
  form().draw_hintergrund(0);
  EXPECT_EQ(screen_timer, 6);
  EXPECT_EQ(BackBuffer(), std::vector<uint16_t>(800 * 600, 0));

  // Kind 2: the water under both tile layers, the front one moving 1.2 times as fast.
  for (int32_t scroll : {19200, 1234, 7}) {
    SCOPED_TRACE(scroll);
    scroll_pos = scroll;
    // Changes along with the scroll position, so the water is compared at different stages of its
    // movement.
    tick_count = 1000 + scroll;
    bb.FillSurface(0xFFFF);
    form().draw_hintergrund(2);
    const std::vector<uint16_t> got = BackBuffer();
    bb.FillSurface(0);
    draw_water(form());
    form().draw_tiles(0, -scroll);
    // The factor is a long double, so that the position is rounded as in the game; 1234 gives
    // -1480.8.
    form().draw_tiles2(0, -static_cast<long double>(scroll) * 1.2L);
    EXPECT_EQ(got, BackBuffer());
  }
  // Without tiles only the water shows: at tick 1007 its grid stands 47 pixels down, column 0
  // at frame 1007 div 8 mod 8 = 5 and column 1 a tick ahead, at frame 6.
  back_map = {};
  front_map = {};
  tick_count = 1007;
  form().draw_hintergrund(2);
  EXPECT_TRUE(Shows(BackBuffer(), gwater_list->Items[0], 0, 47, 5));
  EXPECT_TRUE(Shows(BackBuffer(), gwater_list->Items[0], 80, 47, 6));
  // Both columns would match if they moved in step, so the neighbouring frame has to be ruled out.
  EXPECT_FALSE(Shows(BackBuffer(), gwater_list->Items[0], 80, 47, 5));
}

}  // namespace
