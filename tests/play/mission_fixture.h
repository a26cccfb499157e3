// The game started headless for the mission tests, with level files of the test's own, a way
// to start a mission, and helpers to find sprites, count sounds and replay the generator.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "play/level_files.h"

namespace mission_test {

using test::rng::Draw;
using test::rng::FindSeed;

struct Entry {
  long double x, trigger;
  uint8_t kind, wave;
};

// The 7200 bytes of a spawn file holding `entries` from index 0 on, the rest empty.
inline std::vector<uint8_t> SpawnFile(const std::vector<Entry>& entries) {
  std::vector<uint8_t> bytes(kSpawnTableSize, 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    uint8_t* e = bytes.data() + i * kSpawnEntrySize;
    EncodeExtended(entries[i].x, e);
    EncodeExtended(entries[i].trigger, e + 10);
    e[20] = entries[i].kind;
    e[21] = entries[i].wave;
    e[22] = e[23] = 0xEE;  // reserved, never read
  }
  return bytes;
}

class MissionFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData(Ini());
    // An empty table for the first space and earth missions, so a mission can start.
    WriteLevelFile("space_monster1.lev", SpawnFile({}));
    WriteLevelFile("earth_monster1.lev", SpawnFile({}));
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }

  virtual std::string Ini() { return ""; }

  // Writes a file of the test's own into its level folder (never through a link into the data).
  void WriteLevelFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path p = dir / "level" / name;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::remove(p);
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  }
  void RemoveLevelFile(const std::string& name) { std::filesystem::remove(dir / "level" / name); }

  // A new game and the start of its first mission in an area, as the mission choice makes it.
  void StartMission(uint8_t space, uint8_t two = 0) {
    two_players = two;
    form().Game_Start();
    in_space = space;
    (space == 1 ? space_area : earth_area) = 1;
    prev_state = 0;
    form().level_start();
    level_no = 1;
    game_state = state_level;
    intro_timer = 0;
  }

  // The sprites of class T under the root, in creation order.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i))) out.push_back(s);
    return out;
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
};

}  // namespace mission_test
