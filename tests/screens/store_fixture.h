// The game started headless and put into the store, with key sets of the test's own for both
// players, and helpers to press keys, count sounds and look at the presented frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "picture_probe.h"

namespace store_test {

constexpr uint8_t kUp = 38, kDown = 40, kEnter = 13;
// Player 1: W up, S down, F fire; player 2: I up, K down, J fire.
constexpr uint8_t kP1Up = 'W', kP1Down = 'S', kP1Fire = 'F', kP2Up = 'I', kP2Down = 'K', kP2Fire = 'J';

inline TPlayerRec Player(int32_t credit, uint8_t rank) {
  TPlayerRec p{};
  p.max_energy = p.energy = 240;
  p.credit = credit;
  p.rank = rank;
  p.fire_delay = 48;
  p.bomb_delay = 90;
  return p;
}

class StoreFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData(Ini());
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    Bind(form().DXInput1, kP1Up, kP1Down, kP1Fire);
    Bind(form().DXInput2, kP2Up, kP2Down, kP2Fire);
    // A visit as the tally opens it, on a one-player game.
    player1 = Player(0, 0);
    player2 = Player(0, 0);
    two_players = 0;
    active_player = 1;
    cursor_pos = 0;
    choice_pos = 2;
    prev_state = state_tally;
    game_state = state_store;
    intro_timer = 0;
  }

  virtual std::string Ini() { return ""; }

  static void Bind(platform::TDXInput& in, uint8_t up, uint8_t down, uint8_t fire) {
    in.Keyboard.Assigns = {};
    in.Keyboard.Assigns[input_up][0] = up;
    in.Keyboard.Assigns[input_down][0] = down;
    in.Keyboard.Assigns[input_button1][0] = fire;
    in.Keyboard.Enabled = true;
    in.Joystick.Enabled = false;
  }

  // One tick with these keys going down, released after it.
  void Press(std::initializer_list<uint8_t> keys) {
    for (uint8_t k : keys) host.Key(k, true);
    RunTicks(1);
    for (uint8_t k : keys) host.Key(k, false);
  }
  void Press(uint8_t key) { Press({key}); }

  // How often sound `index` has been played so far.
  int Plays(int index) {
    form().play_wav(index, 0);
    const int handle = host.audio.plays.back().handle;
    host.audio.plays.pop_back();
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == handle;
    return n;
  }

  bool Shows(int store_item, int x, int y, int pattern = 0) {
    return screens_test::Shows(host.frame, store_list->Items[store_item], x, y, pattern);
  }
};

}  // namespace store_test
