// The game started headless for the high-score table and name entry: player 1 fires with J,
// player 2 with F; helpers for the table, the file, keys, sounds and frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "screens/score_table.h"

// Compares every field and all 20 characters of the name, so letters behind an inner 0 count too.
// It stands outside scores_test so that EXPECT_EQ and the comparison of whole tables can find it.
inline bool operator==(const TScoreEntry& a, const TScoreEntry& b) {
  return a.score == b.score && a.name == b.name && a.difficulty == b.difficulty && a.levels == b.levels &&
         a.spare == b.spare;
}

namespace scores_test {

constexpr uint8_t kUp = 38, kEscape = 27, kEnter = 13, kBack = 8, kDelete = 46, kSpace = 32;
constexpr uint8_t kP1Fire = 'J', kP2Fire = 'F';

inline TScoreEntry Entry(int32_t score, const std::string& name, uint8_t difficulty, uint8_t levels,
                         uint8_t spare0 = 0, uint8_t spare1 = 0) {
  // Starting from zeros pads a short name with 0. A name of 20 characters fills the field without
  // a terminating 0, and a longer one is cut.
  TScoreEntry e{};
  e.score = score;
  std::memcpy(e.name.data(), name.data(), std::min(name.size(), e.name.size()));
  e.difficulty = difficulty;
  e.levels = levels;
  e.spare = {spare0, spare1};
  return e;
}

inline std::array<char, 20> Name(const std::string& s) { return Entry(0, s, 0, 0).name; }

class ScoreScreensFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData(Ini());
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    intro_timer = 0;
    tick_count = 1000;
  }
  // Called from SetUp, so a derived fixture can start the game with other settings. The codes 74
  // and 70 must agree with kP1Fire and kP2Fire.
  virtual std::string Ini() { return "[USER INPUT]\nFIRE11=74\nFIRE21=70\n"; }

  std::filesystem::path HscPath() const { return dir / "Dravost.HSC"; }
  // A file that cannot be opened gives an empty result, the same as an empty file.
  std::vector<uint8_t> FileBytes(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) const {
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the bytes are written before the test goes on.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
  }

  // A key pressed and released again before the next tick's poll.
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    host.Key(vk, false);
  }
  // Counts since the start of the game, so a test compares with a count taken earlier.
  int Plays(int item) const {
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == item;
    return n;
  }
  std::vector<uint16_t> BackBuffer() {
    const uint16_t* px = form().DXDraw.BackBuffer().Pixels();
    return std::vector<uint16_t>(px, px + 800 * 600);
  }
  static int Differing(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    // -1 marks frames of different size, so a result of 0 means the same size and the same pixels.
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }
};

}  // namespace scores_test
