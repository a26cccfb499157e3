// The game started headless for the game-over and code screens: player 1 fires with K, player 2
// with F, and helpers that put the game into either screen, count sounds and read texts off the
// presented frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "picture_probe.h"

namespace code_test {

constexpr uint8_t kEnter = 13, kEscape = 27, kSpace = 32, kBack = 8, kDelete = 46, kShift = 16;
constexpr uint8_t kP1Fire = 'K', kP2Fire = 'F';

// What a lost game leaves for the game-over screen.
struct LostGame {
  uint8_t two_players, space_area, earth_area, in_space, rank1, rank2 = 0;
};

class CodeScreensFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData("[DRAVOST]\n" + Settings() + "[USER INPUT]\nFIRE11=75\nFIRE21=70\n");
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    form().Game_Start();
    intro_timer = 0;
  }
  // Lines of the settings file's DRAVOST section.
  virtual std::string Settings() { return ""; }

  // The game-over screen as a level leaves it, with the players out and the field empty.
  void EnterGameOver(const LostGame& g) {
    form().Game_Start();
    two_players = g.two_players;
    space_area = g.space_area;
    earth_area = g.earth_area;
    in_space = g.in_space;
    player1.rank = g.rank1;
    player2.rank = g.rank2;
    player1.dead = 1;
    player2.dead = 1;
    RootSprite->FreeChildren();
    screen_timer = 5000;
    intro_timer = 0;
    game_state = state_game_over;
  }

  // The code screen as the menu opens it.
  void EnterCodeScreen() {
    screen_timer = 4000;
    cursor_pos = 1;
    code_text = std::string(9, ' ');
    last_key = 43;
    intro_timer = 0;
    game_state = state_code;
  }

  // How often sound effect `item` has been played.
  int Plays(int item) const {
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == item;
    return n;
  }

  // Whether the last frame shows `text` as DXPutString3m (40-pixel font, centred) or
  // DXPutString2m (80-pixel font) draws it at y.
  bool ShowsMiddle(int y, const std::string& text) const {
    const int len = static_cast<int>(text.size());
    return ShowsGlyphs(sprtext3_list, 40, (700 - 40 * len) / 2 + 10, y, text);
  }
  bool ShowsBig(int y, const std::string& text) const {
    const int len = static_cast<int>(text.size());
    return ShowsGlyphs(sprtext2_list, 80, (700 - 80 * len) / 2 - 20, y, text);
  }

  // Whether rows top..bottom - 1 of the last frame are black from x 0 to 799.
  bool BlackRows(int top, int bottom) const {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 800; ++x)
        if (host.frame[size_t(y) * 800 + size_t(x)] != 0) return false;
    return true;
  }

 private:
  bool ShowsGlyphs(platform::TDXImageList* font, int advance, int origin, int y, const std::string& text) const {
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == ' ') continue;
      const int glyph = c >= 'a' ? c - 'a' + 10 : c - '0';
      if (!screens_test::Shows(host.frame, font->Items[glyph], origin + advance * int(i + 1), y)) return false;
    }
    return true;
  }
};

}  // namespace code_test
