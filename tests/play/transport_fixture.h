// The game started headless for bonus level 3: the mission choice starts the level in a new game
// as a player would, and helpers place ships on the triggers, find sprites and count sounds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "platform/sprite_engine.h"
#include "play/bonus3_sprites.h"
#include "play/ship.h"
#include "random_script.h"

namespace transport_test {

constexpr uint8_t kEnter = 13, kEscape = 27, kPause = 'P', kUp = 38;

class Bonus3 : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }

  // A new game whose mission choice offers bonus level 3 (5 space missions: 5 mod 3 = 2) and
  // starts it on Enter, on an empty field. Without the overlay the level begins as the overlay
  // would leave it.
  void Start(uint8_t two = 0, bool overlay = false) {
    RootSprite->FreeChildren();
    two_players = two;
    form().Game_Start();
    space_area = 5;
    earth_area = 2;
    level_no = 5;
    in_space = 1;
    bonus_offer = 1;
    choice_pos = 2;
    game_state = state_choose;
    intro_timer = 0;
    host.Key(kEnter, true);
    host.Key(kEnter, false);
    form().Game_choose();
    ASSERT_EQ(game_state, state_bonus3);
    if (!overlay) {
      intro_timer = 0;
      screen_timer -= 150;
    }
  }

  // The sprites of class T under the root, in creation order.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(s);
    return out;
  }
  // The first sprite of class T, held so that it stays readable after the engine frees it.
  template <class T>
  static std::shared_ptr<T> Keep() {
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto s = std::dynamic_pointer_cast<T>(RootSprite->ChildRef(i))) return s;
    return nullptr;
  }
  static tbutton* Trigger(uint8_t kind) {
    for (tbutton* b : All<tbutton>())
      if (b->kind == kind) return b;
    return nullptr;
  }

  // Puts a sprite's box centre on another's box centre.
  static void CentreOn(platform::TSprite& s, const platform::TSprite& on) {
    s.X = on.X + on.Width / 2.0 - s.Width / 2.0;
    s.Y = on.Y + on.Height / 2.0 - s.Height / 2.0;
  }

  // How often sound `index` has been played so far.
  int Plays(int index) {
    form().play_wav(index, 0);
    const int handle = host.audio.plays.back().handle;
    host.audio.plays.pop_back();
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == handle;
    return n;
  }

  // The back buffer as a frame the picture probe can read.
  std::vector<uint16_t> BackBuffer() {
    const uint16_t* p = form().DXDraw.Surface().Pixels();
    return std::vector<uint16_t>(p, p + 800 * 600);
  }
};

}  // namespace transport_test
