// The game started headless for the play demo tests: the demo started as the attract cycle does
// it from a clock seed of the test's choice, with helpers to empty the field, find sprites,
// count sounds and look for the blinking caption.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"
#include "play/ship.h"

namespace demo_test {

using test::rng::Draw;
using test::rng::FindSeed;

// Player 1 steers with W A S D and fires with J, apart from the menu keys of the third component.
constexpr uint8_t kEscape = 27, kEnter = 13, kSpace = 32, kPause = 'P', kP1Left = 'A';

class DemoFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData("[DRAVOST]\nMusic=0\n" + Settings() +
                "[USER INPUT]\nUP1=87\nDOWN1=83\nLEFT1=65\nRIGHT1=68\nFIRE11=74\nFIRE12=75\nSHIELD1=76\n");
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    intro_timer = 0;  // no start-up overlay: the ticks go to the screen
  }
  virtual std::string Settings() { return ""; }

  // The demo as the menu starts it, with the clock giving `clock` to the set-up's reseed.
  void StartDemo(uint32_t clock) {
    host.clock_seed = clock;
    form().demo2_start();
    screen_timer = 3000;
    game_state = state_demo2;
  }
  // A clock seed from which the demo flies in space (1) or over the earth (0).
  static uint32_t ClockFor(uint8_t space) {
    return FindSeed([&](uint32_t& s) { return (Draw(s, 2) == 0) == (space == 1); }, 0x5EED);
  }

  // Leaves only player 1's ship on the field, with no equipment that makes sprites or draws.
  void OnlyTheShip() {
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (RootSprite->ChildAt(i) != ship1.get()) RootSprite->ChildAt(i)->MarkDead();
    form().DXSpriteEngine.Engine.FreeDeadSprites();
    player1.tracers = player1.satellite = player1.drones = player1.drone_left = player1.drone_right = 0;
    player1.bombs = player1.shield_charges = 0;
    swarm_a_left = swarm_b_left = 0;
    spawn_last = -1;  // nothing left to scan
  }

  // The sprites of class T under the root, in creation order.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(s);
    return out;
  }

  // How often sound `item` has been played so far.
  int Plays(int item) const {
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == item;
    return n;
  }

  // Whether the back buffer shows the caption: drawing it again changes no pixel.
  bool CaptionShown() {
    platform::TDirectDrawSurface& back = form().DXDraw.BackBuffer();
    const std::vector<uint16_t> before(back.Pixels(), back.Pixels() + 800 * 600);
    form().DXPutString2m(100, "demo");
    const std::vector<uint16_t> after(back.Pixels(), back.Pixels() + 800 * 600);
    return before == after;
  }

  platform::TDXInput& Menu() { return form().DXInput3; }
  bool MenuHas(int state) { return Menu().Has(platform::TDXInputState(state)); }
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    host.Key(vk, false);
  }
};

}  // namespace demo_test
