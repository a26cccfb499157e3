#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "options_hints_fixture.h"
#include "picture_probe.h"

using namespace options_hints_test;

namespace {

// Heights at rest, before the bob is added. The marker moves in even steps of 60 instead, so on
// row 4 it rests at 430 while its label is at 440.
constexpr int kLabelY[6] = {190, 250, 310, 370, 440, 500};
const char* const kLabels[6] = {"detail", "difficulty", "player1 input", "player2 input", "sound fx volume",
                                "back to main"};
// The first index is the row, detail or difficulty, and the second the value stored in the global.
const char* const kValueLabels[2][3] = {{"low", "medium", "high"}, {"easy", "medium", "hard"}};
// Indexed by a player's input_device; the entries are places in menu_list.
constexpr int kDevicePicture[3] = {56, 57, 54};

// A scroll position with the pixels it adds to the heights on the screen. The offset is 10 times
// the sine: scroll 32 gives 7.07, so 7, and scroll 192 gives -10.
struct Bob {
  int32_t scroll;  // after the tick's step
  int b;
};
// Sine of 64 / 256 of a turn is 1, of 32 about 0.707.
constexpr Bob kBobs[] = {{64, 10}, {192, -10}, {128, 0}, {32, 7}};

class OptionsFrame : public OptionsHintsFixture {
 protected:
  void SetUp() override {
    OptionsHintsFixture::SetUp();
    game_state = state_options;
    screen_timer = 4000;
    cursor_pos = 0;
  }
  // One tick from a fixed scroll position, without the clock moving.
  std::vector<uint16_t> TickAt(int32_t scroll) {
    // The tick takes 2 off scroll_pos before it draws, so starting 2 higher makes it draw at
    // exactly `scroll`.
    scroll_pos = scroll + 2;
    form().Game_options();
    return host.frame;
  }
  // What `draw` alone puts on a black back buffer.
  std::vector<uint16_t> Alone(const std::function<void()>& draw) {
    // On a buffer filled with 0, a pixel that is not 0 must come from `draw`. This overwrites the
    // back buffer, so a frame to be compared has to be a copy, as TickAt returns.
    form().DXDraw.BackBuffer().FillSurface(0);
    draw();
    return BackBuffer();
  }
  std::vector<uint16_t> FrontLayer(int32_t scroll) {
    // The front layer moves 1.2 times as far as the scroll position and in the opposite direction:
    // scroll 64 shifts it by -76.8.
    return Alone([&] { form().draw_tiles2(0, -static_cast<long double>(scroll) * 1.2L); });
  }
  // Whether `frame` shows the cell at (x, y) under the front tile layer `front`: the layer's
  // pixels where it has any, the cell's elsewhere, and at least one of the cell's.
  static bool ShowsUnder(const std::vector<uint16_t>& frame, const std::vector<uint16_t>& front,
                         const platform::TPictureCollectionItem& item, int x, int y, int pattern) {
    const platform::TSurfaceView cell = item.PatternSurface(pattern);
    int own = 0;
    for (int py = 0; py < item.CellHeight(); ++py) {
      for (int px = 0; px < item.CellWidth(); ++px) {
        const int sx = x + px, sy = y + py;
        if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600 || !item.Opaque(pattern, px, py)) continue;
        const size_t i = size_t(sy) * 800 + size_t(sx);
        // A 0 means that the front layer drew nothing here, so the cell itself must be visible.
        if (front[i] != 0) {
          if (frame[i] != front[i]) return false;
        } else {
          if (frame[i] != cell.At(px, py)) return false;
          ++own;
        }
      }
    }
    // A cell that is wholly covered or off the screen has no pixel of its own to show and does not
    // count as shown.
    return own > 0;
  }
  // Whether every pixel the text routine draws for this text shows in `frame`.
  bool ShowsText(const std::vector<uint16_t>& frame, int x, int y, const std::string& text) {
    const std::vector<uint16_t> alone = Alone([&] { form().DXPutString3(x, y, text); });
    int drawn = 0;
    for (size_t i = 0; i < alone.size(); ++i) {
      // Only drawn pixels are compared, so the background between the letters may be anything. A
      // front tile over a letter makes the check fail, which proves that text lies on top.
      if (alone[i] == 0) continue;
      if (frame[i] != alone[i]) return false;
      ++drawn;
    }
    return drawn > 0;
  }
};

TEST_F(OptionsFrame, MarkerLogoAndLabelsBobUnderAndOverTheFrontLayer) {
  for (const Bob& c : kBobs) {
    for (int32_t row = 0; row < 6; ++row) {
      SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " row " << row);
      cursor_pos = row;
      anim_frame = uint8_t(row + 1);
      const std::vector<uint16_t> frame = TickAt(c.scroll);
      const std::vector<uint16_t> front = FrontLayer(c.scroll);
      const platform::TPictureCollectionItem& marker = menu_list->Items[0];
      const int y = 190 + 60 * row + c.b;
      EXPECT_TRUE(ShowsUnder(frame, front, marker, 0, y, anim_frame));
      // The same cell one pixel lower must not match, which pins the height exactly.
      EXPECT_FALSE(ShowsUnder(frame, front, marker, 0, y + 1, anim_frame));
      EXPECT_FALSE(ShowsUnder(frame, front, marker, 0, y, anim_frame + 1)) << "the marker animates";
      EXPECT_TRUE(ShowsUnder(frame, front, menu_list->Items[2], 220, 10 + c.b, 0));
      EXPECT_FALSE(ShowsUnder(frame, front, menu_list->Items[2], 220, 11 + c.b, 0));
      if (row != 0) continue;
      for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(ShowsText(frame, 40, kLabelY[i] + c.b, kLabels[i])) << kLabels[i];
        EXPECT_FALSE(ShowsText(frame, 40, kLabelY[i] + c.b - 1, kLabels[i])) << kLabels[i];
      }
    }
  }
}

