// The game started headless for the menu and the overlay: music on (so the host records the
// tracks), and both players' keys apart from the menu keys, so that each input component can be
// pressed alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "picture_probe.h"
#include "platform/picture_list.h"

namespace menu_test {

// The menu's arrows and Enter; player 1 on I K J (and the default arrows left and right), player 2
// on W S F and A for left.
constexpr uint8_t kUp = 38, kDown = 40, kLeft = 37, kEnter = 13, kSpace = 32;
constexpr uint8_t kP1Up = 'I', kP1Down = 'K', kP1Fire = 'J';
constexpr uint8_t kP2Up = 'W', kP2Down = 'S', kP2Fire = 'F', kP2Left = 'A';

class MenuIntroFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData("[DRAVOST]\nMusic=0\n" + Settings() +
                "[USER INPUT]\nLEFT2=65\nUP1=73\nDOWN1=75\nFIRE11=74\nUP2=87\nDOWN2=83\nFIRE21=70\n");
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }
  // Lines of the settings file's DRAVOST section.
  virtual std::string Settings() { return ""; }

  // A key pressed and released again before the next tick's poll.
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    host.Key(vk, false);
  }
  // How often sound effect `item` has been played.
  int Plays(int item) const {
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == item;
    return n;
  }
  // The file name of the music track opened last, or "" when none was.
  std::string LastTrack() const {
    if (host.audio.music_opened.empty()) return "";
    const std::string& p = host.audio.music_opened.back();
    return p.substr(p.find_last_of("/\\") + 1);
  }
  // The back buffer's pixels, for comparing with the presented frame.
  std::vector<uint16_t> BackBuffer() {
    const uint16_t* px = form().DXDraw.BackBuffer().Pixels();
    return std::vector<uint16_t>(px, px + 800 * 600);
  }
};

using screens_test::Shows;

}  // namespace menu_test
