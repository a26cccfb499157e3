/*
 * Checks how held keys become characters in the code box, by playing scripts of key holds one tick
 * at a time. Type reports the ticks on which the cursor moved, and the test compares these with
 * the expected rhythm, the final text and the number of sounds. Each script needs a freshly
 * entered screen, because the last key taken influences the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code_screens_fixture.h"

using namespace code_test;

namespace {

// A stretch of ticks during which exactly these keys (virtual-key codes) are held.
struct Hold {
  // One character per key, so letters are upper case as in their key codes and "\b" (8) is
  // Backspace; an empty string makes a pause.
  std::string keys;
  int ticks;
};

class CodeTyping : public CodeScreensFixture {
 protected:
  void SetUp() override {
    CodeScreensFixture::SetUp();
    EnterCodeScreen();
    tick_count = 100;  // the shared clock the menu left running
  }

  // Runs the holds tick by tick; returns the ticks (from 1) on which the cursor moved.
  std::vector<int> Type(const std::vector<Hold>& script) {
    std::vector<int> moved;
    int tick = 0;
    for (const Hold& h : script) {
      for (char k : h.keys) host.Key(uint8_t(k), true);
      for (int i = 0; i < h.ticks; ++i) {
        const int32_t before = cursor_pos;
        RunTicks(1);
        ++tick;
        // A refused or swallowed key leaves the cursor alone and so adds no entry; a deletion
        // moves it back and does.
        if (cursor_pos != before) moved.push_back(tick);
      }
      for (char k : h.keys) host.Key(uint8_t(k), false);
    }
    return moved;
  }
};

// Takes at most nine characters: beyond that the unsigned subtraction wraps round and the string
// constructor throws.
std::string Padded(const std::string& s) { return s + std::string(9 - s.size(), ' '); }

TEST_F(CodeTyping, TheRhythmOfKeys) {
  struct Case {
    const char* what;
    std::vector<Hold> script;
    std::vector<int> moves;
    std::string text;
  };
  // Two rules explain the times: a taken key blocks the next for 5 ticks, and a key equal to the
  // last one is swallowed once. A held A is taken on 1, swallowed on 6 and taken on 7.
  const Case cases[] = {
      {"a key is taken on the first tick, a held one every 6 ticks", {{"A", 20}}, {1, 7, 13, 19}, "aaaa"},
      {"another key 5 ticks after the last, then every 6", {{"A", 1}, {"B", 11}}, {1, 6, 12}, "abb"},
      {"one key after another as fast as they go", {{"A", 1}, {"", 4}, {"B", 1}, {"", 4}, {"C", 1}}, {1, 6, 11}, "abc"},
      {"the same key again is swallowed once", {{"A", 1}, {"", 4}, {"A", 2}}, {1, 7}, "aa"},
      {"even after a long pause", {{"A", 1}, {"", 20}, {"A", 2}}, {1, 23}, "aa"},
      {"space is refused and costs no time", {{" ", 1}, {"A", 1}}, {2}, "a"},
      {"shift makes no capital", {{std::string{char(kShift)} + "Q", 1}}, {1}, "q"},
      {"digits", {{"7", 1}, {"", 4}, {"0", 1}}, {1, 6}, "70"},
      {"seven at most", {{"A", 1}, {"", 4}, {"B", 1}, {"", 4}, {"C", 1}, {"", 4}, {"D", 1}, {"", 4}, {"E", 1},
                         {"", 4}, {"F", 1}, {"", 4}, {"G", 1}, {"", 4}, {"H", 1}, {"", 4}, {"I", 1}},
       {1, 6, 11, 16, 21, 26, 31}, "abcdefg"},
      {"delete blanks the last character", {{"A", 1}, {"", 4}, {"B", 1}, {"", 4}, {"\b", 1}}, {1, 6, 11}, "a"},
      {"a held delete every 6 ticks", {{"A", 1}, {"", 4}, {"B", 1}, {"", 4}, {"C", 1}, {"", 4}, {"\b", 7}},
       {1, 6, 11, 16, 22}, "a"},
      {"A, B, delete, C", {{"A", 1}, {"", 4}, {"B", 1}, {"", 4}, {std::string{char(kDelete)}, 1}, {"", 4}, {"C", 1}},
       {1, 6, 11, 16}, "ac"},
      {"delete at the first place", {{"\b", 8}}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterCodeScreen();
    tick_count = 100;
    host.audio.plays.clear();
    EXPECT_EQ(Type(c.script), c.moves);
    EXPECT_EQ(code_text, Padded(c.text));
    EXPECT_EQ(cursor_pos, 1 + int32_t(c.text.size()));
    // Counts moves, not remaining characters: A, B, delete, C makes four sounds but leaves two
    // letters.
    EXPECT_EQ(Plays(wav_menu_move), int(c.moves.size())) << "one sound for every character taken or deleted";
    EXPECT_EQ(game_state, state_code);
  }
}

TEST_F(CodeTyping, KeysWaitForTheClockWhenItIsLow) {
  // The clock reads 3 on the first tick, which lifts it to 6; the fifth tick brings it to 10 and
  // reads the key held since the second.
  tick_count = 2;
  EXPECT_EQ(Type({{"", 1}, {"A", 5}}), std::vector<int>{5});
}

}  // namespace
