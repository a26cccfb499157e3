// One tick of the frame timer: the shared animation clocks, then the message overlay or exactly
// one screen handler chosen by game_state.
#include "frame/form.h"
#include "frame/globals.h"

void TForm1::DXTimerTimer(TObject*, int) {
  // A late tick is one tick: the lag count is ignored.
  tick_count += 1;
  if (tick_count % 5 == 0) {
    anim_frame += 1;
    shot_frame += 1;
    if (anim_frame > 7) anim_frame = 0;
    if (shot_frame > 3) shot_frame = 0;
  }
  if (intro_timer > 0) {
    intro();
    return;
  }
  switch (game_state) {
    case state_menu: Game_menu(); break;
    case state_level: Game_level(); break;
    case state_demo: Game_demo(); break;
    case state_demo2: Game_demo2(); break;
    case state_game_over: Game_over(); break;
    case state_scores: Game_score(); break;
    case state_name_entry: edit_name(); break;
    case state_store: Game_store(); break;
    case state_tally: game_geschafft(); break;
    case state_credits: game_credit(); break;
    case state_options: Game_options(); break;
    case state_bonus1: game_bonus(); break;
    case state_code: Game_code(); break;
    case state_bonus2: game_bonus2(); break;
    case state_bonus3: game_bonus3(); break;
    case state_choose: Game_choose(); break;
    case state_hints: Game_hints(); break;
    case state_finish: game_finish(); break;
    default:  // a value without a handler runs nothing
      break;
  }
}