TEST_F(OptionsFrame, ValuesShowTheirLabelsAndDevicePictures) {
  for (const Bob& c : {kBobs[0], kBobs[1]}) {
    for (uint8_t v = 0; v < 3; ++v) {
      SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " value " << int(v));
      detail = v;
      // The shifts by 1 and 2 keep neighbouring rows apart: with v = 1 detail is 1, difficulty 2,
      // and the devices are 1 and 0. A row that showed its neighbour's value would fail.
      difficulty = uint8_t((v + 1) % 3);
      player1.input_device = v;
      player2.input_device = uint8_t((v + 2) % 3);
      const std::vector<uint16_t> frame = TickAt(c.scroll);
      // All three choices are looked for, so the stored one must show and the other two must not.
      for (uint8_t other = 0; other < 3; ++other) {
        EXPECT_EQ(ShowsText(frame, 460, 190 + c.b, kValueLabels[0][other]), other == detail) << int(other);
        EXPECT_EQ(ShowsText(frame, 460, 250 + c.b, kValueLabels[1][other]), other == difficulty) << int(other);
        const platform::TPictureCollectionItem& pic = menu_list->Items[size_t(kDevicePicture[other])];
        EXPECT_EQ(screens_test::Shows(frame, pic, 630, 305 + c.b), other == player1.input_device) << int(other);
        EXPECT_EQ(screens_test::Shows(frame, pic, 630, 370 + c.b), other == player2.input_device) << int(other);
      }
    }
  }
  cursor_pos = 2;
  detail = 2;
  difficulty = 1;
  player1.input_device = device_joystick;
  player2.input_device = device_keys1;
  fx_volume = 7;
  TickAt(32);
  SaveFrame("options_devices");
}

TEST_F(OptionsFrame, TheVolumeBarFillsItsFrameByTheVolume) {
  for (const Bob& c : {kBobs[2], kBobs[0]}) {
    for (uint8_t v : {0, 1, 5, 10}) {
      SCOPED_TRACE(testing::Message() << "bob " << c.b << " volume " << int(v));
      fx_volume = v;
      const std::vector<uint16_t> frame = TickAt(c.scroll);
      // The bar grows 30 pixels a step from x = 60: volume 5 ends at 210 and volume 10 at 360, the
      // edge of the scanned area. Volume 0 ends at 60, left of the scan, so no bar pixel is
      // expected.
      const int top = 484 + c.b, end = 60 + 30 * v;
      int wrong = 0;
      for (int y = top; y < top + 7; ++y) {
        // The scan takes seven rows: the first and last belong to the frame, and the five between
        // them hold the bar. Wrong pixels are counted, so a bad bar gives one failure and not
        // hundreds.
        for (int x = 80; x < 360; ++x) {
          // The frame's raw colour leaves 0 in 16 bits; the bar is 255.
          const bool bar = y > top && y < top + 6 && x < end;
          wrong += frame[size_t(y) * 800 + size_t(x)] != (bar ? 255 : 0);
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// One whole frame: the volume row selected, medium detail, easy difficulty and half volume shown
// at a scroll whose bob is -10 (3000 is 184 / 256 of a turn). The frame is also saved to look at.
TEST_F(OptionsFrame, TheWholeFrameWithTheVolumeRowSelected) {
  detail = 1;
  difficulty = 0;
  fx_volume = 5;
  cursor_pos = 4;
  anim_frame = 3;
  constexpr int32_t kScroll = 3000;
  constexpr int kBob = -10;
  const std::vector<uint16_t> frame = TickAt(kScroll);
  SaveFrame("options_screen");
  const std::vector<uint16_t> front = FrontLayer(kScroll);
  const platform::TPictureCollectionItem& marker = menu_list->Items[0];
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(ShowsUnder(frame, front, marker, 0, 190 + 60 * row + kBob, 3), row == 4) << "marker at row " << row;
  EXPECT_TRUE(ShowsUnder(frame, front, menu_list->Items[2], 220, 10 + kBob, 0)) << "logo";
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(ShowsText(frame, 40, kLabelY[i] + kBob, kLabels[i])) << kLabels[i];
  EXPECT_TRUE(ShowsText(frame, 460, 190 + kBob, "medium"));
  EXPECT_TRUE(ShowsText(frame, 460, 250 + kBob, "easy"));
  // The bar's inside, 5 pixels high from y 485 + bob, is blue up to x 60 + 30 x 5, black on.
  for (int x = 80; x < 360; ++x)
    ASSERT_EQ(frame[size_t(485 + kBob) * 800 + size_t(x)], x < 210 ? 255 : 0) << "volume bar at x " << x;
}

}  // namespace
