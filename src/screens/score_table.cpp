// The insertion rule of the high-score table and the names the score screen shows.
#include "screens/score_table.h"

#include <algorithm>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/application.h"

std::array<std::string, 20> score_names;

void rebuild_score_names() {
  for (size_t i = 0; i < score_table.size(); ++i) {
    const std::array<char, 20>& name = score_table[i].name;
    score_names[i].assign(name.begin(), std::find(name.begin(), name.end(), '\0'));
  }
}

void TForm1::score_in() {
  const int32_t s = active_player == 2 ? player2.score : player1.score;
  if (s >= score_table[19].score) {
    // Nothing sorts the table: the first place whose score is not above the new one takes it,
    // so a new score goes above all equal ones even in a table that is out of order.
    size_t p = 0;
    while (score_table[p].score > s) ++p;
    // The rows below move down and the last one drops out; the spare bytes keep their place.
    for (size_t i = 19; i > p; --i) {
      TScoreEntry& to = score_table[i];
      const TScoreEntry& from = score_table[i - 1];
      to.score = from.score;
      to.name = from.name;
      to.difficulty = from.difficulty;
      to.levels = from.levels;
    }
    TScoreEntry& e = score_table[p];
    e.score = s;
    e.name = player1.name;
    e.difficulty = difficulty;
    e.levels = static_cast<uint8_t>(space_area + earth_area);
    // A failed save is reported once and the game goes on: the entry stays in the table (and is
    // shown), the file keeps the table it held, and the next insertion saves the whole table.
    try {
      Speicher_scores();
    } catch (const std::exception& e) {
      platform::Application.HandleException(e);
    }
  }
  rebuild_score_names();
}
