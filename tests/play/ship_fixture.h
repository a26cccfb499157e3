// The game started on the headless host with a mission-like state and fresh player records, so
// that a test can make ships, hold keys and step them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "play/ship.h"
#include "play/shot.h"

namespace shiptest {

// Keys of player 1 and player 2, bound in SetUp.
struct Keys {
  uint8_t up, down, left, right, fire, shield, bomb;
};
constexpr Keys kP1{'W', 'S', 'A', 'D', 'F', 'G', 'H'};
constexpr Keys kP2{'I', 'K', 'J', 'L', 'U', 'O', 'Y'};

class ShipTest : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData(Ini());
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    Bind(form().DXInput1, kP1);
    Bind(form().DXInput2, kP2);
    game_state = state_level;
    two_players = 0;
    difficulty = 0;
    level_no = 1;
    // Off the rockets' and the shield hum's beats unless a test chooses them.
    tick_count = 1;
    scroll_pos = 19001;
    player1 = Fresh();
    player2 = Fresh();
    fire_count1 = fire_count2 = bomb_count1 = bomb_count2 = 0;
  }

  virtual std::string Ini() { return ""; }

  static TPlayerRec Fresh() {
    TPlayerRec p{};
    p.energy = p.max_energy = 240;
    p.fire_delay = 48;
    p.bomb_delay = 90;
    return p;
  }

  static void Bind(platform::TDXInput& in, const Keys& k) {
    in.Keyboard.Enabled = true;
    in.Joystick.Enabled = false;
    in.Keyboard.Assigns = {};
    const std::pair<int, uint8_t> binds[] = {{input_up, k.up},         {input_down, k.down},
                                             {input_left, k.left},     {input_right, k.right},
                                             {input_button1, k.fire},  {input_button2, k.shield},
                                             {input_button3, k.bomb}};
    for (auto [state, vk] : binds) in.Keyboard.Assigns[size_t(state)][0] = vk;
    in.FinalizeInput();
    in.InitializeInput();
  }

  std::shared_ptr<tship> MakeShip(uint8_t player, double x = 320, double y = 450) {
    auto s = platform::NewSprite<tship>(RootSprite);
    s->player = player;
    s->X = x;
    s->Y = y;
    (player == 0 ? ship1 : ship2) = s;
    return s;
  }

  // Releases every key, presses the given ones (a fresh press each) and polls both players.
  void Hold(std::initializer_list<uint8_t> keys) {
    host.keys.ReleaseAll();
    for (uint8_t k : keys) host.Key(k, true);
    Poll();
  }
  void Poll() {
    form().DXInput1.PollInput();
    form().DXInput2.PollInput();
  }

  // The sprites of class T created from child index `first` on, in creation order.
  template <class T>
  std::vector<T*> Created(int first) {
    std::vector<T*> out;
    for (int i = first; i < RootSprite->ChildCount(); ++i)
      if (auto* t = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(t);
    return out;
  }

  // The sound plays recorded since `first`.
  std::vector<platform::TRecordingAudio::Play> PlaysSince(size_t first) {
    return {host.audio.plays.begin() + long(first), host.audio.plays.end()};
  }
  // What play_wav(index, offset) records: the reference for a sound the ship should have made.
  platform::TRecordingAudio::Play Reference(int index, int offset) {
    form().play_wav(index, offset);
    auto p = host.audio.plays.back();
    host.audio.plays.pop_back();
    return p;
  }
  bool SamePlay(const platform::TRecordingAudio::Play& a, const platform::TRecordingAudio::Play& b) {
    return a.handle == b.handle && a.volume == b.volume;
  }
};

}  // namespace shiptest
