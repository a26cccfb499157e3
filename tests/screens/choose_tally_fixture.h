// The game started headless for the mission choice: a spawn file of its own for every mission,
// whose first entry names it, and player keys apart from the menu keys, so that each input
// component can be pressed alone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "play/level_files.h"

namespace screens_test {

// Key codes: the menu's arrows and Enter, player 1's J L K, player 2's A D F.
constexpr uint8_t kLeft = 37, kRight = 39, kEnter = 13, kEscape = 27;
constexpr uint8_t kP1Left = 'J', kP1Right = 'L', kP1Fire = 'K';
constexpr uint8_t kP2Left = 'A', kP2Right = 'D', kP2Fire = 'F';

// The first entry's kind of the spawn file of mission n: 100 + n in space, 200 + n on earth.
inline uint8_t FileMark(uint8_t space, int n) { return uint8_t((space == 1 ? 100 : 200) + n); }

class ScreenFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData("[DRAVOST]\n" + Settings() +
                "[USER INPUT]\nLEFT1=74\nRIGHT1=76\nFIRE11=75\nLEFT2=65\nRIGHT2=68\nFIRE21=70\n");
    for (uint8_t space : {0, 1}) {
      for (int n = 0; n <= 10; ++n) {
        std::vector<uint8_t> bytes(kSpawnTableSize, 0);
        EncodeExtended(1, bytes.data());
        EncodeExtended(1000, bytes.data() + 10);
        bytes[20] = FileMark(space, n);
        const auto p = dir / "level" / ((space == 1 ? "space_monster" : "earth_monster") + std::to_string(n) + ".lev");
        // Replace a link into the shared data; never write through it.
        std::filesystem::create_directories(p.parent_path());
        std::filesystem::remove(p);
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
      }
    }
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    form().Game_Start();
    intro_timer = 0;
  }
  // Lines of the settings file's DRAVOST section.
  virtual std::string Settings() { return ""; }

  // A key pressed and released again before the handler's next poll.
  void Tap(uint8_t vk, void (TForm1::*handler)()) {
    host.Key(vk, true);
    host.Key(vk, false);
    (form().*handler)();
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

  // The sprites of class T under the root, in creation order.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(s);
    return out;
  }
};

class ChooseFixture : public ScreenFixture {
 protected:
  // The mission room with these counters, offer, column and area last chosen, as the previous
  // tick left it.
  void Enter(uint8_t s, uint8_t e, uint8_t offer = 0, int32_t pos = 0, uint8_t space = 1) {
    space_area = s;
    earth_area = e;
    bonus_offer = offer;
    choice_pos = pos;
    in_space = space;
    level_no = space == 1 ? s : e;
    game_state = state_choose;
    intro_timer = 0;
  }
  void Tick() { form().Game_choose(); }
  void Tap(uint8_t vk) { ScreenFixture::Tap(vk, &TForm1::Game_choose); }
};

class TallyFixture : public ScreenFixture {
 protected:
  // The tally as the level hands over to it after a mission with these counts.
  void Enter(uint8_t two, uint8_t kills, uint8_t waves, int32_t energy1, int32_t energy2 = 0) {
    two_players = two;
    enemies_shot = kills;
    waves_cleared = waves;
    tally_enemies = tally_waves = tally_energy = 0;
    player1.energy = energy1;
    player2.energy = energy2;
    screen_timer = 850;
    scroll_pos = -340;
    game_state = state_tally;
    intro_timer = 0;
  }
  void Tick() { form().game_geschafft(); }
  void Tap(uint8_t vk) { ScreenFixture::Tap(vk, &TForm1::game_geschafft); }
};

}  // namespace screens_test
