// The high-score file: loaded as at start-up, shown on the table screen, then a score inserted
// and the table saved; the saved file must load back to the very table in memory.
//
// Input: 28 bytes of the new entry, then the file's bytes (a record of 560, short or longer).
//   0  the player's score (signed 32-bit, little-endian)
//   4  the name, 20 characters
//   24 difficulty (mod 3), 25 space and 26 earth missions done (mod 11), 27 bit 0 player 2
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "frame/globals.h"
#include "fuzz_entry.h"
#include "fuzz_game.h"
#include "screens/score_table.h"

namespace {

constexpr size_t kHeader = 28;

bool SameTable(const std::array<TScoreEntry, 20>& a, const std::array<TScoreEntry, 20>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].score != b[i].score || a[i].name != b[i].name || a[i].difficulty != b[i].difficulty ||
        a[i].levels != b[i].levels || a[i].spare != b[i].spare)
      return false;
  }
  return true;
}

}  // namespace

int fuzz::OneInput(const uint8_t* data, size_t size) {
  fuzz::Game& game = fuzz::Game::Get("[DRAVOST]\nUse3d=1\nFullscreen=0\n");
  TForm1& f = game.form();
  uint8_t h[kHeader] = {};
  std::memcpy(h, data, std::min(size, kHeader));
  const size_t body = std::min(size, kHeader);
  game.BeginInput();

  // A file that does not load leaves the table as the start-up found it: empty.
  score_table = {};
  rebuild_score_names();
  game.WriteFile("Dravost.HSC", data + body, size - body);
  fuzz::Step([&] { f.Lade_scores(); });

  game_state = state_scores;
  screen_timer = 1000;
  game.Ticks(2);

  f.Game_Start();
  difficulty = static_cast<uint8_t>(h[24] % 3);
  space_area = static_cast<uint8_t>(h[25] % 11);
  earth_area = static_cast<uint8_t>(h[26] % 11);
  two_players = h[27] & 1;
  active_player = two_players ? 2 : 1;
  TPlayerRec& p = active_player == 2 ? player2 : player1;
  std::memcpy(&p.score, h, 4);
  std::memcpy(player1.name.data(), h + 4, 20);
  // Only a score that enters the table writes the file.
  const bool enters = p.score >= score_table[19].score;
  if (fuzz::Step([&] { f.score_in(); }) && enters) {
    const std::array<TScoreEntry, 20> kept = score_table;
    if (!fuzz::Step([&] { f.Lade_scores(); }) || !SameTable(kept, score_table)) std::abort();  // the save lost something
  }

  game_state = state_scores;
  screen_timer = 1000;
  game.Ticks(1);
  return 0;
}
