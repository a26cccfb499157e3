// The head-up display: player 1's at the left edge, player 2's at the right in two-player games.
#include <string>

#include "frame/form.h"
#include "frame/globals.h"

namespace {

// Where one player's display stands, and what it reads.
struct HudSide {
  const TPlayerRec& rec;
  uint8_t gain_time;
  int32_t gain_amount;
  int text_x;     // the three text lines
  int panel_x;    // insignia, panel and its covers
  int bar_x;      // energy bar picture
  int bar_item;   // of menu_list
  int fill_left;  // the bar's inside, right edge exclusive
  // Icon i (from 1) of the bombs and of the shield charges.
  int (*bomb_x)(int i);
  int (*shield_x)(int i);
};

void Draw(const platform::TDXImageList* list, int item, int x, int y) {
  list->Items[item].DrawPattern(Form1->DXDraw.Surface(), x, y, 0);
}

void DrawSide(TForm1& form, const HudSide& s) {
  const TPlayerRec& r = s.rec;
  form.DXPutString(s.text_x, 20, "score  " + std::to_string(r.score));
  form.DXPutString(s.text_x, 40, "credit " + std::to_string(r.credit));
  if (s.gain_time > 0) {
    std::string gain = "$";  // appended, not prefixed: GCC 12 warns (falsely) on "$" + string
    gain += std::to_string(s.gain_amount);
    form.DXPutString(s.text_x, 60, gain);
  }
  Draw(equipp_list, 9 + r.rank, s.panel_x, 300);
  Draw(equipp_list, 0, s.panel_x, 200);
  if (r.energy <= 0) return;

  Draw(menu_list, s.bar_item, s.bar_x, 400);
  // Two energy per row: the missing energy blacks out the top of the bar's inside.
  const int32_t missing_rows = (r.max_energy - r.energy) / 2;
  form.DXDraw.Surface().FillRectangle({s.fill_left, 424, s.fill_left + 14, 424 + missing_rows}, 0);
  for (int i = 1; i <= r.bombs; ++i) Draw(ship_list, 38, s.bomb_x(i), 552);
  for (int i = 1; i <= r.shield_charges; ++i) Draw(ship_list, 38 + r.shield_level, s.shield_x(i), 572);
  for (int k = 0; k < 5; ++k)
    if (r.letters[size_t(k)] == 0) Draw(equipp_list, 1 + k, s.panel_x, 200);
  // Covers 6, 7, 8 belong to the pills of kinds 18, 19, 20, which fill pills 2, 1, 0.
  for (int k = 0; k < 3; ++k)
    if (r.pills[size_t(2 - k)] == 0) Draw(equipp_list, 6 + k, s.panel_x, 200);
}

}  // namespace

void TForm1::draw_interface() {
  DrawSide(*this, {player1, gain_time1, gain_amount1, 0, 10, 0, 5, 11, [](int i) { return 20 * i - 10; },
                   [](int i) { return 20 * i; }});
  if (!two_players) return;
  DrawSide(*this, {player2, gain_time2, gain_amount2, 670, 750, 720, 6, 775, [](int i) { return 790 - 20 * i; },
                   [](int i) { return 800 - 20 * i; }});
}
