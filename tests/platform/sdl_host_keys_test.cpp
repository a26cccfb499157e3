// The SDL host on SDL's dummy video driver, fed the key events of a German keyboard: the key
// state behind GetKeyState (the text-entry screens' reader) and an input component both see the
// letter printed on the key.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/key_state.h"
#include "platform/sdl_host.h"

using namespace platform;

namespace {

class SdlHostKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host = CreateSdlHost();
    SetCurrentHost(host.get());
  }
  void TearDown() override {
    SetCurrentHost(nullptr);
    host.reset();
  }
  void Send(bool down, SDL_Scancode sc, SDL_Keycode label) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = label;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    host->PumpEvents();
  }
  static bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }
  std::unique_ptr<THost> host;
};

}  // namespace

TEST_F(SdlHostKeys, TheKeyLabelledZIsZOnAGermanKeyboard) {
  TDXInput in;
  in.Keyboard.Assigns[isButton1][0] = 'Z';
  in.Keyboard.Assigns[isButton2][0] = 'Y';
  Send(true, SDL_SCANCODE_Y, SDLK_z);  // the key right of T
  EXPECT_TRUE(Down('Z'));
  EXPECT_FALSE(Down('Y'));
  in.PollInput();
  EXPECT_TRUE(in.Has(isButton1));
  EXPECT_FALSE(in.Has(isButton2));

  // Let go after a switch to another layout: the key releases the code it went down with.
  Send(false, SDL_SCANCODE_Y, SDLK_y);
  EXPECT_FALSE(Down('Z'));
  EXPECT_FALSE(Down('Y'));
  in.PollInput();
  EXPECT_FALSE(in.Has(isButton1));
  EXPECT_FALSE(in.Has(isButton2));
}
