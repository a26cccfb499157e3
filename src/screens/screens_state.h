// The module-level state of the screens around the play.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The selected row of the store and the options, and the place of the next character on the
// code and name screens.
extern int32_t cursor_pos;
// The continue code being typed (nine characters), or "wrong" after a rejected one.
extern std::string code_text;
// The repeat guard of the text-entry screens.
extern uint8_t last_key;
// The hint page shown (1..10).
extern int32_t hint_page;
// The finish screen's fireworks.
extern int32_t burst_x;
extern uint8_t firework_kind;

// One row of the high-score table, as stored in "Dravost.HSC" (28 bytes).
struct TScoreEntry {
  int32_t score;
  std::array<char, 20> name;  // padded with character 0
  uint8_t difficulty;         // TDifficulty
  uint8_t levels;             // space_area + earth_area when the entry was made
  std::array<uint8_t, 2> spare;
};

// The 20 best scores, index 0 the best; index 19's score is the threshold of the table.
extern std::array<TScoreEntry, 20> score_table;
