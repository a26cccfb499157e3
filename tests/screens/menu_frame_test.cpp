#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "menu_intro_fixture.h"
#include "platform/random.h"

using namespace menu_test;
using platform::RandomBelow;

namespace {

constexpr int kEntryY[8] = {150, 200, 250, 300, 350, 400, 450, 500};
constexpr int kSelected[8] = {34, 35, 37, 39, 38, 36, 52, 40};
constexpr int kNormal[8] = {41, 42, 44, 46, 45, 43, 53, 47};

class MenuFrame : public MenuIntroFixture {
 protected:
  void SetUp() override {
    MenuIntroFixture::SetUp();
    intro_timer = 0;
  }
  // One menu tick from a fixed scroll position, without the clock moving, so it can be redone.
  std::vector<uint16_t> TickAt(int32_t scroll) {
    scroll_pos = scroll;
    menu_idle = 1;
    form().Game_menu();
    return host.frame;
  }
};

TEST_F(MenuFrame, LogoAndEntriesBobTogether) {
  struct Case {
    int32_t scroll;  // after the tick's step
    int bob;
  };
  // Sine of 64 / 256 of a turn is 1, of 32 about 0.707.
  const Case cases[] = {{64, 10}, {192, -10}, {128, 0}, {32, 7}, {19200, 0}, {-64, -10}};
  for (int32_t selected : {0, 5, 7}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " entry " << selected);
      choice_pos = selected;
      const std::vector<uint16_t> frame = TickAt(c.scroll + 2);
      EXPECT_TRUE(Shows(frame, menu_list->Items[2], 220, c.bob));
      EXPECT_FALSE(Shows(frame, menu_list->Items[2], 220, c.bob + 1));
      for (int i = 0; i < 8; ++i) {
        const int want = i == selected ? kSelected[i] : kNormal[i];
        const int other = i == selected ? kNormal[i] : kSelected[i];
        EXPECT_TRUE(Shows(frame, menu_list->Items[want], 300, kEntryY[i] + c.bob)) << "entry " << i;
        EXPECT_FALSE(Shows(frame, menu_list->Items[other], 300, kEntryY[i] + c.bob)) << "entry " << i;
        EXPECT_FALSE(Shows(frame, menu_list->Items[want], 300, kEntryY[i] + c.bob - 1)) << "entry " << i;
      }
      // The footer stays put; the last entry covers its top unless it bobs up out of the way.
      if (c.bob == -10) {
        EXPECT_TRUE(Shows(frame, choose_list->Items[24], 300, 540));
      }
    }
  }
  choice_pos = 3;
  TickAt(66);
  SaveFrame("menu_options_selected");
}

TEST_F(MenuFrame, TheWholeFrameComesFromTheTicksPicturesOnly) {
  // Two ticks at the same scroll and clock draw the same frame whatever the frame before held.
  choice_pos = 1;
  const std::vector<uint16_t> a = TickAt(1000);
  form().DXDraw.BackBuffer().FillSurface(0xFFFF);
  EXPECT_EQ(TickAt(1000), a);
  EXPECT_NE(TickAt(1100), a) << "the tile layers scroll";
}

class MenuDebug : public MenuFrame {
  std::string Settings() override { return "ShowFps=1\nDetail=1\n"; }
};

TEST_F(MenuDebug, ShowFpsAddsTheDebugTexts) {
  ASSERT_TRUE(show_fps);
  show_fps = false;
  const std::vector<uint16_t> plain = TickAt(3000);
  show_fps = true;
  const std::vector<uint16_t> with = TickAt(3000);
  // The plain frame with the texts drawn over it by the game's own text routine.
  std::copy(plain.begin(), plain.end(), form().DXDraw.BackBuffer().Pixels());
  form().DXPutString(200, 0, "fps " + std::to_string(form().DXTimer.FramesPerSecond()));
  form().DXPutString(200, 10, "detail 1");
  form().DXPutString(0, 20, "hardware off");
  EXPECT_EQ(with, BackBuffer());
  EXPECT_NE(with, plain);
}

class MenuClouds : public MenuFrame {
  std::string Settings() override { return "Use3d=1\nDetail=1\nShowFps=1\n"; }  // 1 in 80
};

std::vector<TParticle> Particles() {
  std::vector<TParticle> out;
  for (TParticle* p = particles->head; p; p = p->next) out.push_back(*p);
  return out;
}

TEST_F(MenuClouds, OneCloudTryInSpaceAsOnEarth) {
  ASSERT_TRUE(use3d);
  // A seed from which two tries in a row would both emit: the menu makes only the first.
  uint32_t seed = 0;
  int32_t x = 0, vy = 0, kind = 0;
  for (;; ++seed) {
    platform::RandSeed = seed;
    if (RandomBelow(80) != 0) continue;
    x = RandomBelow(700);
    vy = 2 + RandomBelow(2);
    kind = particle_cloud + RandomBelow(7);
    RandomBelow(5);
    if (RandomBelow(80) == 0) break;
  }
  for (uint8_t space : {1, 0}) {
    SCOPED_TRACE(int(space));
    in_space = space;
    particles->expire_all();
    particles->update_all();
    platform::RandSeed = seed;
    TickAt(500);
    const std::vector<TParticle> got = Particles();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, kind);
    EXPECT_EQ(got[0].x, x);
    EXPECT_EQ(got[0].vx, 0);
    EXPECT_EQ(got[0].vy, vy);
    EXPECT_EQ(got[0].y, -100 + vy + 2) << "moved once by the frame's effects pass";
  }
}

TEST_F(MenuClouds, WithEffectsTheDebugTextSaysHardwareOn) {
  platform::RandSeed = 1;
  ASSERT_NE(RandomBelow(80), 0) << "no cloud from this seed";
  particles->expire_all();
  particles->update_all();
  show_fps = false;
  platform::RandSeed = 1;
  const std::vector<uint16_t> plain = TickAt(3000);
  show_fps = true;
  platform::RandSeed = 1;
  const std::vector<uint16_t> with = TickAt(3000);
  std::copy(plain.begin(), plain.end(), form().DXDraw.BackBuffer().Pixels());
  form().DXPutString(200, 0, "fps " + std::to_string(form().DXTimer.FramesPerSecond()));
  form().DXPutString(200, 10, "detail 1");
  form().DXPutString(200, 20, "hardware on");
  EXPECT_EQ(with, BackBuffer());
  SaveFrame("menu_debug_texts");
}

}  // namespace
