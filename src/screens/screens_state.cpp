/*
 * Defines the screens' shared state, which starts zeroed or empty.
 */
#include "screens/screens_state.h"

int32_t cursor_pos;
std::string code_text;
uint8_t last_key;
int32_t hint_page;
int32_t burst_x;
uint8_t firework_kind;
std::array<TScoreEntry, 20> score_table;
