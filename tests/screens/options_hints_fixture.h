// The game started headless for the options screen and the hint pages: both players on key sets
// of their own, apart from the menu keys, so that each input component can be pressed alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"

namespace options_hints_test {

// The menu keys: arrows, Enter, Escape.
constexpr uint8_t kUp = 38, kDown = 40, kLeft = 37, kRight = 39, kEnter = 13, kEscape = 27;
// Key set 1 (player 1 at start-up): I K J L, fire H. Key set 2 (player 2): W S A D, fire F.
constexpr uint8_t kP1Up = 'I', kP1Down = 'K', kP1Left = 'J', kP1Right = 'L', kP1Fire = 'H';
constexpr uint8_t kP2Up = 'W', kP2Down = 'S', kP2Left = 'A', kP2Right = 'D', kP2Fire = 'F';

class OptionsHintsFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData("[DRAVOST]\n" + Settings() +
                "[USER INPUT]\nUP1=73\nDOWN1=75\nLEFT1=74\nRIGHT1=76\nFIRE11=72\n"
                "UP2=87\nDOWN2=83\nLEFT2=65\nRIGHT2=68\nFIRE21=70\n");
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    intro_timer = 0;  // past the start-up overlay
  }
  // Lines of the settings file's DRAVOST section.
  virtual std::string Settings() { return ""; }

  // A key pressed and released again before the next tick's poll.
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    host.Key(vk, false);
  }
  void TapAndTick(std::initializer_list<uint8_t> keys) {
    for (uint8_t k : keys) Tap(k);
    RunTicks(1);
  }
  // How often sound effect `item` has been played.
  int Plays(int item) const {
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == item;
    return n;
  }
  bool NoStates() {
    return form().DXInput1.States().none() && form().DXInput2.States().none() && form().DXInput3.States().none();
  }
  std::vector<uint16_t> BackBuffer() {
    const uint16_t* px = form().DXDraw.BackBuffer().Pixels();
    return std::vector<uint16_t>(px, px + 800 * 600);
  }
};

}  // namespace options_hints_test
