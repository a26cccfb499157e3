// The high-score table screen: the 20 rows over the earth backdrop until a key or the time-out,
// then back to the main menu.
#include <string>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/level_frame.h"
#include "screens/backgrounds.h"
#include "screens/score_table.h"

using platform::RandomBelow;

namespace {

const char* difficulty_label(uint8_t d) {
  switch (d) {
    case difficulty_easy: return "easy";
    case difficulty_medium: return "medium";
    case difficulty_hard: return "hard";
    default: return "";  // a value from a foreign file shows no label
  }
}

void draw_table(TForm1& f) {
  f.DXPutString2m(10, "hiscore");
  for (size_t i = 0; i < score_table.size(); ++i) {
    const TScoreEntry& e = score_table[i];
    const int y = 150 + 20 * static_cast<int>(i);
    f.DXPutString(150, y, score_names[i]);
    f.DXPutString(400, y, std::to_string(e.score));
    f.DXPutString(500, y, "level" + std::to_string(e.levels));
    f.DXPutString(600, y, difficulty_label(e.difficulty));
  }
}

bool leaving(TForm1& f) {
  return f.DXInput3.Has(platform::TDXInputState(input_button2)) || f.P1FIRE1() || f.P2FIRE1() ||
         screen_timer <= 0;
}

}  // namespace

void TForm1::Game_score() {
  screen_timer -= 1;
  scroll_pos -= 2;
  if (!DXDraw.ReadyToDraw()) return;
  // The earth backdrop whatever the area, as behind the overlay back to the menu.
  DXDraw.BackBuffer().FillSurface(0);
  draw_earth_backdrop(*this);
  draw_table(*this);
  if (use3d) {
    emit_falling(100 - 20 * detail, particle_cloud);
    draw_3d();
  }
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  if (!leaving(*this)) return;
  DXInput3.ClearStates();
  DXInput1.ClearStates();
  DXInput2.ClearStates();
  in_space = 0;
  screen_timer = 0;
  if (scroll_pos < 0) scroll_pos = 19200;
  prev_state = state_scores;
  intro_timer = 50;
  game_state = state_menu;
}
